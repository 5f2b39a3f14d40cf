// The picture browser's panel "picshell" as a design element: its make-up, its drag, and the
// commands of its popup menu.
#include "design/canvas_mode.h"
#include "design/file_copy.h"
#include "design/save_file_helper.h"
#include "dialogs/tform23.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "model/window_sections.h"
#include "player/play_time_binding_parts.h"

#include "platform/core/stored_path.h"
#include "platform/vcl_color.h"

#include <optional>

namespace {

const QString kBrowser = QStringLiteral("picshell");
const QString kPicture = QStringLiteral("picture");
const QString kSmall = QStringLiteral("small");
const QString kDefaultPicture = QStringLiteral("\\DATA\\pic\\picshell.jpg");
const QString kPictureFilter = QStringLiteral(
    "Picture files(*.jpg *.bmp *.gif *.png)|*.jpg;*.bmp;*.gif;*.png|All files(*.*)|*.*");

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

bool browserIsCurrent()
{
    return shared().CurrentElement == kBrowser;
}

// Loads the stored background picture when its file is there.
bool loadBackground(TForm3* form)
{
    const QString path = Form1->Edit1->text() + canvasIni().readString(kBrowser, kPicture, QString());
    if (!fileExists(path))
        return false;
    form->Images[64]->loadPicture(path);
    return true;
}

}  // namespace

// From the bottom: the background picture, the shown picture, the inner frame round it, the
// outer frame and the design face, which takes the mouse in design mode. Both frames are masked
// over what lies beneath, so only their outlines show. The controls that fill the panel lie
// inside its one-pixel bevel.
void bindPictureBrowserPanel(TForm3* form)
{
    Panel* panel = form->Panel1;
    panel->setBevelOuter(Bevel::Raised);
    panel->setBevelWidth(1);
    panel->setContentsMargins(1, 1, 1, 1);

    Image* background = form->Images[64];
    background->setAlign(Align::Client);
    background->setCenter(true);
    background->show();
    Shape* outerFrame = form->Shapes[8];
    outerFrame->setAlign(Align::Client);
    Shape* innerFrame = form->Shapes[7];
    for (Shape* frame : {innerFrame, outerFrame}) {
        frame->setShape(Shape::Rectangle);
        frame->setPenMode(Shape::Mask);
    }
    outerFrame->show();
    Image* face = form->Images[63];
    face->setAlign(Align::Client);
    face->setHint(QStringLiteral("图像浏览器"));
    face->setPopupMenu(form->PopupMenus[8]);
    face->show();

    background->raise();
    form->Images[62]->raise();
    innerFrame->raise();
    outerFrame->raise();
    face->raise();

    const auto bindMouse = [form](ControlEvents& events, bool designFace) {
        events.onMouseDown = [form](MouseButton, ShiftState s, int x, int y) {
            form->PictureBrowserMouseDown(s, x, y);
        };
        events.onMouseMove = [form, designFace](ShiftState s, int x, int y) {
            form->PictureBrowserMouseMove(designFace, s, x, y);
        };
        events.onMouseUp = [form, designFace](MouseButton, ShiftState, int, int) {
            form->PictureBrowserMouseUp(designFace);
        };
    };
    bindMouse(panel->events, false);
    bindMouse(face->events, true);
    form->N74->onClick = [form] { form->N74Click(); };
    form->N75->onClick = [form] { form->N75Click(); };
    form->N77->onClick = [form] { form->N77Click(); };
    form->N79->onClick = [form] { form->N79Click(); };
    innerFrame->events.onMouseDown = [form](MouseButton b, ShiftState s, int x, int y) {
        form->Shape7MouseDown(b, s, x, y);
    };
    innerFrame->events.onMouseMove = [form](ShiftState s, int x, int y) { form->Shape7MouseMove(s, x, y); };
    innerFrame->events.onMouseUp = [form](MouseButton b, ShiftState s, int x, int y) {
        form->Shape7MouseUp(b, s, x, y);
    };
}

void TForm3::PictureBrowserMouseDown(ShiftState, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
}

void TForm3::PictureBrowserMouseMove(bool designFace, ShiftState shift, int x, int y)
{
    if (!designerShown())
        return;
    DragElement(Panel1, N72->checked(), shift, x, y);
    shared().CurrentElement = kBrowser;
    if (!designFace)
        return;
    const IniFile& ini = canvasIni();
    N77->setChecked(ini.readString(kBrowser, kPicture, QStringLiteral("false")) != kDefaultPicture);
    N75->setChecked(ini.readString(kBrowser, kSmall, QStringLiteral("false")) != QLatin1String("false"));
}

