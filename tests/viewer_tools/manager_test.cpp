#include "viewer_tools_fixture.h"

#include "viewer/held_decodes.h"

#include "platform/core/file_ops.h"
#include "platform/core/platform_error.h"
#include "platform/jpeg_codec.h"
#include "support/photo_picture.h"
#include "support/screenshot.h"
#include "viewer/tform12.h"
#include "viewer/tform38.h"
#include "viewer/tform43.h"
#include "viewer/tform44.h"
#include "viewer/tform47.h"
#include "viewer/thumbnail_decodes.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMap>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

class PictureManagerTest : public ViewerToolsTest {
protected:
    // Replaces the pictures of the folder and makes the manager read it again.
    void refill(int count)
    {
        for (const QString& name : onDisk())
            QFile::remove(pic(name));
        pictures(count);
        folder.writeText("pics/notes.txt", "not a picture");
        reload();
    }
    static void reload()
    {
        Form42->Edit2->setText("x");
        Form42->FormActivate();
        Form42->WaitForThumbnails();
    }
    static void scroll(ScrollBar::ScrollCode code)
    {
        Form42->ScrollBar1->scrollBy(code);
        Form42->WaitForThumbnails();
    }
    static QStringList jpgs(int from, int to)
    {
        QStringList names;
        for (int i = from; i <= to; ++i)
            names.append(QStringLiteral("%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        return names;
    }
    static QByteArray pngBytes(const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    // Writes count square PNGs of the side, each of its own colour, and gives their paths.
    QStringList writePngs(const QString& prefix, int count, int side)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("pics/%1%2.png").arg(prefix).arg(i);
            folder.writeBytes(name, pngBytes(filled(qRgb(i * 20, 90, 90), side, side)));
            paths << folder.filePath(name);
        }
        return paths;
    }
    static void typeRename(const QString& text, int key = Qt::Key_Return)
    {
        Form42->Label13DblClick();
        Form42->Edit3->setText(text);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(Form42->Edit3, &press);
    }
};

TEST_F(PictureManagerTest, ShowsTheFolderTwelvePicturesAPage)
{
    folder.writeText("pics/start.txt", "no picture");
    startViewer(pic("start.txt"));
    openManager();

    const struct {
        int pictures;
        const char* text;
        int lastPageSlots;
    } cases[] = {
        {0, "共1页  当前第1页  图片总数：0张", 0},    {6, "共1页  当前第1页  图片总数：6张", 6},
        {12, "共1页  当前第1页  图片总数：12张", 12}, {13, "共2页  当前第1页  图片总数：13张", 1},
        {18, "共2页  当前第1页  图片总数：18张", 6},  {24, "共2页  当前第1页  图片总数：24张", 12},
        {30, "共3页  当前第1页  图片总数：30张", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pictures);
        refill(c.pictures);
        EXPECT_EQ(Form42->Label14->caption(), QString::fromUtf8(c.text));
        EXPECT_EQ(Form42->Edit1->text(), folder.filePath("pics"));
        EXPECT_EQ(shared().ManagerPictureCount, c.pictures);
        EXPECT_EQ(visibleCaptions(), jpgs(0, qMin(c.pictures, 12) - 1));
        EXPECT_EQ(Form42->Labels[1]->visible(), c.pictures > 0);

        // The last page, reached by dropping the thumb at the bottom.
        Form42->ScrollBar1->setPosition(Form42->ScrollBar1->max());
        scroll(ScrollBar::ThumbPosition);
        const int last = Form42->ScrollBar1->max();
        EXPECT_EQ(visibleCaptions(), jpgs(last * 12, last * 12 + c.lastPageSlots - 1));
        // An arrow at the last page turns nothing.
        scroll(ScrollBar::LineDown);
        EXPECT_EQ(shared().ManagerPage, last);
    }
    saveScreenshot(Form42, "picture_manager_last_page");
}

TEST_F(PictureManagerTest, ArrowsTrackAndEndKeysTurnPagesAndAReloadStartsAgain)
{
    pictures(30);
    startViewer(pic("00.jpg"));
    openManager();
    EXPECT_EQ(Form42->Label13->caption(), "00.jpg");
    EXPECT_EQ(shared().ManagerSlot, 1);

    scroll(ScrollBar::LineDown);
    EXPECT_EQ(shared().ManagerPage, 1);
    EXPECT_EQ(visibleCaptions(), jpgs(12, 23));
    EXPECT_EQ(Form42->Label14->caption(), "共3页  当前第2页  图片总数：30张");
    EXPECT_EQ(Form42->ScrollBar1->hint(), "2");
    EXPECT_EQ(Form42->Label13->caption(), "00.jpg") << "a turned page leaves the preview";

    scroll(ScrollBar::PageDown);
    EXPECT_EQ(visibleCaptions(), jpgs(24, 29));
    scroll(ScrollBar::PageDown);
    EXPECT_EQ(shared().ManagerPage, 2);
    scroll(ScrollBar::LineUp);
    EXPECT_EQ(visibleCaptions(), jpgs(12, 23));
    scroll(ScrollBar::Top);
    EXPECT_EQ(shared().ManagerPage, 0);
    EXPECT_EQ(visibleCaptions(), jpgs(0, 11));
    scroll(ScrollBar::PageUp);
    EXPECT_EQ(shared().ManagerPage, 0);
    scroll(ScrollBar::Bottom);
    EXPECT_EQ(shared().ManagerPage, 2);
    EXPECT_EQ(Form42->ScrollBar1->hint(), "3");

    // Dragging alone turns nothing; the drop does.
    Form42->ScrollBar1->setPosition(1);
    scroll(ScrollBar::ThumbTrack);
    EXPECT_EQ(shared().ManagerPage, 2);
    scroll(ScrollBar::ThumbPosition);
    EXPECT_EQ(shared().ManagerPage, 1);

    // The wheel steps like the arrows.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form42->ScrollBar1, &wheel);
    EXPECT_EQ(shared().ManagerPage, 2);

    // An activation without the marker keeps the page; a reload starts at page 1 again.
    Form42->FormActivate();
    EXPECT_EQ(shared().ManagerPage, 2);
    reload();
    EXPECT_EQ(shared().ManagerPage, 0);
    EXPECT_EQ(Form42->ScrollBar1->position(), 0);
    EXPECT_EQ(Form42->ScrollBar1->hint(), "1");
    EXPECT_EQ(Form42->Label14->caption(), "共3页  当前第1页  图片总数：30张");
    EXPECT_TRUE(Form42->Edit2->text().isEmpty());
}

TEST_F(PictureManagerTest, OwnKindsShowPlaceholdersAndUnreadableSlotsStayHidden)
{
    picture("a.jpg");
    picture("b.PTT", filled(qRgb(1, 2, 3)), 4321);
    picture("c.PsT", photoLikePicture(64, 48), 1234);
    folder.writeBytes("pics/d.jpg", "not a jpeg");
    picture("e.bmp");
    picture("f.jpg");
    startViewer(pic("a.jpg"));
    services->clear();
    openManager();

    EXPECT_EQ(visibleCaptions(), QStringList({"a.jpg", "b.PTT", "c.PsT", "e.bmp", "f.jpg"}));
    EXPECT_EQ(Form42->Images[2]->picture().image(), Picture::load(folder.path() + "\\data\\pic\\ptt.bmp").image());
    EXPECT_EQ(Form42->Images[3]->picture().image(), Picture::load(folder.path() + "\\data\\pic\\pst.bmp").image());
    EXPECT_TRUE(services->callsOf("inputBox").isEmpty()) << "no password is asked for a thumbnail";
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());

