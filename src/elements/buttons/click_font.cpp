// The click font of the main buttons: the main button clicked last shows the font of its keys
// with the suffix "2", the other nine their normal font. "点击字体" chooses it.
#include "elements/buttons/button_elements.h"

#include "canvas/hover_fonts.h"
#include "design/file_copy.h"
#include "loader/loader_fonts.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"
#include "platform/services.h"

namespace {

const QString kClickFont = QStringLiteral("2");

}  // namespace

void TForm3::Button3Click()
{
    const IniFile& ini = buttonelements::canvas();
    for (int n = 10; n >= 1; --n) {
        SpeedButton* button = SpeedButtons[n];
        button->setFont(
            fontWithKeys(button->font(), readFontKeys(SectionReader(ini, QStringLiteral("sbutton%1").arg(n)))));
    }
    for (int n = 10; n >= 1; --n) {
        const QString section = QStringLiteral("sbutton%1").arg(n);
        if (shared().SelectedMain != section)
            continue;
        // The click styles only add to the normal ones: a bold button stays bold when clicked.
        const FontKeys click = readFontKeys(SectionReader(ini, section), kClickFont);
        SpeedButton* button = SpeedButtons[n];
        button->setFont(withFontKeys(withStylesAdded(button->font(), click), click));
    }
}

void TForm3::N43Click()
{
    const buttonelements::Element element = buttonelements::current();
    if (!element || element.entry->family != ElementFamily::MainButton)
        return;
    const std::optional<FontDef> picked = services().pickFont(element.button->font());
    if (!picked)
        return;
    TakeUndoCopy();
    element.button->setFont(*picked);
    SectionWriter keys(buttonelements::canvas(), element.section());
    writeFontKeys(keys, fontKeysOf(element.button->font()), kClickFont);
}
