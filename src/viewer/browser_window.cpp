// The image browser's window: activation and close, the two display modes, moving from picture
// to picture, dragging a large picture, the cursors and the companion bars.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "model/settings_key.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/platform_error.h"
#include "platform/core/rounding.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"
#include "platform/system_cursor.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"
#include "viewer/picture_prefetch.h"
#include "viewer/start_picture.h"
#include "viewer/tform12.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"
#include "viewer/tform40.h"
#include "viewer/tform41.h"
#include "viewer/tform42.h"
#include "viewer/tform43.h"
#include "viewer/tform44.h"
#include "viewer/tform47.h"
#include "viewer/tform48.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

namespace {

// The longest path the system opens, its ending zero included.
constexpr qsizetype kLongestPath = 4096;

bool musicSwitchedOn()
{
    return Form37->XP_CheckBox1->isChecked();
}

void writeSetting(const QString& name, int value)
{
    SettingsKey key;
    key.writeInteger(name, value);
}

// The window covers the whole screen, with or without a window manager to grant it.
void coverScreen(Tform27* form)
{
    form->setGeometry(QRect(screenOrigin(), services().screenSize()));
    form->QWidget::setWindowState(form->QWidget::windowState() | Qt::WindowFullScreen);
}

// Points the file list at a picture: its folder becomes the list's folder. Returns the picture's
// index in the list, -1 when it is not there. A folder becomes the list's folder itself.
int pointListAt(FileListBox* list, const QString& file)
{
    const QFileInfo info(nativePath(file));
    if (directoryExists(file)) {
        list->setDirectory(info.absoluteFilePath());
        return -1;
    }
    list->setDirectory(info.absolutePath());
    return int(list->fileNames().indexOf(info.fileName()));
}

}  // namespace

void showOverBrowser(Form* window)
{
    window->winId();
    Form27->winId();
    window->windowHandle()->setTransientParent(Form27->visible() ? Form27->windowHandle() : nullptr);
    window->showForm();
}

QString viewerFolderFor(const QString& folder)
{
    QString result = folder;
    while (result.endsWith(QLatin1Char('/')) || result.endsWith(QLatin1Char('\\')))
        result.chop(1);
    if (result.size() == 2 && result[1] == QLatin1Char(':') && result[0].isLetter() && result[0].unicode() < 0x80)
        result[0] = result[0].toUpper();
    return result;
}

int centredIn(int outer, int inner)
{
    return roundHalfEven(outer / 2.0 - inner / 2.0);
}

bool viewerMode()
{
    return !Form1->Edit5->text().isEmpty();
}

QPoint screenOrigin()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->geometry().topLeft() : QPoint();
}

qreal screenRatio()
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    return primary ? primary->devicePixelRatio() : 1;
}

QSize ownSizeOnWindow(QSize picture, qreal ratio)
{
    return QSize(qMax(1, qRound(picture.width() / ratio)), qMax(1, qRound(picture.height() / ratio)));
}

QPoint onDevice(QPoint point, qreal ratio)
{
    return QPoint(qRound(point.x() * ratio), qRound(point.y() * ratio));
}

QSize Tform27::decodeBox(bool bestFit) const
{
    return bestFit ? deviceSizeOf(this) : QSize();
}

void Tform27::ShowBrowser()
{
    showForm();
    activateForm();
}

void Tform27::FormCreate()
{
    shared().BrowserScreenWidth = services().screenSize().width();
    // A viewer start began decoding its picture before the windows were made.
    Prefetch = takeStartPictureDecode();
    if (!Prefetch)
        Prefetch = new PicturePrefetch;
    Prefetch->setParent(this);
    Prefetch->onLanded = [this] { tryPictureOnItsWay(); };
    // Made full-screen before its first showing, so that it never shows at another size.
    coverScreen(this);
}

