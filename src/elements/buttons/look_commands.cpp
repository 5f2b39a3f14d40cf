// The look commands of the button popup: "透明" (flat), "手形鼠标" (hand cursor) and "字体设置"
// (the caption font). The two check items take the undo copy first, whatever element is current,
// and apply the state their flipped tick shows; the font takes it only when a font is chosen.
#include "elements/buttons/button_elements.h"

#include "canvas/hover_fonts.h"
#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "platform/services.h"

void TForm3::N17Click()
{
    TakeUndoCopy();
    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    element.button->setFlat(N17->checked());
    buttonelements::canvas().writeBool(element.section(), buttonkeys::flat, element.button->flat());
}

void TForm3::N21Click()
{
    TakeUndoCopy();
    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    element.button->setCursorId(N21->checked() ? cursors::HandPoint : cursors::Default);
    buttonelements::canvas().writeInteger(element.section(), buttonkeys::cursor, element.button->cursorId());
}

// The dialog starts from the button's normal font, also on the main button clicked last, which
// shows its click font. A cancelled dialog writes nothing and takes no undo copy.
void TForm3::N16Click()
{
    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    FontDef normal = element.button->font();
    if (element.section() == shared().SelectedMain)
        normal = fontWithKeys(normal, readFontKeys(SectionReader(buttonelements::canvas(), element.section())));
    const std::optional<FontDef> picked = services().pickFont(normal);
    if (!picked)
        return;
    TakeUndoCopy();
    element.button->setFont(*picked);
    SectionWriter keys(buttonelements::canvas(), element.section());
    writeFontKeys(keys, fontKeysOf(element.button->font()));
}
