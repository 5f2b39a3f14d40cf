#include "browser_fixture.h"

#include "platform/core/platform_error.h"
#include "platform/picture_format.h"
#include "support/picture_kinds.h"
#include "viewer/picture_kind.h"
#include "viewer/scaled_jpeg.h"
#include "viewer/tform38.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QMap>
#include <QThread>

namespace {

class PictureKindsTest : public BrowserTest {
protected:
    QString path(const QString& name) const { return folder.filePath("pics/" + name); }
    int indexOf(const QString& name) const { return int(Form27->FileListBox1->fileNames().indexOf(name)); }

    const QRgb colour = qRgb(30, 140, 200);
    const QSize size{64, 48};
};

}  // namespace

// Every kind the desktop's readers take is listed with the folder and shown; a kind no reader
// here takes is named as such, and only what is no picture at all is called so.
TEST_F(PictureKindsTest, EveryKindTheReadersTakeIsListedAndShown)
{
    QStringList listed = {"a.jpg"};
    QStringList unreadable;
    QMap<QString, picturekinds::Sample> samples;
    for (const picturekinds::Sample& sample : picturekinds::samples(size, colour)) {
        folder.writeBytes("pics/" + sample.name, sample.bytes);
        (canReadPictureFormat(sample.format) ? listed : unreadable) << sample.name;
        samples.insert(sample.name, sample);
    }
    folder.writeBytes("pics/notes.txt", "just words");
    picture("a.jpg", filled(qRgb(250, 250, 250)));
    startViewer(path("a.jpg"));
    settle();

    QStringList names = Form27->FileListBox1->fileNames();
    names.sort();
    listed.sort();
    EXPECT_EQ(names, listed);
    for (const QString& name : listed) {
        if (name == "a.jpg")
            continue;
        SCOPED_TRACE(name.toStdString());
        Form27->ShowListEntry(indexOf(name));
        landed();
        settle();
        EXPECT_EQ(entry(), name);
        const picturekinds::Sample& sample = samples[name];
        EXPECT_EQ(shown().size(), sample.size);
        EXPECT_TRUE(
            picturekinds::near(shown().pixel(sample.size.width() / 2, sample.size.height() / 2), sample.colour));
    }
    EXPECT_TRUE(services->notes().isEmpty()) << services->notes().join('\n').toStdString();
    EXPECT_TRUE(services->errors().isEmpty());

    for (const QString& name : unreadable) {
        SCOPED_TRACE(name.toStdString());
        try {
            Form27->LoadBrowserPicture(path(name));
            ADD_FAILURE() << "shown";
        } catch (const PlatformError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("无法显示这种格式的图片")))
                << error.message().toStdString();
        }
    }
    EXPECT_FALSE(Form27->LoadBrowserPicture(path("notes.txt"))) << "no picture at all";
}

TEST_F(PictureKindsTest, StartedWithAKindNoReaderTakesTheViewerSaysSo)
{
    folder.writeBytes("pics/p.psd", QByteArray("8BPS\0\1", 6) + QByteArray(64, '\0'));
    folder.writeBytes("pics/notes.txt", "just words");
    if (canReadPictureFormat("psd"))
        GTEST_SKIP() << "a PSD reader is installed here";
    startViewer(path("p.psd"));
    ASSERT_EQ(services->notes().size(), 1);
    EXPECT_TRUE(services->notes().first().contains(QStringLiteral("无法显示这种格式的图片")));
    EXPECT_FALSE(services->notes().first().contains(QStringLiteral("不是图片")));
}

// A drawing fitted into the window is drawn at that size, and at its own size when shown so.
TEST_F(PictureKindsTest, ADrawingIsDrawnAtTheSizeItIsShown)
{
    folder.writeBytes("pics/big.svg", picturekinds::svg(QSize(4000, 3000), colour));
    picture("a.jpg", filled(qRgb(250, 250, 250)));
    startViewer(path("a.jpg"));
    settle();
    Form27->ShowBestFit();
    ASSERT_TRUE(Form27->LoadBrowserPicture(path("big.svg")));
    EXPECT_LE(shown().width(), Form27->width());
    EXPECT_LE(shown().height(), Form27->height());
    EXPECT_TRUE(shown().width() == Form27->width() || shown().height() == Form27->height());
    Form27->ShowActualSize();
    EXPECT_EQ(shown().size(), QSize(4000, 3000));
    EXPECT_TRUE(picturekinds::near(shown().pixel(3999, 2999), colour));
}

