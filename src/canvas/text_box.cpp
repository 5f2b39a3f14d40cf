// The text box Memo1 ("memo"): the main window's read-only text element, with its mouse
// handling and its popup commands.
#include "canvas/text_box.h"
#include "canvas/hover_fonts.h"
#include "design/canvas_mode.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform16.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform8.h"

#include "model/text_box_section.h"

#include "platform/controls/memo_edges.h"
#include "platform/services.h"

namespace {

// Section name of the text box in the canvas ini, compared with CurrentElement by every popup
// command below.
const QString kTextBox = textboxkeys::section;

bool textBoxIsCurrent()
{
    return shared().CurrentElement == kTextBox;
}

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

// Gives the row of Form16's ComboBox1 for an alignment, in the order Left, Center, Right. A value
// outside the switch falls back to row 0.
int alignmentRow(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left:
        return 0;
    case Alignment::Center:
        return 1;
    case Alignment::Right:
        return 2;
    }
    return 0;
}

// Rows of ComboBox2 are ordered Flat, None, Soft, Tile. Any other value gives row 1, the None row.
int bevelRow(BevelKind bevel)
{
    switch (bevel) {
    case BevelKind::Flat:
        return 0;
    case BevelKind::None:
        return 1;
    case BevelKind::Soft:
        return 2;
    case BevelKind::Tile:
        return 3;
    }
    return 1;
}

// Rows of ComboBox3 are ordered Both, Horizontal, none, Vertical. Any other value gives row 2, the
// no-scroll-bar row.
int scrollBarsRow(Memo::ScrollBars bars)
{
    switch (bars) {
    case Memo::Both:
        return 0;
    case Memo::Horizontal:
        return 1;
    case Memo::NoScrollBars:
        return 2;
    case Memo::Vertical:
        return 3;
    }
    return 2;
}

}  // namespace

void resetTextBox(Memo* memo)
{
    const FontKeys keys = resetFontKeys(kTextBoxResetFontColor, -13);
    FontDef font = memo->font();
    // The reset keys carry no style flags, so all four styles are cleared by hand.
    font.bold = font.italic = font.underline = font.strikeOut = false;
    font.charset = keys.charset;
    font.color = keys.color;
    font.height = keys.height;
    font.name = keys.name;
    font.setSize(keys.size);
    memo->setFont(font);
    memo->setColor(kTextBoxResetColor);
    memo->setAlignment(Alignment::Left);
    setMemoBevelKind(memo, BevelKind::None);
    memo->setScrollBars(Memo::NoScrollBars);
    memo->setBorder(true);
    setMemoCtl3D(memo, true);
}

void TForm3::Memo1MouseDown(MouseButton, ShiftState, int x, int y)
{
    // The press point is kept so that the following moves can measure the drag from it.
    shared().DragOrigin = QPoint(x, y);
}

void TForm3::Memo1MouseMove(ShiftState shift, int x, int y)
{
    // A played album's text box is only read: no hover look, no window drag.
    if (!designerShown())
        return;
    // The box moves only while N61, the text box menu's moving switch, is ticked.
    DragElement(Memo1, N61->checked(), shift, x, y);
    shared().CurrentElement = kTextBox;
    // Both items are ticked for the absence of a look: N66 means no border and N67 means no 3-D
    // look. They are refreshed on every move, so a right click opens with the box's current state.
    N66->setChecked(!Memo1->border());
    N67->setChecked(!memoCtl3D(Memo1));
}

void TForm3::Memo1MouseUp(MouseButton, ShiftState, int, int)
{
    ReleaseElement(kTextBox, Memo1, N61->checked());
}

void TForm3::N63Click()
{
    // Form16 is filled from the live control rather than from the ini, so it shows unsaved drag
    // results too.
    Form16->Edit1->setText(QString::number(Memo1->height()));
    Form16->Edit2->setText(QString::number(Memo1->width()));
    Form16->Edit3->setText(QString::number(Memo1->top()));
    Form16->Edit4->setText(QString::number(Memo1->left()));
    Form16->Shape1->setBrushColor(Memo1->color());
    Form16->ComboBox1->setItemIndex(alignmentRow(Memo1->alignment()));
    Form16->ComboBox2->setItemIndex(bevelRow(memoBevelKind(Memo1)));
    Form16->ComboBox3->setItemIndex(scrollBarsRow(Memo1->scrollBars()));
    Form16->showForm();
    // Disabling this window and the sprite window while hiding Form6 and Form7 leaves Form16 as
    // the only window that takes input.
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}

void TForm3::N64Click()
{
    if (!textBoxIsCurrent())
        return;
    // A cancelled dialog writes nothing and takes no undo copy.
    const std::optional<FontDef> picked = services().pickFont(Memo1->font());
    if (!picked)
        return;
    // The undo copy comes only after a font was really picked.
    TakeUndoCopy();
    Memo1->setFont(*picked);
    SectionWriter section(canvasIni(), kTextBox);
    writeFontKeys(section, fontKeysOf(*picked));
}

void TForm3::N66Click()
{
    // The undo copy is taken before the current-element test, so a click while another element is
    // current still takes one.
    TakeUndoCopy();
    if (!textBoxIsCurrent())
        return;
    // N66 already holds its new check state here; ticked stores "bsnone".
    const bool borderless = N66->checked();
    Memo1->setBorder(!borderless);
    canvasIni().writeString(kTextBox, textboxkeys::borderStyle,
                            borderless ? QStringLiteral("bsnone") : QStringLiteral("bssingle"));
}

void TForm3::N67Click()
{
    TakeUndoCopy();
    if (!textBoxIsCurrent())
        return;
    setMemoCtl3D(Memo1, !N67->checked());
    // The stored value is read back from the memo, so the ini matches what the control actually
    // took.
    canvasIni().writeBool(kTextBox, textboxkeys::ctl3d, memoCtl3D(Memo1));
}

void TForm3::N70Click()
{
    update();
    if (!textBoxIsCurrent())
        return;
    TakeUndoCopy();
    Memo1->hide();
    // The reset section is written before the control is reset, so the ini and the hidden box
    // describe the same state.
    writeTextBoxResetSection(canvasIni(), true);
    resetTextBox(Memo1);
    // The link editor's "文本" buttons are there only while the window has a text box.
    for (int i = 55; i <= 74; ++i)
        Form8->Buttons[i]->hide();
}