    // Without its placeholder a PST picture's slot stays hidden; the others fill.
    QFile::remove(nativePath(folder.path() + "\\data\\pic\\pst.bmp"));
    reload();
    EXPECT_EQ(visibleCaptions(), QStringList({"a.jpg", "b.PTT", "e.bmp", "f.jpg"}));
    EXPECT_TRUE(services->errors().isEmpty());

    // A first picture that cannot be read still names the preview, so that it can be deleted.
    QFile::remove(pic("a.jpg"));
    folder.writeBytes("pics/0.jpg", "broken");
    reload();
    EXPECT_TRUE(Form42->Images[1]->isHidden());
    EXPECT_EQ(Form42->Label13->caption(), "0.jpg");
    EXPECT_TRUE(Form42->Image13->picture().isNull());
}

// The window never waits for a thumbnail: the names show at once, each picture when it has been
// decoded off the window's thread, at about the preview's size. A page turned before its
// thumbnails arrived shows only its own, and a preview asked for meanwhile gets its picture.
TEST_F(PictureManagerTest, ThumbnailsArriveAfterTheirNamesAndOnlyOnTheirOwnPage)
{
    // Each photo of its own width, so that each thumbnail tells its file.
    for (int i = 0; i < 24; ++i) {
        folder.writeBytes(QStringLiteral("pics/%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                          encodeJpeg(photoPicture(QSize(1600 + 16 * i, 1200)), 90));
    }
    startViewer(pic("00.jpg"));
    Form27->FormDblClick();
    Form42->activateForm();

    EXPECT_EQ(visibleCaptions(), jpgs(0, 11));
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_TRUE(Form42->Images[slot]->picture().isNull()) << slot;
    EXPECT_EQ(Form42->Label13->caption(), "00.jpg");

    // Turned before the first page's pictures came: they never land on the second page.
    Form42->ScrollBar1->scrollBy(ScrollBar::PageDown);
    Form42->ImageClick(3);
    EXPECT_EQ(Form42->Label13->caption(), "14.jpg");
    Form42->WaitForThumbnails();
    for (int slot = 1; slot <= 12; ++slot) {
        SCOPED_TRACE(slot);
        const QString name = QStringLiteral("%1.jpg").arg(11 + slot);
        EXPECT_EQ(Form42->Labels[slot]->caption(), name);
        const QImage expected = decodeJpegFileToCover(pic(name), QSize(249, 246));
        ASSERT_LT(expected.width(), 1600);
        EXPECT_EQ(Form42->Images[slot]->picture().image(), expected);
    }
    EXPECT_EQ(Form42->Image13->picture().image(), Form42->Images[3]->picture().image());
}

// A page turn never waits for a thumbnail: while the test holds the decodes back, a timer posted
// before two turns fires on time and the names show; a page turned again drops the decodes of
// the page before that had not begun, and every thumbnail of the page turned to lands.
TEST_F(PictureManagerTest, PagesTurnWithoutWaitingAndTheLastPagesThumbnailsLand)
{
    pictures(36);
    startViewer(pic("00.jpg"));
    openManager();
    int began = 0;
    {
        HeldDecodes held;
        EXPECT_TRUE(HeldDecodes::loopGoesOnThrough([] {
            Form42->ScrollBar1->scrollBy(ScrollBar::LineDown);
            Form42->ScrollBar1->scrollBy(ScrollBar::LineDown);
        }));
        EXPECT_EQ(shared().ManagerPage, 2);
        EXPECT_EQ(visibleCaptions(), jpgs(24, 35));
        held.letGo();
        Form42->WaitForThumbnails();
        began = held.began();
    }
    EXPECT_LT(began, 24) << "the second page's decodes that had not begun never did";
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(Form42->Images[slot]->picture().image(), decodeJpegFile(pic(jpgs(24, 35)[slot - 1]))) << slot;
}

// Every turn's thumbnails land through the window's event loop alone: a page turned to after a
// quick run of turns, and each page of turns paced as a user makes them, back to pages left before
// their thumbnails came.
TEST_F(PictureManagerTest, EveryTurnsThumbnailsLand)
{
    pictures(36);
    startViewer(pic("00.jpg"));
    openManager();
    const auto landed = [] {
        QElapsedTimer waited;
        waited.start();
        const auto all = [] {
            for (int slot = 1; slot <= 12; ++slot) {
                if (Form42->Images[slot]->picture().isNull())
                    return false;
            }
            return true;
        };
        while (!all() && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return all();
    };
    const auto thumbnailsOf = [this](int page) {
        for (int slot = 1; slot <= 12; ++slot) {
            const QString name = jpgs(page * 12, page * 12 + 11)[slot - 1];
            EXPECT_EQ(Form42->Labels[slot]->caption(), name);
            EXPECT_EQ(Form42->Images[slot]->picture().image(), decodeJpegFile(pic(name))) << name.toStdString();
        }
    };

    for (const ScrollBar::ScrollCode code : {ScrollBar::LineDown, ScrollBar::LineDown, ScrollBar::LineUp})
        Form42->ScrollBar1->scrollBy(code);
    ASSERT_TRUE(landed()) << "after a quick run of turns";
    thumbnailsOf(1);

    const struct {
        ScrollBar::ScrollCode code;
        int page;
    } paced[] = {{ScrollBar::LineDown, 2}, {ScrollBar::LineUp, 1}, {ScrollBar::LineUp, 0}, {ScrollBar::LineDown, 1}};
    for (const auto& turn : paced) {
        SCOPED_TRACE(turn.page);
        Form42->ScrollBar1->scrollBy(turn.code);
        ASSERT_EQ(shared().ManagerPage, turn.page);
        ASSERT_TRUE(landed());
        thumbnailsOf(turn.page);
    }
}

// The pixels decodes hold at once are bounded, not their number: pictures decoded whole wait for
// room, and one larger than the bound is decoded alone; every thumbnail lands, scaled to what
// covers its place.
TEST_F(PictureManagerTest, ThumbnailDecodesHoldNoMoreThanTheirBound)
{
    QStringList paths = writePngs("", 4, 400);
    const qint64 onePicture = 400 * 400 * 4;
    folder.writeBytes("pics/large.png", pngBytes(filled(qRgb(9, 9, 9), 700, 700)));
    paths << folder.filePath("pics/large.png");
    for (int i = 0; i < 4; ++i) {
        const QString name = QStringLiteral("pics/p%1.jpg").arg(i);
        folder.writeBytes(name, pictureFileBytes("jpg", photoLikePicture(1600, 1600)));
        paths << folder.filePath(name);
    }

    QMap<int, QSize> arrived;
    DecodeRoom room(onePicture * 3 / 2);
    ThumbnailDecodes decodes(
        QSize(100, 100),
        [&](int target, const std::optional<Picture>& picture) {
            arrived[target] = picture ? picture->size() : QSize();
        },
        nullptr, room);
    for (int target = 0; target < paths.size(); ++target)
        decodes.request(target, paths[target]);
    decodes.waitForDone();

    ASSERT_EQ(arrived.size(), paths.size());
    for (int target = 0; target < paths.size(); ++target)
        EXPECT_EQ(arrived[target], QSize(100, 100)) << target;
    EXPECT_GE(room.peak(), 700 * 700 * 4) << "the large picture, alone";
    EXPECT_LT(room.peak(), 700 * 700 * 4 + onePicture) << "nothing beside it";
}

// Pictures that wait for room are decoded in the order asked, so a page of large pictures fills
// as it reads rather than in whatever order the workers wake; a request asked again goes to the
// end of the line.
TEST_F(PictureManagerTest, ThumbnailsWaitingForRoomLandInTheOrderAsked)
{
    const QStringList paths = writePngs("w", 10, 300);
    QList<int> order;
    DecodeRoom room(300 * 300 * 4);
    ThumbnailDecodes decodes(
        QSize(40, 40), [&](int target, const std::optional<Picture>&) { order << target; }, nullptr, room);
    HeldDecodes held;  // every worker waits until all is asked, then they race for the room
    for (int target = 0; target < paths.size(); ++target)
        decodes.request(target, paths[target]);
    decodes.request(2, paths[2]);
    held.letGo();
    decodes.waitForDone();

    EXPECT_EQ(order, (QList<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 2}));
}

TEST_F(PictureManagerTest, AFileDeletedBehindTheManagerLeavesItsSlotEmptyUntilTheReload)
{
    pictures(13);
    startViewer(pic("00.jpg"));
    openManager();
    QFile::remove(pic("12.jpg"));
    scroll(ScrollBar::LineDown);
    EXPECT_TRUE(visibleCaptions().isEmpty());
    EXPECT_EQ(Form42->Label14->caption(), "共2页  当前第2页  图片总数：13张");
    reload();
    EXPECT_EQ(Form42->Label14->caption(), "共1页  当前第1页  图片总数：12张");
}

TEST_F(PictureManagerTest, AThumbnailClickPreviewsItAndMakesItTheBrowsersPicture)
{
    pictures(30);
    startViewer(pic("00.jpg"));
    openManager();
    scroll(ScrollBar::PageDown);
    scroll(ScrollBar::PageDown);
    Form42->Label13DblClick();
    ASSERT_TRUE(Form42->renaming());

    Form42->ImageClick(5);
    EXPECT_EQ(shared().ViewerIndex, 28);
    EXPECT_EQ(shared().ManagerSlot, 5);
    EXPECT_EQ(Form42->Label13->caption(), "28.jpg");
    EXPECT_EQ(Form42->Image13->picture().image(), Form42->Images[5]->picture().image());
    EXPECT_FALSE(Form42->renaming());
    EXPECT_TRUE(Form42->Shape2->visible());

    // The caption's hint shows the whole name, however narrow the caption.
    Form42->LabelMouseMove(5);
    EXPECT_EQ(Form42->Labels[5]->hint(), "28.jpg");
    saveScreenshot(Form42, "picture_manager");
}

TEST_F(PictureManagerTest, APhonesPhotoIsUprightInItsThumbnailAndThePreview)
{
    // Taken upright, stored on its side: the thumbnail shows it as it was taken.
    const QImage upright = photoPicture(QSize(96, 64));
    folder.writeBytes("pics/a.jpg", withExifOrientation(encodeJpeg(storedForOrientation(upright, 6), 92), 6));
    startViewer(pic("a.jpg"));
    openManager();
    for (const Image* image : {Form42->Images[1], Form42->Image13}) {
        const QImage shown = image->picture().image();
        ASSERT_EQ(shown.size(), upright.size());
        EXPECT_LT(pictureDifference(shown, upright).mean, 10.0);
    }
}

TEST_F(PictureManagerTest, ADoubleClickOpensTheThumbnailInTheBrowserOverTheManager)
{
    pictures(30);
    startViewer(pic("00.jpg"));
    ASSERT_TRUE(Form38->visible());
    openManager();
    EXPECT_TRUE(Form27->isHidden());
    EXPECT_TRUE(Form38->isHidden());

    scroll(ScrollBar::LineDown);
    // A real double click: the click selects, the double click opens.
    QWidget* thumbnail = Form42->Images[4];
    const QPointF at(10, 10);
    const QPointF global = thumbnail->mapToGlobal(at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, global, Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(thumbnail, &event);
    }

    EXPECT_EQ(shared().ViewerIndex, 15);
    EXPECT_EQ(shared().ManagerSlot, 4);
    EXPECT_EQ(QFileInfo(shared().ViewerFile).fileName(), "15.jpg");
    EXPECT_TRUE(Form27->visible());
    EXPECT_TRUE(Form42->visible()) << "the manager stays behind the browser";
    EXPECT_TRUE(Form38->visible()) << "the control bar comes back as it was";
    EXPECT_TRUE(Form27->Timer1->enabled());
    EXPECT_TRUE(normalCursorInstalled());
    EXPECT_EQ(Form27->Image1->picture().image(), decodeJpegFile(pic("15.jpg")));

    // The browser's next picture moves the manager's preview along.
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_EQ(Form42->Label13->caption(), "16.jpg");
    EXPECT_EQ(Form42->Image13->picture().image(), Form27->Image1->picture().image());
}

TEST_F(PictureManagerTest, AClickOnThePreviewOpensThePreviewedPicture)
{
    pictures(5);
    startViewer(pic("00.jpg"));
    openManager();
    Form42->ImageClick(3);
    Form42->Image13Click();
    EXPECT_EQ(shared().ManagerSlot, 0);
    EXPECT_EQ(shared().ViewerIndex, 2);
    EXPECT_TRUE(Form27->visible());
    EXPECT_EQ(Form27->Image1->picture().image(), decodeJpegFile(pic("02.jpg")));
}

TEST_F(PictureManagerTest, APictureThatIsGoneIsReportedAndTheBrowserStaysHidden)
{
    pictures(3);
    startViewer(pic("00.jpg"));
    openManager();
    QFile::remove(pic("01.jpg"));
    Form42->ImageClick(2);
    runGuarded([] { Form42->ImageDblClick(2); });
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().contains("01.jpg"));
    EXPECT_TRUE(Form27->isHidden());

    // A picture that cannot be decoded is reported in the same way.
    folder.writeBytes("pics/02.jpg", "broken");
    Form42->ImageClick(3);
    runGuarded([] { Form42->ImageDblClick(3); });
    EXPECT_EQ(services->errors().size(), 2);
    EXPECT_TRUE(Form27->isHidden());
}

TEST_F(PictureManagerTest, RenameInPlaceRenamesThePreviewedFileAndItsCaptions)
{
    pictures(4);
    startViewer(pic("00.jpg"));
    openManager();
    Form42->ImageClick(2);
    Form42->Label13DblClick();
    EXPECT_TRUE(Form42->Edit3->visible());
    EXPECT_TRUE(Form42->Label13->isHidden());
    EXPECT_TRUE(Form42->Shape2->isHidden());
    EXPECT_EQ(Form42->Edit3->text(), "01.jpg");
    saveScreenshot(Form42, "picture_manager_rename");

    typeRename("Sunset.JPG");
    EXPECT_EQ(onDisk(), QStringList({"00.jpg", "02.jpg", "03.jpg", "Sunset.JPG"}));
    EXPECT_EQ(Form42->Label13->caption(), "Sunset.JPG");
    EXPECT_EQ(Form42->Labels[2]->caption(), "Sunset.JPG");
    EXPECT_EQ(Form27->FileListBox1->item(1)->text(), "Sunset.JPG") << "the entry keeps its place";
    EXPECT_FALSE(Form42->renaming());

    // The browser finds the file under its new name.
    shared().ViewerIndex = 0;
    Form27->N1Click();
    Form27->WaitForPictures();
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_EQ(Form42->Label13->caption(), "Sunset.JPG");

    // Esc leaves everything as it was.
    typeRename("other.jpg", Qt::Key_Escape);
    EXPECT_FALSE(Form42->renaming());
    EXPECT_EQ(onDisk(), QStringList({"00.jpg", "02.jpg", "03.jpg", "Sunset.JPG"}));
    EXPECT_EQ(Form42->Label13->caption(), "Sunset.JPG");

    // A name without an extension is taken as typed; the list no longer shows the file.
    typeRename("Sunset");
    EXPECT_TRUE(QFile::exists(pic("Sunset")));
    reload();
    EXPECT_EQ(visibleCaptions(), QStringList({"00.jpg", "02.jpg", "03.jpg"}));
}

TEST_F(PictureManagerTest, ARenameThatWouldReplaceAFileOrLeaveTheFolderIsRefused)
{
    pictures(3);
    const QByteArray kept = folder.readBytes("pics/01.jpg");
    startViewer(pic("00.jpg"));
    openManager();

    const struct {
        const char* typed;
        const char* said;
    } cases[] = {
        {"01.jpg", "已经存在"},
        {"01.JPG", "已经存在"},  // the same name to the system
        {"../00.jpg", "不是有效的文件名"},
        {"a\\b.jpg", "不是有效的文件名"},
        {"", "不是有效的文件名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        services->clear();
        typeRename(QString::fromUtf8(c.typed));
        ASSERT_EQ(services->messages().size(), 1);
        EXPECT_TRUE(services->messages().first().contains(QString::fromUtf8(c.said)));
        EXPECT_TRUE(Form42->renaming()) << "the box stays open for another name";
        EXPECT_EQ(Form42->Label13->caption(), "00.jpg");
        EXPECT_EQ(onDisk(), QStringList({"00.jpg", "01.jpg", "02.jpg"}));
        Form42->LeaveRenameMode();
    }
    EXPECT_EQ(folder.readBytes("pics/01.jpg"), kept);
    EXPECT_FALSE(QFile::exists(folder.filePath("00.jpg")));

    // A change of case alone renames the file.
    typeRename("00.JPG");
    EXPECT_EQ(onDisk(), QStringList({"00.JPG", "01.jpg", "02.jpg"}));
}

TEST_F(PictureManagerTest, DeleteAsksNamingThePictureAndOnYesMovesItToTheTrash)
{
    pictures(14);
    startViewer(pic("00.jpg"));
    openManager();
    scroll(ScrollBar::LineDown);
    Form42->ImageClick(2);
    ASSERT_EQ(Form42->Label13->caption(), "13.jpg");

    for (int answer : {mb::IdNo, mb::IdCancel}) {
        services->queueMessageBoxAnswer(answer);
        Form42->XP_Button6Click();
        EXPECT_TRUE(QFile::exists(pic("13.jpg")));
        EXPECT_EQ(shared().ManagerPage, 1);
    }
    const auto asked = services->callsOf("messageBox");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].args[0], "确定删除该图片吗？\n“13.jpg”将被移到回收站。");
    EXPECT_EQ(asked[0].args[2].toInt(), mb::YesNoCancel | mb::IconInformation);

    const QByteArray bytes = readFileBytes(pic("13.jpg"));
    services->queueMessageBoxAnswer(mb::IdYes);
    Form42->XP_Button6Click();
    EXPECT_FALSE(QFile::exists(pic("13.jpg")));
    ASSERT_EQ(services->callsOf("moveToTrash").size(), 1);
    EXPECT_EQ(services->callsOf("moveToTrash")[0].args[0], pic("13.jpg"));
    const QStringList trashed = QDir(services->trashFolder()).entryList(QDir::Files);
    ASSERT_EQ(trashed.size(), 1);
    EXPECT_EQ(readFileBytes(QDir(services->trashFolder()).filePath(trashed[0])), bytes) << "the picture can come back";
    EXPECT_EQ(shared().ManagerPage, 0);
    EXPECT_EQ(Form42->Label14->caption(), "共2页  当前第1页  图片总数：13张");
    EXPECT_EQ(Form42->Label13->caption(), "00.jpg");

    // Where no trash takes it, a second question says the delete is for good.
    services->clear();
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueTrashResult(false);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form42->XP_Button6Click();
    EXPECT_TRUE(QFile::exists(pic("00.jpg")));
    EXPECT_EQ(services->messages().value(1), "无法把“00.jpg”移到回收站。\n要永久删除该图片吗？删除后无法恢复。");
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueTrashResult(false);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form42->XP_Button6Click();
    EXPECT_FALSE(QFile::exists(pic("00.jpg")));
    EXPECT_EQ(Form42->Label14->caption(), "共1页  当前第1页  图片总数：12张");
}

