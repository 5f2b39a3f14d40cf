// The button template: one button section on one speed button.
#include "loader/glyph_layout.h"
#include "loader/loader_fonts.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "model/button_section.h"
#include "platform/controls/speed_button.h"

// Decides visibility by rule: ModeRule follows the run's sub-element setting and DesignOnly shows
// only in design mode. The final return covers a value outside the enum.
bool shownByRule(const LoaderRun& run, ShowRule rule)
{
    switch (rule) {
    case ShowRule::Always:
        return true;
    case ShowRule::ModeRule:
        return run.subElementsShown();
    case ShowRule::DesignOnly:
        return run.designMode();
    }
    return true;
}

void applyButtonSection(LoaderRun& run, const QString& name, SpeedButton* button, ShowRule rule,
                        const ButtonCaption& caption)
{
    const ButtonSection section = readButtonSection(run.ini(), name);
    // A section that is not exactly "true" is skipped whole; the button is left as it was, not
    // hidden.
    if (section.visible != QLatin1String("true"))
        return;
    button->setFont(withStylesAdded(button->font(), section.font));
    button->setCursorId(qint16(section.cursor));
    if (const std::optional<SpeedButton::Layout> layout = glyphLayoutOf(section.ltems))
        button->setLayout(*layout);
    // An Unchanged caption kind leaves the button's caption as it is.
    if (caption.kind == ButtonCaption::FromSection)
        button->setCaption(section.caption);
    else if (caption.kind == ButtonCaption::Given)
        button->setCaption(caption.text);
    button->setBounds(section.left, section.top, section.width, section.height);
    button->setFlat(section.flat);
    // "false", an empty value and a missing file all leave the glyph as it is.
    if (const std::optional<Picture> glyph = run.glyph(section.picture))
        button->setGlyph(*glyph);
    button->setFont(withFontKeys(button->font(), section.font));
    // The rule only ever shows; a button the rule rejects keeps its current visibility.
    if (shownByRule(run, rule))
        button->show();
}
