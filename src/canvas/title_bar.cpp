// The title bar Image38 ("picforcaption"): the borderless main window's caption bar. In a
// played album it always drags the main window; in design mode it is an element with popup
// commands of its own.
#include "design/canvas_mode.h"
#include "design/save_file_helper.h"
#include "design/window_alignment.h"

#include "design/default_pictures.h"
#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/image_section.h"

#include "platform/core/stored_path.h"

namespace {

const QString kTitleBar = QStringLiteral("picforcaption");
const QString kDefaultPicture = QStringLiteral("\\DATA\\pic\\CAPTION.bmp");
// Dialog filter in "description|patterns" pairs: pictures first, then all files.
const QString kPictureFilter = QStringLiteral(
    "Picture files(*.jpg *.bmp *.gif *.png)|*.jpg;*.bmp;*.gif;*.png|All files(*.*)|*.*");

bool titleBarIsCurrent()
{
    return shared().CurrentElement == kTitleBar;
}

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

// All four bounds are written together because auto size, proportional and alignment can each
// change the bar's size or place.
void writeBounds(const Image& bar)
{
    IniFile& ini = canvasIni();
    ini.writeInteger(kTitleBar, imagekeys::top, bar.top());
    ini.writeInteger(kTitleBar, imagekeys::left, bar.left());
    ini.writeInteger(kTitleBar, imagekeys::height, bar.height());
    ini.writeInteger(kTitleBar, imagekeys::width, bar.width());
}

void loadDefaultPicture(Image& bar)
{
    bar.loadPicture(Form1->Edit4->text() + kDefaultPicture);
}

}  // namespace

void TForm3::Image38MouseDown(MouseButton, ShiftState, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
}

void TForm3::Image38MouseMove(ShiftState shift, int x, int y)
{
    Image* bar = Images[38];
    if (canvasPlayMode()) {
        // The caption bar of a played album drags its window whatever [form3] "cango" says.
        dragFollowers({DragFollower::MainWindow, DragFollower::SpriteWindow, DragFollower::AboutWindow,
                       DragFollower::SystemWindow},
                      shift, x, y, MainWindowDrag::Always);
        return;
    }
    DragElement(bar, N44->checked(), shift, x, y);
    shared().CurrentElement = kTitleBar;
    // Only the size-all and default cursors change N50; any other cursor id leaves it as the last
    // element set it.
    if (bar->cursorId() == cursors::SizeAll)
        N50->setChecked(true);
    else if (bar->cursorId() == cursors::Default)
        N50->setChecked(false);
    N51->setChecked(bar->transparent());
    N48->setChecked(bar->autoSize());
    N49->setChecked(bar->proportional());
    // A missing picture key reads as empty, which differs from the default, so N55 is ticked.
    N55->setChecked(canvasIni().readString(kTitleBar, imagekeys::picture, QString()) != kDefaultPicture);
    // Any alignment other than None ticks N47, not only Top.
    N47->setChecked(bar->align() != Align::None);
}

void TForm3::Image38MouseUp(MouseButton, ShiftState, int, int)
{
    Image* bar = Images[38];
    // The place is saved only while the palette is shown. The main window's top and left are
    // written only when the user moved it, with top from y and left from x.
    if (paletteShown()) {
        if (N44->checked())
            TakeUndoCopy();
        IniFile& ini = canvasIni();
        if (const std::optional<QPoint> moved = mainWindowPlaceMovedByUser()) {
            ini.writeInteger(QStringLiteral("form3"), QStringLiteral("top"), moved->y());
            ini.writeInteger(QStringLiteral("form3"), QStringLiteral("left"), moved->x());
        }
        ini.writeInteger(kTitleBar, imagekeys::top, bar->top());
        ini.writeInteger(kTitleBar, imagekeys::left, bar->left());
    }
    // The focus frame is drawn in either mode, palette or not.
    DrawFocusFrame(bar);
}

void TForm3::N46Click()
{
    // For any other current element Form4 opens with whatever it held before. TabSheet2 is hidden
    // in both cases.
    if (titleBarIsCurrent()) {
        const Image* bar = Images[38];
        Form4->setCaption(QStringLiteral("标题栏设置："));
        Form4->Edit1->setText(QString::number(bar->height()));
        Form4->Edit2->setText(QString::number(bar->width()));
        Form4->Edit3->setText(QString::number(bar->top()));
        Form4->Edit4->setText(QString::number(bar->left()));
    }
    Form4->TabSheet2->setTabVisible(false);
    Form4->showForm();
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}

void TForm3::N48Click()
{
    TakeUndoCopy();
    if (!titleBarIsCurrent())
        return;
    Image* bar = Images[38];
    bar->setAutoSize(N48->checked());
    writeBounds(*bar);
    canvasIni().writeBool(kTitleBar, imagekeys::autosize, bar->autoSize());
}

void TForm3::N49Click()
{
    TakeUndoCopy();
    if (!titleBarIsCurrent())
        return;
    Image* bar = Images[38];
    bar->setProportional(N49->checked());
    writeBounds(*bar);
    canvasIni().writeBool(kTitleBar, imagekeys::proportional, bar->proportional());
}

