// The frame dialog's Delete: a window border goes back to its reset look and is hidden; the
// frames go from the highest number down. The palette's "删除" runs it too, with the dialog
// hidden, on the frame its frame tool chose.
#include "design/file_copy.h"
#include "dialogs/frame_targets.h"

#include "model/frame_section.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform9.h"

#include "platform/services.h"

namespace {

const QString kDeleteInOrder = QStringLiteral("请按顺序从大到小删除框架！\r\n先删除Shape5...才能删除Shape1");

// The reset keys, in the order they are written; "visible" "false" last.
void writeReset(IniFile& ini, const QString& name)
{
    const FrameSection reset = frameResetSection();
    SectionWriter section(ini, name);
    section.integer(framekeys::lcolor, reset.lcolor);
    section.integer(framekeys::wcolor, reset.wcolor);
    section.integer(framekeys::size, reset.size);
    section.integer(framekeys::shape, reset.shape);
    section.integer(framekeys::mode, reset.mode);
    section.integer(framekeys::style, reset.style);
    section.integer(framekeys::align, reset.align);
    section.text(framekeys::visible, reset.visible);
}

// The look a shape takes when deleted: white, a black outline drawn in copy mode, a rectangle.
void resetLook(Shape* shape, Shape::BrushStyle fill, int penWidth)
{
    shape->hide();
    shape->setBrushColor(0xFFFFFF);
    shape->setBrushStyle(fill);
    shape->setPenColor(0);
    shape->setPenMode(Shape::Copy);
    shape->setPenWidth(penWidth);
    shape->setShape(Shape::Rectangle);
}

}  // namespace

// The caption names a border only while the dialog is open on it: a caption left from an earlier
// opening must not delete a border when the palette deletes another element. The undo copy is
// taken only when the delete goes on, before its first change: a call that names no target or is
// refused keeps the undo copy of the change before.
void TForm9::BitBtn1Click()
{
    Form3->update();
    const BorderTarget border = visible() ? borderNamed(caption()) : BorderTarget{};
    const int frame = border.shape ? 0 : frameOfSection(shared().CurrentElement);
    if (!border.shape && frame == 0)
        return;

    IniFile& ini = openedIni(shared().CurrentInterfaceIni);
    if (border.shape) {
        TakeUndoCopy();
        writeReset(ini, border.deleteSection);
        resetLook(border.shape, Shape::Clear, 3);
        closeForm();
        return;
    }
    // Only the next higher frame is looked at, by whether its component is shown.
    if (frame < 5 && frameShape(frame + 1)->visible()) {
        services().beep();
        services().showMessage(kDeleteInOrder);
        return;
    }
    TakeUndoCopy();
    writeReset(ini, frameSection(frame));
    Shape* shape = frameShape(frame);
    resetLook(shape, Shape::Solid, 1);
    shape->setAlign(Align::None);
    closeForm();
}