TEST_F(PictureManagerTest, PreviousAndNextStepThroughTheWholeFolderWithoutTurningThePage)
{
    pictures(13);
    startViewer(pic("00.jpg"));
    openManager();

    Form42->XP_Button1Click();

    Form27->WaitForPictures();
    EXPECT_EQ(shared().ViewerIndex, 12);
    EXPECT_EQ(Form42->Label13->caption(), "12.jpg");
    EXPECT_EQ(Form42->Image13->picture().image(), decodeJpegFile(pic("12.jpg")));
    EXPECT_EQ(shared().ManagerPage, 0);
    EXPECT_TRUE(Form27->isHidden()) << "the browser stays hidden";

    Form42->XP_Button2Click();

    Form27->WaitForPictures();
    EXPECT_EQ(Form42->Label13->caption(), "00.jpg");
    Form42->XP_Button2Click();
    Form27->WaitForPictures();
    EXPECT_EQ(Form42->Label13->caption(), "01.jpg");
}

TEST_F(PictureManagerTest, TheDialogsDisableTheManagerUntilTheyClose)
{
    pictures(13);
    startViewer(pic("00.jpg"));
    openManager();
    scroll(ScrollBar::LineDown);

    const struct {
        Button* TForm42::*button;
        Form* dialog;
    } cases[] = {
        {&TForm42::XP_Button3, Form43},
        {&TForm42::XP_Button7, Form44},
        {&TForm42::XP_Button8, Form47},
        {&TForm42::XP_Button4, Form12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog->objectName().toStdString());
        Form42->Label13DblClick();
        (Form42->*c.button)->click();
        EXPECT_FALSE(Form42->renaming());
        EXPECT_TRUE(c.dialog->visible());
        EXPECT_FALSE(Form42->isEnabled());
        c.dialog->closeForm();
        EXPECT_TRUE(Form42->isEnabled());
        EXPECT_EQ(shared().ManagerPage, 1) << "nothing to reload";
    }
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(PictureManagerTest, ExitAndTheFrameCloseEndTheProgram)
{
    pictures(2);
    startViewer(pic("00.jpg"));
    openManager();
    Form42->Label13DblClick();
    Form42->XP_Button5->click();
    EXPECT_TRUE(programEnded);
    EXPECT_FALSE(Form42->renaming());

    programEnded = false;
    Form42->showForm();
    Form42->close();
    EXPECT_TRUE(programEnded);
}

}  // namespace
