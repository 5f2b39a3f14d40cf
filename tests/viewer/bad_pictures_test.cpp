#include "browser_fixture.h"

#include "platform/jpeg_codec.h"
#include "viewer/tform38.h"

#include <QBuffer>
#include <QMap>

namespace {

// A folder as cameras, phones and downloads leave them: pictures of every kind the viewer reads,
// under names that do not always say what they hold, beside files it cannot show.
class BadPicturesTest : public BrowserTest {
protected:
    static QByteArray qtFile(const QImage& image, const char* format)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    }

    void writeFolder()
    {
        picture("a.jpg", red);
        folder.writeBytes("pics/b.png", qtFile(green, "PNG"));
        folder.writeBytes("pics/c.gif", blueGifPixel());
        folder.writeBytes("pics/d.jpeg", pictureFileBytes("jpg", red));
        folder.writeBytes("pics/e.jpg", qtFile(white, "PNG"));
        folder.writeBytes("pics/f.jpg", cutJpeg(wholeJpeg));
        folder.writeBytes("pics/g.jpg", QByteArray());
        folder.writeBytes("pics/h.png", "no picture");
        picture("风景.bmp", white);
    }

    QString path(const QString& name) const { return folder.filePath("pics/" + name); }
    // The notes of the three files that cannot be shown whole, as a step passing them gives them.
    QStringList passingNotes() const
    {
        return {"图片“" + path("f.jpg") + "”不完整，只显示了能读出的部分。",
                "无法打开图片“" + path("g.jpg") + "”：JPEG 图片数据为空，已跳过。",
                "“" + path("h.png") + "”不是图片，已跳过。"};
    }
    // No box waited for the user.
    void expectNoBox() const
    {
        EXPECT_TRUE(services->callsOf("messageBox").isEmpty());
        EXPECT_TRUE(services->callsOf("showMessage").isEmpty());
        EXPECT_TRUE(services->errors().isEmpty());
    }

    const QImage red = photoLikePicture(64, 48);
    const QImage green = filled(qRgb(0, 200, 0), 40, 30);
    const QImage blue = filled(qRgb(0, 0, 200), 1, 1);
    const QImage white = filled(qRgb(255, 255, 255), 20, 40);
    const QByteArray wholeJpeg = pictureFileBytes("jpg", photoLikePicture(48, 64));
    // The order in which every picture that can be shown comes, from a.jpg on.
    const QStringList shownInOrder = {"b.png", "c.gif", "d.jpeg", "e.jpg", "f.jpg", "风景.bmp", "a.jpg"};
};

TEST_F(BadPicturesTest, TheListHoldsEveryKindTheViewerReads)
{
    writeFolder();
    startViewer(path("a.jpg"));
    EXPECT_EQ(Form27->FileListBox1->fileNames(),
              QStringList({"a.jpg", "b.png", "c.gif", "d.jpeg", "e.jpg", "f.jpg", "g.jpg", "h.png", "风景.bmp"}));
}

// The slideshow laps the folder twice: each step lands on the next picture it can show, the
// files it cannot show are said once in notes that go by themselves, and no box stops it.
TEST_F(BadPicturesTest, ASlideshowPassesOverWhatItCannotShowAndSaysSoOnceARun)
{
    writeFolder();
    startViewer(path("a.jpg"));
    const QMap<QString, QImage> exact = {{"b.png", green}, {"c.gif", blue}, {"e.jpg", white}, {"风景.bmp", white}};
    press(13);
    for (int lap = 0; lap < 2; ++lap) {
        for (const QString& name : shownInOrder) {
            SCOPED_TRACE(name.toStdString());
            finishTransition();
            Form27->Timer3->fire();
            landed();
            EXPECT_EQ(entry(), name);
            EXPECT_TRUE(Form27->PicShow1->busy()) << "a transition leads to it";
            if (exact.contains(name)) {
                EXPECT_EQ(onSurface(), exact[name]);
            }
        }
    }
    EXPECT_EQ(services->notes(), passingNotes()) << "once, in the first lap";
    expectNoBox();

    // A new slideshow, and steps by hand, say nothing that was said in this run.
    press(13);
    press(13);
    for (int step = 0; step < 7; ++step) {
        finishTransition();
        Form27->Timer3->fire();
        landed();
    }
    press(13);
    for (int step = 0; step < 7; ++step) {
        Form27->N1Click();
        landed();
    }
    EXPECT_EQ(services->notes(), passingNotes());
    expectNoBox();
}

