// "删除" of the button popup, also run by the palette's and the designer's "删除": the button
// is hidden and its section reset, ready to be added again. Main and sub buttons go from the
// highest number down.
#include "elements/buttons/button_elements.h"

#include "canvas/focus_frame.h"
#include "design/file_copy.h"
#include "elements/window_adjust_release.h"
#include "loader/loader_fonts.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/element_catalogue.h"

#include "platform/services.h"

namespace {

const QString kOrderMessage = QStringLiteral("请按顺序从大到小删除按钮！");

// The message when the next higher member of the element's family is still shown; empty when
// it may go.
QString orderRefusal(const CatalogueEntry& entry)
{
    const int n = entry.number;
    if (entry.family == ElementFamily::MainButton && n < 10 && Form3->SpeedButtons[n + 1]->visible()) {
        const QString last = n == 1 ? QStringLiteral("最后删除Sbutton1") : QStringLiteral("才能删除Sbutton%1").arg(n);
        return kOrderMessage + QStringLiteral("\r\n先删除Sbutton10...") + last;
    }
    if (entry.family == ElementFamily::SubButton && n < 20 && Form3->SpeedButtons[10 + n + 1]->visible())
        return kOrderMessage;
    return {};
}

FontDef withoutStyles(FontDef font)
{
    font.bold = font.italic = font.underline = font.strikeOut = false;
    return font;
}

// The reset section, written in the system's order with the control's reset between the
// writes. The hidden control keeps its caption, place and size.
void resetButton(const buttonelements::Element& element)
{
    SpeedButton* button = element.button;
    IniFile& ini = buttonelements::canvas();
    const QString& section = element.section();
    const ButtonSection reset = buttonResetSection(section);
    SectionWriter keys(ini, section);

    button->hide();
    button->setGlyph(Picture());
    button->setCursorId(cursors::Default);
    keys.text(buttonkeys::sound, reset.sound);
    if (section == QLatin1String("htm") || section == QLatin1String("mail"))
        keys.text(buttonkeys::line, reset.line);
    keys.integer(buttonkeys::cursor, reset.cursor);
    keys.integer(buttonkeys::ltems, reset.ltems);
    button->setLayout(SpeedButton::GlyphLeft);

    keys.text(buttonkeys::caption, reset.caption);
    keys.integer(buttonkeys::top, reset.top);
    keys.integer(buttonkeys::left, reset.left);
    keys.integer(buttonkeys::height, reset.height);
    keys.integer(buttonkeys::width, reset.width);
    keys.text(buttonkeys::picture, reset.picture);
    keys.flag(buttonkeys::flat, reset.flat);
    keys.integer(fontkeys::charset(), reset.font.charset);
    keys.integer(fontkeys::color(), reset.font.color);
    keys.integer(fontkeys::height(), reset.font.height);
    keys.text(fontkeys::name(), reset.font.name);
    keys.integer(fontkeys::size(), reset.font.size);
    keys.text(buttonkeys::visible, reset.visible);

    button->setFlat(false);
    keys.flag(fontkeys::bold(), false);
    keys.flag(fontkeys::italic(), false);
    keys.flag(fontkeys::underline(), false);
    keys.flag(fontkeys::strikeOut(), false);
    // Read back, the size last, so the control ends with the reset 10-point font.
    button->setFont(withFontKeys(withoutStyles(button->font()), readFontKeys(SectionReader(ini, section))));

    if (element.entry->family == ElementFamily::MainButton)
        writeFontKeys(keys, reset.clickFont, QStringLiteral("2"));
}

}  // namespace

// The undo copy is taken once the delete goes on, before its first change: a delete that is
// refused or names no button keeps the undo copy of the change before.
void TForm3::N15Click()
{
    // The focus frame round the selected element goes with the repaint.
    if (auto* frame = findChild<FocusFrame*>(QString(), Qt::FindDirectChildrenOnly))
        frame->clear();
    update();

    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    if (const QString refusal = orderRefusal(*element.entry); !refusal.isEmpty()) {
        services().beep();
        services().showMessage(refusal);
        return;
    }
    TakeUndoCopy();
    if (element.section() == QLatin1String("formbutton"))
        releaseWindowAdjust(FunctionForm::Button);
    resetButton(element);
}