void TForm3::N50Click()
{
    TakeUndoCopy();
    if (!titleBarIsCurrent())
        return;
    Image* bar = Images[38];
    // The cursor is stored as its integer id, the same ids that Image38MouseMove compares when it
    // ticks N50.
    bar->setCursorId(N50->checked() ? cursors::SizeAll : cursors::Default);
    canvasIni().writeInteger(kTitleBar, imagekeys::cursor, bar->cursorId());
}

void TForm3::N51Click()
{
    TakeUndoCopy();
    if (!titleBarIsCurrent())
        return;
    Image* bar = Images[38];
    bar->setTransparent(N51->checked());
    canvasIni().writeBool(kTitleBar, imagekeys::transparent, bar->transparent());
}

void TForm3::N47Click()
{
    TakeUndoCopy();
    if (!titleBarIsCurrent())
        return;
    // Stuck to the top it spans the client width at 0, 0; set free it stays where it is.
    Image* bar = Images[38];
    bar->setAlign(N47->checked() ? Align::Top : Align::None);
    writeBounds(*bar);
    canvasIni().writeString(kTitleBar, imagekeys::align,
                            N47->checked() ? QStringLiteral("altop") : QStringLiteral("alnone"));
}

void TForm3::N55Click()
{
    // Edit10 names the key "picture" as the purpose that the save-file helper TForm3::Button9Click
    // reads, so a file picked from outside is stored under this key.
    Edit10->setText(imagekeys::picture);
    if (titleBarIsCurrent()) {
        IniFile& ini = canvasIni();
        Image* bar = Images[38];
        if (N55->checked()) {
            // A cancelled pick, or a file from outside that the user does not copy in, changes
            // nothing and takes no undo copy.
            OpenPictureDialog1.request.filter = kPictureFilter;
            if (OpenPictureDialog1.execute() && storePickedFile(OpenPictureDialog1, kTitleBar)) {
                // A picture that is not there after all keeps the one shown and stores the default.
                const QString picked = Form1->Edit1->text() + ini.readString(kTitleBar, imagekeys::picture, QString());
                // The stored value is relative, so it is tested joined to the base folder in
                // Form1->Edit1.
                if (fileExists(picked))
                    bar->loadPicture(picked);
                else
                    ini.writeString(kTitleBar, imagekeys::picture, kDefaultPicture);
                // An empty stored value is replaced by the default too, so the key never stays
                // blank.
                if (ini.readString(kTitleBar, imagekeys::picture, QString()).isEmpty())
                    ini.writeString(kTitleBar, imagekeys::picture, kDefaultPicture);
            }
        } else {
            // Unticking always restores the default, both in the ini and on screen.
            TakeUndoCopy();
            OpenPictureDialog1.setFileName(QString());
            ini.writeString(kTitleBar, imagekeys::picture, kDefaultPicture);
            loadDefaultPicture(*bar);
        }
    }
    // The picker's file name is cleared whatever happened, so the next pick starts empty.
    OpenPictureDialog1.setFileName(QString());
}

// The default picture is loaded before anything changes: one that cannot be loaded leaves the
// title bar, its section and the undo copy as they were.
void TForm3::N53Click()
{
    update();
    if (!titleBarIsCurrent())
        return;
    const Picture picture = defaultPicture(kDefaultPicture);
    TakeUndoCopy();
    Image* bar = Images[38];
    bar->hide();
    IniFile& ini = canvasIni();
    // These default bounds of 0, 0, 30 and 573 are set again on the control below; both places
    // must change together.
    ini.writeInteger(kTitleBar, imagekeys::top, 0);
    ini.writeInteger(kTitleBar, imagekeys::left, 0);
    ini.writeInteger(kTitleBar, imagekeys::height, 30);
    ini.writeInteger(kTitleBar, imagekeys::width, 573);
    ini.writeString(kTitleBar, imagekeys::picture, kDefaultPicture);
    bar->setPicture(picture);
    // The hidden state is stored to match the bar hidden above.
    ini.writeString(kTitleBar, imagekeys::visible, QStringLiteral("false"));
    ini.writeBool(kTitleBar, imagekeys::autosize, false);
    ini.writeBool(kTitleBar, imagekeys::transparent, false);
    ini.writeInteger(kTitleBar, imagekeys::cursor, cursors::Default);
    ini.writeBool(kTitleBar, imagekeys::proportional, false);
    ini.writeString(kTitleBar, imagekeys::align, QStringLiteral("alnone"));

    bar->setAlign(Align::None);
    bar->setProportional(false);
    bar->setCursorId(cursors::Default);
    bar->setAutoSize(false);
    bar->setTransparent(false);
    bar->setHeight(30);
    bar->setWidth(573);
    // Only N48 and N55 are unticked here; the bar's other items are set from the control on its
    // next mouse move.
    N48->setChecked(false);
    N55->setChecked(false);
}
