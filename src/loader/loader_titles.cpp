// The title template: one title section on one label. Its "color", which the general settings
// write, is applied when the section holds one; without it the label keeps the colour it has.
#include "loader/loader_fonts.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "model/title_section.h"
#include "platform/controls/label.h"

void applyTitleSection(LoaderRun& run, const QString& name, Label* label, ShowRule rule)
{
    const TitleSection section = readTitleSection(run.ini(), name);
    if (section.visible != QLatin1String("true"))
        return;
    label->setFont(withStylesAdded(label->font(), section.font));
    label->setCursorId(qint16(section.cursor));
    label->setAutoSize(section.autosize);
    label->setTransparent(section.transparent);
    if (run.ini().valueExists(name, titlekeys::color))
        label->setColor(section.color);
    label->setCaption(section.caption);
    label->setBounds(section.left, section.top, section.width, section.height);
    label->setFont(withFontKeys(label->font(), section.font));
    if (shownByRule(run, rule))
        label->show();
}
