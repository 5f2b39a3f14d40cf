// The button, picture and title defaults the designer's tools write for the elements of the
// main window and of the system-settings and about windows.
#include "designer/tool_resets.h"

#include "albumwindows/album_window_view.h"
#include "app/loader_fonts.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/image_section.h"
#include "model/title_section.h"

namespace {

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

FontDef withoutStyles(FontDef font)
{
    font.bold = font.italic = font.underline = font.strikeOut = false;
    return font;
}

// The font keys just written, read back from the file; the size, applied last, decides the
// height.
FontDef fontReadBack(const QString& section, const FontDef& font)
{
    return withFontKeys(withoutStyles(font), readFontKeys(SectionReader(canvasIni(), section)));
}

SpeedButton* toolButton(const QString& section)
{
    if (auto* button = dynamic_cast<SpeedButton*>(Form3->elementComponent(section)))
        return button;
    return albumButton(section);
}

Label* toolTitle(const QString& section)
{
    if (auto* title = dynamic_cast<Label*>(Form3->elementComponent(section)))
        return title;
    return Form14->elementTitle(section);
}

}  // namespace

void resetToolButton(const QString& section)
{
    SpeedButton* button = toolButton(section);
    const ButtonSection reset = buttonResetSection(section);
    SectionWriter keys(canvasIni(), section);

    button->setGlyph(Picture());
    button->setCursorId(cursors::Default);
    keys.text(buttonkeys::sound, reset.sound);
    if (!reset.line.isEmpty())
        keys.text(buttonkeys::line, reset.line);
    keys.integer(buttonkeys::cursor, button->cursorId());
    keys.integer(buttonkeys::ltems, reset.ltems);
    button->setLayout(SpeedButton::GlyphLeft);
    keys.text(buttonkeys::caption, reset.caption);
    if (!reset.caption2.isEmpty())
        keys.text(buttonkeys::caption2, reset.caption2);
    keys.integer(buttonkeys::height, reset.height);
    keys.integer(buttonkeys::width, reset.width);
    keys.text(buttonkeys::picture, reset.picture);
    keys.flag(buttonkeys::flat, reset.flat);
    writeFontKeys(keys, reset.font);
    button->setFlat(false);
    button->setFont(fontReadBack(section, button->font()));
}

void resetToolPicture(const QString& section)
{
    auto* image = static_cast<Image*>(Form3->elementComponent(section));
    const ImageSection reset = imageResetSection(section);
    // The adjust-2 picture is shown in design mode whatever the placement did, so its add puts
    // it back to an unplaced state.
    const bool adjust2 = section == QLatin1String("seepic");
    SectionWriter keys(canvasIni(), section);

    if (adjust2) {
        keys.integer(imagekeys::top, 0);
        keys.integer(imagekeys::left, 0);
    }
    keys.integer(imagekeys::height, reset.height);
    keys.integer(imagekeys::width, reset.width);
    if (!reset.line.isEmpty())
        keys.text(imagekeys::line, reset.line);
    keys.text(imagekeys::picture, reset.picture);
    if (!reset.picture2.isEmpty())
        keys.text(imagekeys::picture2, reset.picture2);
    image->loadPicture(Form1->Edit4->text() + reset.picture);
    if (adjust2)
        keys.text(imagekeys::visible, QStringLiteral("false"));
    keys.flag(imagekeys::autosize, reset.autosize);
    keys.flag(imagekeys::transparent, reset.transparent);
    keys.flag(imagekeys::stretch, reset.stretch);
    keys.integer(imagekeys::cursor, reset.cursor);
    keys.text(imagekeys::sound, reset.sound);
    keys.text(imagekeys::sound2, reset.sound2);
    keys.flag(imagekeys::proportional, reset.proportional);

    image->setProportional(false);
    image->setCursorId(cursors::Default);
    image->setAutoSize(false);
    image->setTransparent(false);
    image->setHeight(reset.height);
    image->setWidth(reset.width);
}

void resetToolTitle(const QString& section)
{
    Label* title = toolTitle(section);
    const TitleSection reset = titleResetSection(section);
    const bool aboutWindowTitle = Form14->elementTitle(section) != nullptr;
    SectionWriter keys(canvasIni(), section);

    title->setCursorId(cursors::Default);
    if (!reset.line.isEmpty())
        keys.text(titlekeys::line, reset.line);
    keys.integer(titlekeys::color, reset.color);
    keys.flag(titlekeys::transparent, reset.transparent);
    keys.flag(titlekeys::autosize, reset.autosize);
    keys.text(titlekeys::sound, reset.sound);
    keys.integer(titlekeys::cursor, title->cursorId());
    keys.text(titlekeys::caption, reset.caption);
    keys.integer(titlekeys::height, reset.height);
    keys.integer(titlekeys::width, reset.width);
    writeFontKeys(keys, reset.font);
    if (!aboutWindowTitle)
        writeFontKeys(keys, reset.hoverFont, QStringLiteral("2"));
    title->setFont(fontReadBack(section, title->font()));
}