void Tform27::FormActivate()
{
    if (!Edit4->text().isEmpty())
        return;
    SharedVariables& v = shared();
    SettingsKey settings;
    const std::optional<int> bestFit = settings.integer(settingsvalue::Picshowpic);

    if (viewerMode()) {
        v.ViewerIndex = pointListAt(FileListBox1, v.ViewerFile);
        v.ViewerFolder = viewerFolderFor(FileListBox1->directory());
        Timer1->setEnabled(true);
        v.PictureExtension = v.ViewerFile.right(3);
        v.PictureNameLength = int(v.ViewerFile.size());
        coverScreen(this);
        const QSize cover = decodeBox(bestFit ? *bestFit != 0 : N8->checked());
        const qsizetype pathBytes = fileNameBytes(nativePath(v.ViewerFile)).size();
        if (pathBytes >= kLongestPath) {
            // The system opens no such path; say so rather than show an empty window.
            const QString path = shownPath(nativePath(v.ViewerFile));
            notePicture(v.ViewerFile, QStringLiteral("文件路径太长（%1 字节，最多 %2 字节），无法打开：“%3…%4”")
                                          .arg(pathBytes)
                                          .arg(kLongestPath - 1)
                                          .arg(path.left(40), path.right(40)));
        } else if (directoryExists(v.ViewerFile)) {
            showFolderPicture(cover);
        } else {
            // A picture that cannot be read is noted and the browser opens without it, so that
            // the user can go on to the folder's other pictures; ending the activation here
            // would repeat the failure at every activation of the window.
            try {
                if (!loadBrowserPicture(v.ViewerFile, cover))
                    notePicture(v.ViewerFile,
                                QStringLiteral("“%1”不是图片，无法显示。").arg(shownPath(nativePath(v.ViewerFile))));
            } catch (const PlatformError& error) {
                notePicture(v.ViewerFile, error.message());
            }
        }
    }

    Timer2->setEnabled(false);
    Timer1->setEnabled(true);
    coverScreen(this);
    InstallBrowseCursor();

    if (settings.isOpen()) {
        if (const std::optional<bool> comm = settings.flag(settingsvalue::Comm))
            N26->setChecked(*comm);
        const std::optional<bool> play = settings.flag(settingsvalue::Play);
        Form39->FlatSpeedButton7->setCaption(play.value_or(true) ? QStringLiteral("||") : QStringLiteral("|>"));
        if (const std::optional<int> fit = settings.integer(settingsvalue::Picshow1))
            applyTransitionFit(PicShow1, *fit);
        if (settings.integer(settingsvalue::Picshow2) == 1)
            N20->setChecked(true);
        if (bestFit) {
            if (*bestFit != 0)
                ShowBestFit();
            else
                ShowActualSize();
        }
        if (const std::optional<int> random = settings.integer(settingsvalue::Random)) {
            N36->setChecked(*random != 0);
            N35->setChecked(*random != 0);
        }
        if (const std::optional<int> speed = settings.integer(settingsvalue::Picshow3))
            applySlideshowSpeed(this, *speed);
    }

    const int w = width();
    const int h = height();
    Form38->moveTo(centredIn(w, Form38->width()), h - Form38->height() - 8);
    Form39->moveTo(centredIn(w, Form39->width()), 8);
    Form40->moveTo(centredIn(w, Form40->width()), Form39->top() + Form39->height() + 3);
    for (Form* form : std::initializer_list<Form*>{Form42, Form12, Form43, Form44, Form47, Form48})
        form->move(centredIn(w, form->width()), centredIn(h, form->height()));

    ShowBrowserBars();
    Edit4->setText(QStringLiteral("vask"));
    prefetchNeighbour(true);
    // The start frame covers the screen until this window has drawn the picture: its first
    // paint draws it, instead of a bare background a tick before.
    if (startFrameShown())
        Timer1Timer();
    passStartFrameKeysTo(this);
}

void Tform27::FormClose(CloseAction&)
{
    endStartFrame();
    StopAutoPlay();
    RestoreSystemCursors();
    Form3->Button10->setCaption(QStringLiteral("注释"));
    PicShow1->stop();
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    PicShow1->hide();
    N3->setChecked(false);
    Image1->hide();
    Image1->setAlign(Align::None);
    // Not worth decoding whole now: the next picture replaces it.
    ShownPicturePath.clear();
    SizeImageToPicture();
    N8->setChecked(false);
    Form39->closeForm();
    Form38->closeForm();
    Edit4->clear();
    if (viewerMode())
        Form1->closeForm();
}

void Tform27::Timer1Timer()
{
    if (N8->checked())
        return;
    Image1->hide();
    SizeImageToPicture();
    Image1->move(centredIn(width(), Image1->width()), centredIn(height(), Image1->height()));
    DrawBrowserPicture();
    Timer2->setEnabled(true);
    Timer1->setEnabled(false);
}

void Tform27::Timer2Timer()
{
    DrawBrowserPicture();
}

void Tform27::Timer9Timer()
{
    Timer9->setEnabled(false);
    if (wheelToPrevious_)
        N2Click();
    else
        N1Click();
}

void Tform27::N7Click()
{
    if (N8->checked()) {
        N8->setChecked(false);
        N8Click();
    } else {
        ShowActualSize();
    }
    writeSetting(settingsvalue::Picshowpic, 0);
}

