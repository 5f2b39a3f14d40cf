/*
 * Writes the default keys of a button, a title or a picture into one INI section through a
 * SectionWriter, in a fixed key order, and puts the live control into the state those keys
 * describe. Button and title fonts are not taken from the defaults directly. Their font keys are
 * written first, then read back from the same section onto the control's current font, so the
 * control shows what the file holds. Keys whose default is empty are skipped.
 */
#include "designer/element_default_writers.h"

#include "design/default_pictures.h"
#include "loader/loader_fonts.h"
#include "model/section_reader.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/speed_button.h"

namespace {

// The font keys just written, read back from the file, on the component's font without its
// styles; the size, applied last, decides the height.
FontDef fontReadBack(const IniFile& ini, const QString& section, FontDef font)
{
    // Styles are cleared before the read-back, so a style the keys do not set never carries over
    // from the control's earlier font.
    font.bold = font.italic = font.underline = font.strikeOut = false;
    return withFontKeys(font, readFontKeys(SectionReader(ini, section)));
}

}  // namespace

void writeButtonDefaults(IniFile& ini, const QString& section, SpeedButton* button, const ButtonSection& defaults)
{
    SectionWriter keys(ini, section);
    button->setGlyph(Picture());
    button->setCursorId(cursors::Default);
    keys.text(buttonkeys::sound, defaults.sound);
    if (!defaults.line.isEmpty())
        keys.text(buttonkeys::line, defaults.line);
    // The cursor key records the button's cursor id only after it was set to the default above, so
    // these two steps must stay in this order.
    keys.integer(buttonkeys::cursor, button->cursorId());
    keys.integer(buttonkeys::ltems, defaults.ltems);
    button->setLayout(SpeedButton::GlyphLeft);
    keys.text(buttonkeys::caption, defaults.caption);
    if (!defaults.caption2.isEmpty())
        keys.text(buttonkeys::caption2, defaults.caption2);
    keys.integer(buttonkeys::height, defaults.height);
    keys.integer(buttonkeys::width, defaults.width);
    keys.text(buttonkeys::picture, defaults.picture);
    keys.flag(buttonkeys::flat, defaults.flat);
    writeFontKeys(keys, defaults.font);
    button->setFlat(false);
    // Runs after writeFontKeys, since the read-back takes the font from the section as just
    // written.
    button->setFont(fontReadBack(ini, section, button->font()));
}

void writeTitleDefaults(IniFile& ini, const QString& section, Label* title, const TitleSection& defaults,
                        bool withHoverFont)
{
    SectionWriter keys(ini, section);
    title->setCursorId(cursors::Default);
    if (!defaults.line.isEmpty())
        keys.text(titlekeys::line, defaults.line);
    keys.integer(titlekeys::color, defaults.color);
    keys.flag(titlekeys::transparent, defaults.transparent);
    keys.flag(titlekeys::autosize, defaults.autosize);
    keys.text(titlekeys::sound, defaults.sound);
    // As for the button, this writes the title's cursor id after it was reset to the default.
    keys.integer(titlekeys::cursor, title->cursorId());
    keys.text(titlekeys::caption, defaults.caption);
    keys.integer(titlekeys::height, defaults.height);
    keys.integer(titlekeys::width, defaults.width);
    writeFontKeys(keys, defaults.font);
    if (withHoverFont)
        writeFontKeys(keys, defaults.hoverFont, QStringLiteral("2"));
    title->setFont(fontReadBack(ini, section, title->font()));
}

void writePictureDefaults(IniFile& ini, const QString& section, Image* image, const ImageSection& defaults)
{
    // Only the section named "seepic" has its top and left written as 0 and "visible" written as
    // "false".
    const bool adjust2 = section == QLatin1String("seepic");
    const Picture picture = defaultPicture(defaults.picture);
    SectionWriter keys(ini, section);
    if (adjust2) {
        keys.integer(imagekeys::top, 0);
        keys.integer(imagekeys::left, 0);
    }
    keys.integer(imagekeys::height, defaults.height);
    keys.integer(imagekeys::width, defaults.width);
    if (!defaults.line.isEmpty())
        keys.text(imagekeys::line, defaults.line);
    keys.text(imagekeys::picture, defaults.picture);
    if (!defaults.picture2.isEmpty())
        keys.text(imagekeys::picture2, defaults.picture2);
    image->setPicture(picture);
    if (adjust2)
        keys.text(imagekeys::visible, QStringLiteral("false"));
    keys.flag(imagekeys::autosize, defaults.autosize);
    keys.flag(imagekeys::transparent, defaults.transparent);
    keys.flag(imagekeys::stretch, defaults.stretch);
    // Unlike the button and the title, the image's cursor key takes the defaults' value, not the
    // live control's cursor id.
    keys.integer(imagekeys::cursor, defaults.cursor);
    keys.text(imagekeys::sound, defaults.sound);
    keys.text(imagekeys::sound2, defaults.sound2);
    keys.flag(imagekeys::proportional, defaults.proportional);

    // The live image gets these fixed states whatever the defaults' flags say; only its size
    // follows the defaults.
    image->setProportional(false);
    image->setCursorId(cursors::Default);
    image->setAutoSize(false);
    image->setTransparent(false);
    image->setHeight(defaults.height);
    image->setWidth(defaults.width);
}