TEST_F(BadPicturesTest, AutoPlayAndStepsByHandPassOverWhatTheyCannotShow)
{
    writeFolder();
    startViewer(path("e.jpg"));
    EXPECT_EQ(shown(), white) << "a PNG named .jpg";

    Form27->N27Click();
    for (int step = 0; step < 2 * int(shownInOrder.size()); ++step) {
        Form27->Timer4->fire();
        landed();
    }
    EXPECT_EQ(entry(), "e.jpg");
    EXPECT_EQ(services->notes(), passingNotes());

    // By hand, a step says nothing that auto play said before it.
    services->clear();
    Form27->N1Click();
    landed();
    EXPECT_EQ(entry(), "f.jpg");
    const QImage cut = shown();
    ASSERT_EQ(cut.size(), QSize(48, 64)) << "the cut picture at its size";
    EXPECT_EQ(cut.copy(0, 0, 48, 8), decodeJpeg(wholeJpeg).copy(0, 0, 48, 8)) << "its top rows";
    Form27->N1Click();
    landed();
    EXPECT_EQ(entry(), "风景.bmp");
    EXPECT_EQ(shown(), white);
    Form27->N2Click();
    landed();
    EXPECT_EQ(entry(), "f.jpg");
    EXPECT_TRUE(services->notes().isEmpty()) << services->notes().join('\n').toStdString();
    expectNoBox();

    // The control bar's first and last buttons land on a picture too.
    folder.writeBytes("pics/a.jpg", QByteArray());
    Form38->FlatSpeedButton5Click();
    landed();
    EXPECT_EQ(entry(), "b.png");
    Form38->FlatSpeedButton9Click();
    landed();
    EXPECT_EQ(entry(), "风景.bmp");
    expectNoBox();
}

// Save in place writes the system's four kinds only: a picture of another kind says so and is
// left as it was.
TEST_F(BadPicturesTest, SaveInPlaceOfAnotherKindSaysToSaveAs)
{
    writeFolder();
    startViewer(path("b.png"));
    const QByteArray png = folder.readBytes("pics/b.png");
    Form27->N902Click();
    Form27->N29Click();
    EXPECT_EQ(folder.readBytes("pics/b.png"), png);
    EXPECT_EQ(services->messages(), QStringList({"“" + path("b.png") + "”不能在原处保存，请用“另存为...”保存。"}));
}

TEST_F(BadPicturesTest, AFolderOpenedIsBrowsedFromItsFirstPictureThatCanBeShown)
{
    writeFolder();
    folder.writeBytes("pics/a.jpg", QByteArray());
    picture("inner/x.bmp", white);
    startViewer(folder.filePath("pics"));
    EXPECT_EQ(shared().ViewerFolder, folder.filePath("pics"));
    ASSERT_EQ(Form27->FileListBox1->count(), 9);
    EXPECT_EQ(entry(), "b.png");
    EXPECT_EQ(shown(), green);
    EXPECT_EQ(services->notes().size(), 1);
    expectNoBox();
}

}  // namespace

// A folder without a picture the viewer can show: the steps say so without a box, and a
// slideshow or auto play ends instead of saying it at every tick.
TEST_F(BadPicturesTest, AFolderWithoutPicturesStopsTheTimedStepsAndNoBoxComesBack)
{
    folder.writeBytes("pics/readme.txt", "no picture");
    startViewer(folder.filePath("pics"));
    ASSERT_EQ(Form27->FileListBox1->count(), 0);
    services->clear();

    press(13);
    ASSERT_TRUE(Form27->Timer3->enabled());
    for (int tick = 0; tick < 3 && Form27->Timer3->enabled(); ++tick) {
        finishTransition();
        Form27->Timer3->fire();
        landed();
    }
    EXPECT_FALSE(Form27->Timer3->enabled()) << "the slideshow ended";
    EXPECT_FALSE(Form27->N3->checked());

    Form27->N27Click();
    ASSERT_TRUE(Form27->Timer4->enabled());
    Form27->Timer4->fire();
    landed();
    EXPECT_FALSE(Form27->Timer4->enabled()) << "auto play ended";
    EXPECT_FALSE(Form27->N27->checked());

    Form27->N1Click();
    landed();
    Form27->N2Click();
    landed();
    expectNoBox();
    EXPECT_EQ(services->notes(), QStringList(4, "没有可以浏览的图片。"));
}