void Tform27::N8Click()
{
    PopupMenu1AutoPopup = true;
    if (N8->checked()) {
        ShowBestFit();
        writeSetting(settingsvalue::Picshowpic, 1);
    } else {
        ShowActualSize();
        writeSetting(settingsvalue::Picshowpic, 0);
    }
}

void Tform27::N13Click()
{
    if (!viewerMode()) {
        closeForm();
        return;
    }
    RestoreSystemCursors();
    if (Form42->visible())
        SwitchToPictureManager();
    else
        Form1->closeForm();
}

void Tform27::N24Click()
{
    setEnabled(false);
    Form39->setEnabled(false);
    Form38->setEnabled(false);
    Form41->moveTo(roundHalfEven(width() / 2.0 + left() - Form41->width() / 2.0),
                   roundHalfEven(height() / 2.0 + top() - Form41->height() / 2.0));
    services().beep();
    Form41->showForm();
    Form41->activateForm();
}

void Tform27::N26Click()
{
    if (N26->checked()) {
        if (viewerMode() && musicSwitchedOn())
            showOverBrowser(Form39);
        showOverBrowser(Form38);
    } else {
        Form39->hide();
        Form38->hide();
    }
    SettingsKey key;
    key.writeFlag(settingsvalue::Comm, N26->checked());
}

void Tform27::PopupMenu1Change()
{
    RestoreSystemCursors();
}

void Tform27::FormMouseDown(MouseButton button, ShiftState, int x, int y)
{
    // The second press of a double click that handed the screen to the picture manager.
    if (isHidden())
        return;
    if (!Timer4->enabled()) {
        if (button == MouseButton::Left)
            InstallDragCursor();
        else
            RestoreSystemCursors();
        Timer2->setEnabled(false);
        if (button == MouseButton::Left) {
            PictureDragState& drag = shared().PictureDrag;
            const bool horizontal = Image1->width() >= width();
            const bool vertical = Image1->height() >= height();
            drag.dragging = horizontal || vertical;
            drag.mouseX = x;
            drag.mouseY = y;
            drag.left = Image1->left();
            drag.top = Image1->top();
            drag.lowX = horizontal ? x + width() - Image1->width() - drag.left : x;
            drag.highX = horizontal ? x - drag.left : x;
            drag.lowY = vertical ? y + height() - Image1->height() - drag.top : y;
            drag.highY = vertical ? y - drag.top : y;
        }
    }
    if (button == MouseButton::Right) {
        shared().PictureDrag.dragging = false;
        PopupMenu1AutoPopup = true;
    } else if (button == MouseButton::Middle) {
        FormDblClick();
    }
}

void Tform27::FormMouseMove(ShiftState, int x, int y)
{
    const PictureDragState& drag = shared().PictureDrag;
    if (!drag.dragging || Timer4->enabled())
        return;
    const int mouseX = qMin(drag.highX, qMax(x, drag.lowX));
    const int mouseY = qMin(drag.highY, qMax(y, drag.lowY));
    Image1->move(drag.left + mouseX - drag.mouseX, drag.top + mouseY - drag.mouseY);
    DrawBrowserPicture();
}

void Tform27::FormMouseUp(MouseButton, ShiftState, int, int)
{
    if (Timer4->enabled())
        return;
    InstallBrowseCursor();
    shared().PictureDrag.dragging = false;
    Timer2->setEnabled(true);
}

void Tform27::Image1MouseDown(MouseButton button, ShiftState, int, int)
{
    InstallDragCursor();
    if (button == MouseButton::Middle)
        FormDblClick();
}

void Tform27::Image1MouseUp(MouseButton, ShiftState, int, int)
{
    InstallBrowseCursor();
}

void Tform27::FormDblClick()
{
    if (!viewerMode())
        return;
    StopAutoPlay();
    SwitchToPictureManager();
}

void Tform27::FormMouseWheel(int delta)
{
    if (delta == 0)
        return;
    // A fine wheel or a touchpad turns a notch in parts, which add up; a turn the other way
    // starts again.
    if ((wheelTurn_ > 0) != (delta > 0))
        wheelTurn_ = 0;
    wheelTurn_ += delta;
    if (qAbs(wheelTurn_) < QWheelEvent::DefaultDeltasPerStep)
        return;
    wheelToPrevious_ = wheelTurn_ > 0;
    wheelTurn_ = 0;
    Timer9->setEnabled(true);
}

void Tform27::wheelEvent(QWheelEvent* event)
{
    runGuarded([this, event] { FormMouseWheel(event->angleDelta().y()); });
    event->accept();
}