// The rim writes the place without an undo copy; the design face takes one first while "移动"
// lets the panel move.
void TForm3::PictureBrowserMouseUp(bool designFace)
{
    ReleaseElement(kBrowser, Panel1, designFace && N72->checked());
}

// The dialog starts from what the panel shows, not from the file; only the small browser's size
// comes from the file, as it takes effect only when an interface file is applied.
void TForm3::N74Click()
{
    TForm23* d = Form23;
    const auto show = [](Edit* edit, int value) { edit->setText(QString::number(value)); };
    Shape* outerFrame = Shapes[8];
    Shape* innerFrame = Shapes[7];
    show(d->Edit1, Panel1->height());
    show(d->Edit2, Panel1->width());
    show(d->Edit3, Panel1->top());
    show(d->Edit4, Panel1->left());
    show(d->Edit5, outerFrame->penWidth());
    show(d->Edit6, innerFrame->penWidth());
    const MagnifierSection smallBrowser = readMagnifierSection(canvasIni());
    show(d->Edit7, smallBrowser.height);
    show(d->Edit8, smallBrowser.width);
    d->Shape1->setBrushColor(outerFrame->penColor());
    d->Shape2->setBrushColor(innerFrame->penColor());
    d->Shape3->setBrushColor(Panel1->color());

    Form6->hide();
    setEnabled(false);
    Form29->setEnabled(false);
    Form7->hide();
    Form23->showForm();
}

void TForm3::N75Click()
{
    TakeUndoCopy();
    if (!browserIsCurrent())
        return;
    canvasIni().writeString(kBrowser, kSmall, N75->checked() ? QStringLiteral("true") : QStringLiteral("false"));
}

void TForm3::N77Click()
{
    Edit10->setText(kPicture);
    if (browserIsCurrent()) {
        IniFile& ini = canvasIni();
        if (N77->checked()) {
            // A cancelled pick, or a file from outside that the user does not copy in, changes
            // nothing and takes no undo copy.
            OpenPictureDialog1.request.filter = kPictureFilter;
            if (OpenPictureDialog1.execute() && storePickedFile(OpenPictureDialog1, kBrowser)) {
                // A stored picture that is not there is replaced by the default in the file; the
                // panel keeps the background it shows.
                if (!loadBackground(this))
                    ini.writeString(kBrowser, kPicture, kDefaultPicture);
                if (ini.readString(kBrowser, kPicture, QString()).isEmpty())
                    ini.writeString(kBrowser, kPicture, kDefaultPicture);
            }
        } else {
            TakeUndoCopy();
            OpenPictureDialog1.setFileName(QString());
            ini.writeString(kBrowser, kPicture, kDefaultPicture);
        }
    }
    OpenPictureDialog1.setFileName(QString());
}

// The place stays in the file; the designer's add command writes its own defaults when the
// panel comes back. The background picture is loaded before anything changes, so that one that
// cannot be read leaves the browser and its section as they were.
void TForm3::N79Click()
{
    update();
    const QString background = Form1->Edit1->text() + kDefaultPicture;
    const std::optional<Picture> picture = fileExists(background) ? std::optional(Picture::load(background))
                                                                  : std::nullopt;
    TakeUndoCopy();
    IniFile& ini = canvasIni();
    ini.writeInteger(kBrowser, QStringLiteral("height"), 280);
    ini.writeInteger(kBrowser, QStringLiteral("width"), 280);
    ini.writeInteger(kBrowser, QStringLiteral("color1"), 0);
    ini.writeInteger(kBrowser, QStringLiteral("color2"), 0);
    ini.writeInteger(kBrowser, QStringLiteral("color"), vclcolors::BtnFace);
    ini.writeInteger(kBrowser, QStringLiteral("pen1"), 1);
    ini.writeInteger(kBrowser, QStringLiteral("pen2"), 1);
    ini.writeString(kBrowser, QStringLiteral("visible"), QStringLiteral("false"));
    ini.writeString(kBrowser, kPicture, kDefaultPicture);
    if (picture)
        Images[64]->setPicture(*picture);
    ini.writeString(kBrowser, kSmall, QStringLiteral("false"));
    Panel1->hide();
    Images[62]->hide();
    Shapes[7]->hide();
}
