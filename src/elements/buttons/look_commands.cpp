// The look commands of the button popup: "透明" (flat), "手形鼠标" (hand cursor) and "字体设置"
// (the caption font). Each takes the undo copy first, whatever element is current; the two check
// items apply the state their flipped tick shows.
#include "elements/buttons/button_elements.h"

#include "canvas/hover_fonts.h"
#include "designer/file_copy.h"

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

void TForm3::N16Click()
{
    TakeUndoCopy();
    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    const std::optional<FontDef> picked = services().pickFont(element.button->font());
    if (!picked)
        return;
    element.button->setFont(*picked);
    SectionWriter keys(buttonelements::canvas(), element.section());
    writeFontKeys(keys, fontKeysOf(element.button->font()));
}
