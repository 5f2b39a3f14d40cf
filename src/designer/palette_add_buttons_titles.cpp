// The palette's add commands of the button and title families: main and sub buttons, main and
// sub titles.
#include "app/loader_fonts.h"
#include "designer/palette_add.h"
#include "forms/tform3.h"
#include "forms/tform7.h"

#include "model/button_section.h"
#include "model/title_section.h"

namespace {

FontDef withoutStyles(FontDef font)
{
    font.bold = false;
    font.italic = false;
    font.underline = false;
    font.strikeOut = false;
    return font;
}

// The font keys just written, read back from the file: the size, applied last, decides the
// height.
FontDef fontReadBack(const IniFile& ini, const QString& section, const FontDef& font)
{
    return withFontKeys(font, readFontKeys(SectionReader(ini, section)));
}

void writeButton(IniFile& ini, const CatalogueEntry& element)
{
    auto* button = static_cast<SpeedButton*>(Form3->component(element.componentName));
    const QString& section = element.section;
    const ButtonSection defaults = buttonAddSection(section);
    SectionWriter keys(ini, section);

    button->setGlyph(Picture());
    button->setCursorId(cursors::Default);
    keys.text(buttonkeys::sound, defaults.sound);
    keys.integer(buttonkeys::cursor, button->cursorId());
    keys.integer(buttonkeys::ltems, defaults.ltems);
    button->setLayout(SpeedButton::GlyphLeft);

    keys.text(buttonkeys::caption, defaults.caption);
    keys.integer(buttonkeys::height, defaults.height);
    keys.integer(buttonkeys::width, defaults.width);
    keys.text(buttonkeys::picture, defaults.picture);
    keys.flag(buttonkeys::flat, defaults.flat);
    writeFontKeys(keys, defaults.font);
    button->setFlat(false);
    button->setFont(fontReadBack(ini, section, withoutStyles(button->font())));

    const bool mainButton = element.family == ElementFamily::MainButton;
    if (mainButton)
        writeFontKeys(keys, defaults.clickFont, QStringLiteral("2"));

    // The palette item names the armed button with the capitalised name of every slot.
    (mainButton ? Form7->SpeedButton1 : Form7->SpeedButton2)->setCaption(element.placementCaption);
    Form7->Label1->setCaption(section);
}

void writeTitle(IniFile& ini, const CatalogueEntry& element)
{
    auto* title = static_cast<Label*>(Form3->component(element.componentName));
    const QString& section = element.section;
    const TitleSection defaults = titleAddSection(section);
    SectionWriter keys(ini, section);

    title->setCursorId(cursors::Default);
    keys.integer(titlekeys::color, defaults.color);
    keys.flag(titlekeys::transparent, defaults.transparent);
    keys.flag(titlekeys::autosize, defaults.autosize);
    keys.text(titlekeys::sound, defaults.sound);
    keys.integer(titlekeys::cursor, title->cursorId());
    keys.text(titlekeys::caption, defaults.caption);
    keys.integer(titlekeys::height, defaults.height);
    keys.integer(titlekeys::width, defaults.width);
    writeFontKeys(keys, defaults.font);
    writeFontKeys(keys, defaults.hoverFont, QStringLiteral("2"));
    title->setFont(fontReadBack(ini, section, withoutStyles(title->font())));

    Form7->Label1->setCaption(section);
}

}  // namespace

void TForm7::SpeedButton1Click()
{
    addFromPalette(ElementFamily::MainButton, writeButton);
}

void TForm7::SpeedButton2Click()
{
    addFromPalette(ElementFamily::SubButton, writeButton);
}

void TForm7::Label2Click()
{
    addFromPalette(ElementFamily::MainTitle, writeTitle);
}

void TForm7::Label3Click()
{
    addFromPalette(ElementFamily::SubTitle, writeTitle);
}