// In best fit a picture of Qt's readers is scaled once to its place, as the launcher's first frame
// scales it, whether a step has it decoded beside the window or the window reads it itself.
TEST_F(PictureKindsTest, InBestFitAPictureOfTheReadersIsScaledOnceAsTheLaunchersFrameScalesIt)
{
    const QImage big = photoLikePicture(2400, 1800);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    big.save(&buffer, "PNG");
    folder.writeBytes("pics/big.png", png);
    picture("a.jpg", filled(qRgb(250, 250, 250)));
    startViewer(path("a.jpg"));
    settle();
    Form27->ShowBestFit();
    landed();
    const QImage expected = bestFitImage(loadOtherPicture(path("big.png"), QSize()).image, big.size(), Form27->size());
    ASSERT_LT(expected.width(), big.width());

    Form27->N1Click();
    landed();
    ASSERT_EQ(entry(), "big.png");
    EXPECT_EQ(shown(), expected) << "stepped to";
    ASSERT_TRUE(Form27->LoadBrowserPicture(path("big.png")));
    EXPECT_EQ(shown(), expected) << "read by the window";
}

// The stepping keys of every viewer step while there is nothing to scroll their way; a
// slideshow takes none of them.
TEST_F(PictureKindsTest, TheSteppingKeysStep)
{
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
        picture(name, filled(qRgb(200, 0, 0), 640, 480));
    startViewer(path("a.bmp"));
    settle();
    const struct {
        int key;
        const char* entry;
    } steps[] = {{Qt::Key_Right, "b.bmp"},  {Qt::Key_PageDown, "c.bmp"}, {Qt::Key_Left, "b.bmp"},
                 {Qt::Key_PageUp, "a.bmp"}, {Qt::Key_End, "c.bmp"},      {Qt::Key_Home, "a.bmp"},
                 {Qt::Key_Up, "a.bmp"},     {Qt::Key_Down, "a.bmp"},     {Qt::Key_Left, "c.bmp"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        int key = s.key;
        Form27->FormKeyDown(key, 0);
        Form27->FormKeyUp(key, 0);
        EXPECT_EQ(entry(), s.entry);
    }
    // The bars that take the keys while they have the focus step too.
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(Form38, &right);
    EXPECT_EQ(entry(), "a.bmp");

    press(13);
    ASSERT_TRUE(Form27->PicShow1->visible());
    for (int key : {Qt::Key_Right, Qt::Key_PageDown, Qt::Key_End}) {
        Form27->FormKeyDown(key, 0);
        EXPECT_EQ(entry(), "a.bmp") << "during a slideshow";
    }
}

// On a picture larger than the window the arrow keys scroll it as before; at its edge a new
// press steps on, while the key held down stops there.
TEST_F(PictureKindsTest, AtTheEdgeOfALargePictureTheArrowStepsOn)
{
    picture("a.bmp", filled(qRgb(200, 0, 0), 3000, 2000));
    picture("b.bmp", filled(qRgb(0, 200, 0), 64, 48));
    startViewer(path("a.bmp"));
    settle();
    ASSERT_GT(Form27->Image1->width(), Form27->width());
    int right = Qt::Key_Right;
    Form27->FormKeyDown(right, 0);
    EXPECT_TRUE(Form27->Timer7->enabled()) << "it scrolls";
    for (int tick = 0; tick < 2000 && Form27->Timer7->enabled(); ++tick)
        Form27->Timer7->fire();
    EXPECT_EQ(Form27->Image1->left() + Form27->Image1->width(), Form27->width());
    Form27->FormKeyDown(right, 0);
    EXPECT_EQ(entry(), "a.bmp") << "the key held down stops at the edge";
    Form27->FormKeyUp(right, 0);

    QThread::msleep(450);
    Form27->FormKeyDown(right, 0);
    EXPECT_EQ(entry(), "b.bmp") << "pressed again, it steps";
}

// A path longer than the system opens is said plainly, not shown as an empty viewer.
TEST_F(PictureKindsTest, APathTooLongIsSaidPlainly)
{
    picture("a.bmp", filled(qRgb(200, 0, 0)));
    QString deep = folder.filePath("pics");
    while (QFile::encodeName(deep).size() < 4200)
        deep += QStringLiteral("/folder-of-a-long-name");
    startViewer(deep + "/a.bmp");
    ASSERT_EQ(services->notes().size(), 1);
    EXPECT_TRUE(services->notes().first().contains(QStringLiteral("文件路径太长")))
        << services->notes().first().toStdString();
    EXPECT_TRUE(services->errors().isEmpty());
}