void Tform27::paintEvent(QPaintEvent* event)
{
    Form::paintEvent(event);
    const bool pictureHere = pictureDrawn_ && !Image1->visible() && !Image1->picture().isNull();
    // Once this paint, with the picture drawn here or by Image1 in best fit, is on the screen,
    // the start frame beneath has nothing left to show.
    if (startFrameShown() && (pictureHere || (Image1->visible() && !Image1->picture().isNull())))
        QTimer::singleShot(0, this, [] { endStartFrame(); });
    if (!pictureHere)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const QRect rect = shared().PictureRect;
    const QImage image = Image1->picture().image();
    const bool ownScale = !ShownPicturePart.isNull() || image.size() == ShownPictureSize;
    if (ownScale && rect.size() == ownSizeOnWindow(ShownPictureSize, devicePixelRatioF())) {
        // At its own size one picture pixel is one device pixel, whatever the screen's scale.
        const qreal ratio = devicePixelRatioF();
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(onDevice(rect.topLeft(), ratio) + ShownPicturePart.topLeft(), image);
    } else {
        painter.drawImage(rect, image);
    }
}

void Tform27::DrawBrowserPicture()
{
    // A picture of which only a part is decoded shows at its own size as long as nothing else
    // of it is on the window; before anything else shows it is decoded whole.
    if (!ShownPicturePart.isNull()) {
        const qreal ratio = devicePixelRatioF();
        const QRect at = Image1->geometry();
        const QRect onWindow = QRect(-onDevice(at.topLeft(), ratio), deviceSizeOf(this))
                               & QRect(QPoint(0, 0), ShownPictureSize);
        if (at.size() != ownSizeOnWindow(ShownPictureSize, ratio) || !ShownPicturePart.contains(onWindow))
            DecodeWholePicture();
    }
    const QRect rect = Image1->geometry();
    const qint64 key = Image1->picture().image().cacheKey();
    if (pictureDrawn_ && rect == shared().PictureRect && key == drawnPicture_)
        return;
    shared().PictureRect = rect;
    drawnPicture_ = key;
    pictureDrawn_ = true;
    update();
}

void Tform27::ClearBrowserBackground()
{
    pictureDrawn_ = false;
    update();
}

void Tform27::ShowBestFit()
{
    // Fitted into the window, all of the picture shows.
    if (!ShownPicturePart.isNull())
        DecodeWholePicture();
    Timer2->setEnabled(false);
    Image1->setAlign(Align::Client);
    Image1->setProportional(true);
    Image1->show();
    N8->setChecked(true);
    PopupMenu1AutoPopup = true;
}

void Tform27::ShowActualSize()
{
    ClearBrowserBackground();
    Image1->setAlign(Align::None);
    Image1->hide();
    SizeImageToPicture();
    Image1->move(centredIn(width(), Image1->width()), centredIn(height(), Image1->height()));
    Timer2->setEnabled(true);
    N8->setChecked(false);
}

void Tform27::StopAutoPlay()
{
    Form38->FlatSpeedButton7->setCaption(QStringLiteral("|>"));
    Timer4->setEnabled(false);
    N27->setChecked(false);
}

void Tform27::ShowBrowserBars()
{
    if (!N26->checked())
        return;
    showOverBrowser(Form38);
    if (viewerMode() && musicSwitchedOn())
        showOverBrowser(Form39);
}

void Tform27::SwitchToPictureManager()
{
    SharedVariables& v = shared();
    v.MusicBarWasVisible = Form39->visible() ? 1 : 0;
    v.ControlBarWasVisible = Form38->visible() ? 1 : 0;
    RestoreSystemCursors();
    // The pictures decoded ahead for the browser's next step are of no use to the manager, whose
    // thumbnails want the memory.
    if (!PictureComing())
        Prefetch->clear();
    Form42->showForm();
    Form38->hide();
    Form39->hide();
    Form40->hide();
    hide();
}

void Tform27::InstallBrowseCursor()
{
    installHandCursor(QStringLiteral("\\hand1.cur"));
}

void Tform27::InstallDragCursor()
{
    installHandCursor(QStringLiteral("\\hand2.cur"));
}

void Tform27::installHandCursor(const QString& name)
{
    if (const std::optional<QCursor> cursor = loadCursorFile(Form1->Edit4->text() + name)) {
        shared().HandCursor = *cursor;
        installNormalCursor(*cursor);
    }
}

void Tform27::RestoreSystemCursors()
{
    restoreSystemCursors();
}
