// The five frames of the main window (Shape2 .. Shape6, "shape1" .. "shape5") and the frame
// dialog's openers for a frame and for the window border Shape1.
#include "canvas/frame_dialog.h"
#include "design/canvas_mode.h"

#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform9.h"

namespace {

// Frame K is the component Shape(K + 1).
QString frameSection(int shape)
{
    return QStringLiteral("shape%1").arg(shape - 1);
}

QString frameTarget(int shape)
{
    return QStringLiteral("Shape%1").arg(shape - 1);
}

// A row that names no value (an alignment the lists do not have) leaves the list as it was.
void selectRow(ComboBox* list, int row)
{
    if (row >= 0)
        list->setItemIndex(row);
}

// The look the dialog shows for a frame and for a border alike: pen width, the two colours,
// figure, pen mode and brush style.
void fillLook(const Shape& shape)
{
    Form9->Edit5->setText(QString::number(shape.penWidth()));
    Form9->Shape1->setBrushColor(shape.brushColor());
    Form9->Shape2->setBrushColor(shape.penColor());
    selectRow(Form9->ComboBox4, TForm9::shapeRow(shape.shape()));
    selectRow(Form9->ComboBox3, TForm9::penModeRow(shape.penMode()));
    selectRow(Form9->ComboBox2, TForm9::brushStyleRow(shape.brushStyle()));
}

void fillBounds(const Shape& shape)
{
    Form9->Edit1->setText(QString::number(shape.height()));
    Form9->Edit2->setText(QString::number(shape.width()));
    Form9->Edit3->setText(QString::number(shape.top()));
    Form9->Edit4->setText(QString::number(shape.left()));
}

// A border has no place or alignment of its own and is never moved.
void enablePlacement(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{Form9->Edit1, Form9->Edit2, Form9->Edit3, Form9->Edit4,
                                                            Form9->ComboBox1, Form9->CheckBox1})
        control->setEnabled(on);
}

}  // namespace

void TForm3::ShapeMouseDown(int, MouseButton, ShiftState, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
}

void TForm3::ShapeMouseMove(int shape, ShiftState shift, int x, int y)
{
    // In a played album a frame is part of the window's surface.
    if (canvasPlayMode()) {
        dragFollowers({DragFollower::MainWindow, DragFollower::SpriteWindow, DragFollower::AboutWindow,
                       DragFollower::SystemWindow},
                      shift, x, y);
    }
    shared().HoverSoundArmed = 1;
    Button2Click();
    DragElement(Shapes[shape], Form9->CheckBox1->checked(), shift, x, y);
    shared().CurrentElement = frameSection(shape);
}

void TForm3::ShapeMouseUp(int shape, MouseButton, ShiftState, int, int)
{
    ReleaseElement(frameSection(shape), Shapes[shape], Form9->CheckBox1->checked());
}

void TForm3::ShapeContextPopup(int shape)
{
    if (!canvasDesignMode())
        return;
    enablePlacement(true);
    // A right click that reached the frame without a move over it opens nothing.
    if (shared().CurrentElement != frameSection(shape))
        return;
    const Shape& frame = *Shapes[shape];
    Form9->setCaption(frameTarget(shape));
    fillLook(frame);
    selectRow(Form9->ComboBox1, TForm9::alignRow(frame.align()));
    fillBounds(frame);
    Form9->showForm();
    setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}

void fillFrameDialogForBorder(const QString& target, const Shape& border)
{
    Form9->setCaption(target);
    fillLook(border);
    fillBounds(border);
    enablePlacement(false);
}

void TForm3::N6Click()
{
    fillFrameDialogForBorder(QStringLiteral("Form3Shape"), *Shapes[1]);
    Form9->showForm();
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}
