// The files the build lays out in the program folder: every default picture, file-type icon and
// hand cursor the system names is there, decodes, has the size the elements are placed at, and
// is made the same way on every run; so are the tutorial's samples and step pictures and the
// album wizard's samples.

#include "designer/designer_fixture.h"
#include "designer/tform49.h"
#include "forms/tform3.h"
#include "start/all_forms.h"
#include "support/screenshot.h"
#include "support/test_paths.h"

#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

const QString programDir = builtProgramFolder();

// A name as the system writes it, resolved in the program folder the way the system resolves it.
QString inProgramFolder(const QString& stored)
{
    return nativePath(programDir + stored);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint16 le16(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 le32(const QByteArray& data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

struct Picture {
    QString stored;
    QSize size;  // invalid when any size will do
};

// The samples of the tutorial's album: the pictures its steps name, the second interface's
// background and the quick link's pictures.
std::vector<Picture> tutorialSamplePictures()
{
    const QString skins3 = QStringLiteral("\\SKINS\\SKINS3\\");
    std::vector<Picture> all = {
        {skins3 + "1.jpg", {646, 486}},
        {skins3 + "2.jpg", {646, 66}},
        {"\\SKINS\\SKINS4\\skins4.jpg", {646, 486}},
        {skins3 + "open.jpg", {465, 385}},
        {skins3 + "sys.jpg", {465, 385}},
        {skins3 + "about.jpg", {465, 385}},
        {skins3 + "open1.jpg", {480, 300}},
        {skins3 + "exit.jpg", {400, 240}},
        {skins3 + "l9.jpg", {111, 33}},
        {skins3 + "l99.jpg", {111, 33}},
    };
    for (const char* name : {"s1", "s2", "s11", "s22", "s111", "s222"})
        all.push_back({skins3 + QLatin1String(name) + ".jpg", {34, 24}});
    for (int n = 1; n <= 4; ++n) {
        all.push_back({skins3 + QStringLiteral("next%1.bmp").arg(n), {52, 26}});
        all.push_back({skins3 + QStringLiteral("next%1%1.bmp").arg(n), {52, 26}});
    }
    for (int k = 1; k <= 8; ++k) {
        all.push_back({skins3 + QStringLiteral("l%1.jpg").arg(k), {111, 33}});
        all.push_back({skins3 + QStringLiteral("l%1%1.jpg").arg(k), {111, 33}});
    }
    for (int page = 0; page <= 20; ++page)
        all.push_back({skins3 + QStringLiteral("page%1.bmp").arg(page), {72, 56}});
    for (int n = 1; n <= 18; ++n)
        all.push_back({QStringLiteral("\\pic\\%1.jpg").arg(n, 2, 10, QLatin1Char('0')), {320, 200}});
    return all;
}

// The tutorial window's picture area, which each step's picture fills.
const QSize kTutorialPictureArea(418, 225);
constexpr int kTutorialSteps = 26;

std::vector<Picture> tutorialStepPictures()
{
    std::vector<Picture> all;
    for (int step = 1; step <= kTutorialSteps; ++step)
        all.push_back({QStringLiteral("\\DATA\\tutorial\\step%1.jpg").arg(step), kTutorialPictureArea});
    return all;
}

// The tutorial's sounds, songs and second interface.
const QStringList kTutorialSampleFiles = {"\\sound\\START.WAV", "\\sound\\button.wav", "\\sound\\1.ogg",
                                          "\\sound\\2.ogg",     "\\sound\\3.ogg",      "\\SKINS\\SKINS4\\skins4.dat"};

// The album wizard's samples: for each, its preview, background, cover and window buttons, and
// for the one with album windows their pictures.
std::vector<Picture> wizardSamplePictures()
{
    std::vector<Picture> all;
    for (int k : {1, 2}) {
        const QString folder = QStringLiteral("\\DATA\\Guide\\skins%1\\").arg(k);
        all.push_back({folder + "preview.jpg", {239, 180}});
        all.push_back({folder + "back.jpg", {646, 486}});
        for (const char* name : {"cover1.jpg", "cover2.jpg"})
            all.push_back({folder + QLatin1String(name), {112, 140}});
        for (const char* name : {"min1.jpg", "min2.jpg", "close1.jpg", "close2.jpg"})
            all.push_back({folder + QLatin1String(name), {34, 24}});
    }
    all.push_back({"\\DATA\\Guide\\skins2\\about.jpg", {465, 385}});
    all.push_back({"\\DATA\\Guide\\skins2\\sys.jpg", {465, 385}});
    return all;
}

// The wizard's list and the samples' interfaces.
const QStringList kWizardSampleFiles = {"\\DATA\\Guide\\link.ini", "\\DATA\\Guide\\skins1\\skins1.dat",
                                        "\\DATA\\Guide\\skins2\\skins2.dat"};

std::vector<Picture> pictures()
{
    const QSize button(84, 41);
    std::vector<Picture> all = {
        {"\\DATA\\pic\\CAPTION.bmp", {573, 30}},
        {"\\DATA\\pic\\close1.bmp", {23, 23}},
        {"\\DATA\\pic\\close2.bmp", {23, 23}},
        {"\\DATA\\pic\\minimize1.bmp", {23, 23}},
        {"\\DATA\\pic\\minimize2.bmp", {23, 23}},
        {"\\DATA\\pic\\n1.bmp", {65, 26}},
        {"\\DATA\\pic\\n2.bmp", {65, 26}},
        {"\\DATA\\pic\\n3.bmp", {65, 26}},
        {"\\DATA\\pic\\n4.bmp", {65, 26}},
        {"\\DATA\\pic\\nn1.bmp", button},
        {"\\DATA\\pic\\nn2.bmp", button},
        {"\\DATA\\pic\\pic.bmp", {48, 48}},
        {"\\DATA\\pic\\picshell.jpg", {280, 280}},
        {"\\DATA\\pic\\rimform.bmp", {}},
        {"\\DATA\\pic\\about.jpg", button},
        {"\\DATA\\pic\\allpic.jpg", button},
        {"\\DATA\\pic\\captionpic.jpg", button},
        {"\\DATA\\pic\\change.jpg", button},
        {"\\DATA\\pic\\egis.jpg", button},
        {"\\DATA\\pic\\formpic.jpg", button},
        {"\\DATA\\pic\\htm.jpg", button},
        {"\\DATA\\pic\\mail.jpg", button},
        {"\\DATA\\pic\\pageforpic.jpg", button},
        {"\\DATA\\pic\\rim.jpg", button},
        {"\\DATA\\pic\\seepic.jpg", button},
        {"\\DATA\\pic\\shell.jpg", button},
        {"\\DATA\\pic\\soft.jpg", button},
        {"\\DATA\\pic\\sys.jpg", button},
        {"\\DATA\\pic\\wall.jpg", button},
        {"\\data\\pic\\ptt.bmp", {}},
        {"\\data\\pic\\pst.bmp", {}},
        {"\\DATA\\pic\\mainicon.png", {64, 64}},
    };
    for (int n = 1; n <= 20; ++n)
        all.push_back({QStringLiteral("\\DATA\\pic\\%1.jpg").arg(n), {58, 58}});
    for (int n = 1; n <= 10; ++n)
        all.push_back({QStringLiteral("\\DATA\\pic\\s%1.jpg").arg(n), {58, 58}});
    for (const Picture& sample : tutorialSamplePictures())
        all.push_back(sample);
    for (const Picture& step : tutorialStepPictures())
        all.push_back(step);
    for (const Picture& sample : wizardSamplePictures())
        all.push_back(sample);
    return all;
}

QByteArray formatOf(const QString& stored)
{
    const QString suffix = stored.section(u'.', -1).toLower();
    return suffix == u"jpg" ? QByteArray("jpeg") : suffix.toLatin1();
}

TEST(ProgramFolder, EveryPictureDecodesInItsFormatAtItsSize)
{
    for (const Picture& picture : pictures()) {
        SCOPED_TRACE(picture.stored.toStdString());
        const QString path = inProgramFolder(picture.stored);
        ASSERT_TRUE(QFile::exists(path));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), formatOf(picture.stored));  // the content, not only the name
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        if (picture.size.isValid()) {
            EXPECT_EQ(image.size(), picture.size);
        }
    }
}

// The system's Windows heritage expects plain 24-bit bitmaps, without compression or alpha.
TEST(ProgramFolder, BitmapsAre24BitUncompressed)
{
    for (const Picture& picture : pictures()) {
        if (formatOf(picture.stored) != "bmp")
            continue;
        SCOPED_TRACE(picture.stored.toStdString());
        const QByteArray data = readAll(inProgramFolder(picture.stored));
        ASSERT_GE(data.size(), 54);
        EXPECT_TRUE(data.startsWith("BM"));
        EXPECT_EQ(le32(data, 14), 40u);  // BITMAPINFOHEADER
        EXPECT_EQ(le16(data, 28), 24);
        EXPECT_EQ(le32(data, 30), 0u);  // BI_RGB
    }
}

// Each numbered default picture must be told apart from the others of its kind.
TEST(ProgramFolder, NumberedPicturesDifferFromEachOther)
{
    for (const auto& [pattern, count] : {std::pair{"\\DATA\\pic\\%1.jpg", 20}, std::pair{"\\DATA\\pic\\s%1.jpg", 10}}) {
        std::vector<QImage> images;
        for (int n = 1; n <= count; ++n)
            images.push_back(QImage(inProgramFolder(QString::fromLatin1(pattern).arg(n))));
        for (int a = 0; a < count; ++a) {
            for (int b = a + 1; b < count; ++b)
                EXPECT_TRUE(images[a] != images[b]) << QString::fromLatin1(pattern).arg(a + 1).toStdString() << " and "
                                                    << QString::fromLatin1(pattern).arg(b + 1).toStdString();
        }
    }
}

TEST(ProgramFolder, FileTypeIconsHoldLargeAndSmallImagesWithTransparency)
{
    for (const char* stored :
         {"\\Data\\pic\\bmp.ico", "\\Data\\pic\\jpg.ico", "\\Data\\pic\\ptt.ico", "\\Data\\pic\\pst.ico"}) {
        SCOPED_TRACE(stored);
        QImageReader reader(inProgramFolder(QString::fromLatin1(stored)), "ico");
        ASSERT_EQ(reader.imageCount(), 2);
        std::vector<int> sizes;
        for (int i = 0; i < 2; ++i) {
            ASSERT_TRUE(reader.jumpToImage(i));
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.width(), image.height());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner around the sheet is see-through";
            EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
            sizes.push_back(image.width());
        }
        EXPECT_EQ(sizes, (std::vector<int>{32, 16}));
    }
}

// The sprite window takes its bottom-left pixel's colour as see-through: the badge must stand on
// that colour with hard edges, or a fringe of near-background pixels would show around it.
TEST(ProgramFolder, SpritePictureIsAShapeOnItsSeeThroughColour)
{
    const QImage image = QImage(inProgramFolder("\\DATA\\pic\\rimform.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const QRgb key = image.pixel(0, image.height() - 1);
    EXPECT_NE(image.pixel(image.width() / 2, image.height() / 2), key);

    int background = 0;
    int fringe = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == key) {
                ++background;
            } else if (std::abs(qRed(p) - qRed(key)) + std::abs(qGreen(p) - qGreen(key))
                           + std::abs(qBlue(p) - qBlue(key))
                       < 90) {
                ++fringe;
            }
        }
    }
    const int total = image.width() * image.height();
    EXPECT_GT(background, total / 10);
    EXPECT_LT(background, total * 9 / 10);
    EXPECT_EQ(fringe, 0);
}

// A cursor file parsed by hand: ICONDIR of type 2 with one 32 x 32 entry whose planes and bit-count
// fields hold the hotspot, and a 32-bit image with its AND mask.
TEST(ProgramFolder, HandCursorsParseWithTheirHotspotAtTheFingerTips)
{
    for (const char* stored : {"\\hand1.cur", "\\hand2.cur"}) {
        SCOPED_TRACE(stored);
        const QString path = inProgramFolder(QString::fromLatin1(stored));
        const QByteArray data = readAll(path);
        ASSERT_GE(data.size(), 6 + 16 + 40);
        EXPECT_EQ(le16(data, 0), 0);
        EXPECT_EQ(le16(data, 2), 2);  // cursor
        ASSERT_EQ(le16(data, 4), 1);
        EXPECT_EQ(quint8(data[6]), 32);
        EXPECT_EQ(quint8(data[7]), 32);
        const QPoint hotspot(le16(data, 10), le16(data, 12));
        const quint32 bytes = le32(data, 14);
        const quint32 offset = le32(data, 18);
        ASSERT_EQ(offset + bytes, quint32(data.size()));
        EXPECT_EQ(le32(data, int(offset)), 40u);
        EXPECT_EQ(le32(data, int(offset) + 8), 64u);  // colour rows and mask rows
        EXPECT_EQ(le16(data, int(offset) + 14), 32);
        EXPECT_EQ(bytes, 40u + 32 * 32 * 4 + 32 * 4);

        QImageReader reader(path, "ico");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        ASSERT_EQ(image.size(), QSize(32, 32));
        ASSERT_TRUE(image.rect().contains(hotspot));
        // The hotspot lies on the hand's topmost row: nothing of the hand above it.
        EXPECT_EQ(qAlpha(image.pixel(hotspot)), 255);
        for (int y = 0; y < hotspot.y(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

// The tutorial's numbered samples must be told apart: the quick link's pictures, the page
// indicator's pages, the main images' menu tabs and the steps' pictures.
TEST(ProgramFolder, TutorialSamplesOfOneKindDifferFromEachOther)
{
    const struct {
        const char* pattern;
        int first;
        int last;
        int width;  // of the number, with leading zeros
    } kinds[] = {{"\\pic\\%1.jpg", 1, 18, 2},
                 {"\\SKINS\\SKINS3\\page%1.bmp", 0, 20, 0},
                 {"\\SKINS\\SKINS3\\l%1.jpg", 1, 8, 0},
                 {"\\DATA\\tutorial\\step%1.jpg", 1, kTutorialSteps, 0}};
    for (const auto& kind : kinds) {
        std::vector<QImage> images;
        for (int n = kind.first; n <= kind.last; ++n)
            images.push_back(
                QImage(inProgramFolder(QString::fromLatin1(kind.pattern).arg(n, kind.width, 10, QLatin1Char('0')))));
        for (size_t a = 0; a < images.size(); ++a) {
            for (size_t b = a + 1; b < images.size(); ++b)
                EXPECT_TRUE(images[a] != images[b])
                    << kind.pattern << ": " << a + kind.first << " and " << b + kind.first;
        }
    }
}

TEST(ProgramFolder, TutorialSoundsArePcmWavesOfAMomentOnly)
{
    for (const char* stored : {"\\sound\\START.WAV", "\\sound\\button.wav"}) {
        SCOPED_TRACE(stored);
        const QByteArray data = readAll(inProgramFolder(QString::fromLatin1(stored)));
        ASSERT_GE(data.size(), 44);
        EXPECT_TRUE(data.startsWith("RIFF"));
        EXPECT_EQ(le32(data, 4), quint32(data.size() - 8));
        EXPECT_EQ(data.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(le16(data, 20), 1);  // PCM
        EXPECT_EQ(le16(data, 22), 1);  // mono
        const quint32 rate = le32(data, 24);
        EXPECT_EQ(le16(data, 34), 16);
        EXPECT_EQ(data.mid(36, 4), "data");
        const quint32 bytes = le32(data, 40);
        EXPECT_EQ(bytes, quint32(data.size() - 44));
        const double seconds = double(bytes) / 2 / rate;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 1.0);
        qint16 loudest = 0;
        for (int i = 44; i + 1 < data.size(); i += 2)
            loudest = std::max<qint16>(loudest, qAbs(qint16(le16(data, i))));
        EXPECT_GT(loudest, 3000) << "audible";
    }
}

// An Ogg Vorbis file that decodes whole, as the desktop's media framework decodes it, to a few
// seconds of audible sound.
TEST(ProgramFolder, TutorialSongsAreOggVorbisSongsThatDecode)
{
    for (const char* stored : {"\\sound\\1.ogg", "\\sound\\2.ogg", "\\sound\\3.ogg"}) {
        SCOPED_TRACE(stored);
        QByteArray data = readAll(inProgramFolder(QString::fromLatin1(stored)));
        ASSERT_TRUE(data.startsWith("OggS"));
        QBuffer buffer(&data);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        const ov_callbacks callbacks{
            [](void* into, size_t size, size_t count, void* source) -> size_t {
                return size_t(static_cast<QBuffer*>(source)->read(static_cast<char*>(into), qint64(size * count)))
                       / size;
            },
            [](void* source, ogg_int64_t offset, int whence) -> int {
                auto* b = static_cast<QBuffer*>(source);
                const qint64 base = whence == SEEK_CUR ? b->pos() : whence == SEEK_END ? b->size() : 0;
                return b->seek(base + offset) ? 0 : -1;
            },
            nullptr, [](void* source) -> long { return long(static_cast<QBuffer*>(source)->pos()); }};
        OggVorbis_File song;
        ASSERT_EQ(ov_open_callbacks(&buffer, &song, nullptr, 0, callbacks), 0);
        const vorbis_info* info = ov_info(&song, -1);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->rate, 22050);
        const double seconds = ov_time_total(&song, -1);
        EXPECT_GT(seconds, 3.0);
        EXPECT_LT(seconds, 15.0);

        qint64 frames = 0;
        float loudest = 0;
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            const long read = ov_read_float(&song, &pcm, 4096, &section);
            ASSERT_GE(read, 0) << "a hole in the stream";
            if (read == 0)
                break;
            frames += read;
            for (long i = 0; i < read; ++i)
                loudest = std::max(loudest, std::abs(pcm[0][i]));
        }
        ov_clear(&song);
        EXPECT_NEAR(double(frames) / 22050, seconds, 0.01) << "decoded whole";
        EXPECT_GT(loudest, 0.2f) << "audible";
        EXPECT_LE(loudest, 1.0f) << "not clipped past full scale";
    }
}

// Expects every file that an interface names (each value that is a stored path) to be shipped;
// returns how many it names.
int expectNamedFilesShipped(const IniFile& skin)
{
    int named = 0;
    for (const QString& section : skin.readSections()) {
        for (const QString& line : skin.readSectionValues(section)) {
            const QString value = line.section(QLatin1Char('='), 1);
            if (!value.startsWith(QLatin1Char('\\')))
                continue;
            EXPECT_TRUE(QFile::exists(inProgramFolder(value)))
                << "[" << section.toStdString() << "] " << line.toStdString();
            ++named;
        }
    }
    return named;
}

// The shipped tutorial file, read as the tutorial window reads it: in the system's code page with
// CR LF line ends, and every step with its caption, its text and a picture of its own that is
// shipped and decodes.
TEST(ProgramFolder, EveryTutorialStepNamesItsShippedPicture)
{
    const QString path = inProgramFolder(QStringLiteral("\\DATA\\tutorial\\tutorial.ini"));
    const QByteArray bytes = readAll(path);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    const IniFile tutorial(path);
    QStringList named;
    for (int step = 1; step <= kTutorialSteps; ++step) {
        const QString section = QStringLiteral("step%1").arg(step);
        SCOPED_TRACE(section.toStdString());
        EXPECT_TRUE(tutorial.readString(section, "caption", QString()).startsWith(QStringLiteral("简易教程")));
        EXPECT_FALSE(tutorial.readString(section, "show", QString()).isEmpty());
        const QString picture = tutorial.readString(section, "pic", QString());
        ASSERT_TRUE(picture.startsWith(QLatin1Char('\\'))) << picture.toStdString();
        const QImage image(inProgramFolder(picture));
        ASSERT_FALSE(image.isNull()) << picture.toStdString();
        EXPECT_EQ(image.size(), kTutorialPictureArea);
        named.append(picture);
    }
    EXPECT_EQ(named.removeDuplicates(), 0);
}

using TutorialWindowRun = DesignerTest;

// Opened from the designer's help menu over the shipped files, the tutorial window shows each
// step's picture in its picture area, the whole of it.
TEST_F(TutorialWindowRun, TheShippedStepsShowTheirPictures)
{
    folder.copyProgramResources();
    startDesigner();
    for (int step : {1, 7, 20}) {
        SCOPED_TRACE(step);
        IniFile(native(QStringLiteral("\\DATA\\tutorial\\tutorial.ini"))).writeInteger("tutorial", "step", step);
        Form6->N151Click();
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        ASSERT_TRUE(Form49->Image1->visible());
        EXPECT_EQ(Form49->Image1->picture().size(), kTutorialPictureArea);
        EXPECT_EQ(Form49->Image1->size(), QSize(Form49->clientWidth(), kTutorialPictureArea.height()));
        EXPECT_FALSE(saveScreenshot(Form49, QStringLiteral("tutorial_window_step%1").arg(step)).isEmpty());
    }
}

// The album's second interface is a finished interface of a hard-disk album, as the interface
// list expects, and every file it names is shipped.
TEST(ProgramFolder, TheSecondInterfaceIsFinishedAndNamesShippedFiles)
{
    const IniFile skin(inProgramFolder(QStringLiteral("\\SKINS\\SKINS4\\skins4.dat")));
    EXPECT_EQ(skin.readString("sys", "keep", QString()), "true");
    EXPECT_EQ(skin.readInteger("sys", "cdrom", 1), 0);
    EXPECT_GT(expectNamedFilesShipped(skin), 40);
}

// The album wizard's list, read where and as the wizard reads it: every listed sample has a
// preview that fits the wizard's preview place and a finished interface of a hard-disk album
// with main button 1 for the album's name, main image 1 for its pictures and as many sub
// images as "num" puts on a page; every file it names is shipped. Samples with and without the
// album windows' step are offered, and only those with it have the step's prompts.
TEST(ProgramFolder, TheWizardListNamesShippedSamples)
{
    const IniFile list(inProgramFolder(QStringLiteral("\\data\\Guide\\link.ini")));
    QStringList names;
    std::set<int> windowSteps;
    for (int k = 1; k <= 8; ++k) {
        const QString section = QStringLiteral("skins%1").arg(k);
        const QString name = list.readString(section, "name", QString());
        if (name.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        names.append(name);
        EXPECT_TRUE(name.endsWith(QStringLiteral("相册"))) << "read in the system's code page";

        const QImage preview(inProgramFolder(list.readString(section, "pic", QString())));
        ASSERT_FALSE(preview.isNull());
        EXPECT_LE(preview.width(), 356);
        EXPECT_EQ(preview.height(), 180);

        const int about = list.readInteger(section, "about", -1);
        ASSERT_TRUE(about == 0 || about == 1) << about;
        windowSteps.insert(about);
        for (const char* prompt : {"pic1", "pic2"})
            EXPECT_EQ(list.readString(section, QLatin1String(prompt), QString()).isEmpty(), about == 0) << prompt;

        const QString sys = inProgramFolder(list.readString(section, "sys", QString()));
        ASSERT_TRUE(QFileInfo(sys).isFile());
        const IniFile sample(sys);
        EXPECT_EQ(sample.readString("sys", "keep", QString()), "true");
        EXPECT_EQ(sample.readInteger("sys", "cdrom", 1), 0);
        EXPECT_EQ(sample.readString("sbutton1", "visible", QString()), "true");
        EXPECT_EQ(sample.readString("spicture1", "visible", QString()), "true");
        int subImages = 0;
        while (sample.readString(QStringLiteral("picture%1").arg(subImages + 1), "visible", QString()) == "true")
            ++subImages;
        EXPECT_EQ(list.readInteger(section, "num", 0), subImages);
        EXPECT_GT(subImages, 0);
        EXPECT_GT(expectNamedFilesShipped(sample), 20);
        if (about == 1) {
            EXPECT_EQ(sample.readString("aboutforbutton", "visible", QString()), "true");
            EXPECT_EQ(sample.readString("sysforbutton", "visible", QString()), "true");
        }
    }
    EXPECT_GE(names.size(), 2);
    EXPECT_EQ(names.removeDuplicates(), 0) << "the wizard finds a sample by its name";
    EXPECT_EQ(windowSteps, (std::set<int>{0, 1}));
}

// The interfaces of the samples the wizard lists, as stored paths.
QStringList listedSamples()
{
    const IniFile list(inProgramFolder(QStringLiteral("\\data\\Guide\\link.ini")));
    QStringList samples;
    for (int k = 1; k <= 8; ++k) {
        const QString section = QStringLiteral("skins%1").arg(k);
        if (!list.readString(section, "name", QString()).isEmpty())
            samples.append(list.readString(section, "sys", QString()));
    }
    return samples;
}

using WizardSampleRun = DesignerTest;

// Each sample loads in the designer, as the wizard loads it, and plays as the finished album it
// is, without a message: every picture it names is there and decodes. Played, main image 1 is
// pressed at the start and the sub images are shown for its pictures.
TEST_F(WizardSampleRun, EachSampleLoadsInTheDesignerAndPlaysWithoutAMessage)
{
    const QStringList samples = listedSamples();
    ASSERT_FALSE(samples.isEmpty());
    folder.copyProgramResources();
    startDesigner();
    for (const QString& sample : samples) {
        SCOPED_TRACE(sample.toStdString());
        services->clear();
        services->queueMessageBoxAnswer(mb::IdNo);
        services->queueOpenFile(native(sample));
        Form6->N5Click();
        EXPECT_EQ(services->callsOf("messageBox").size(), 1) << "only the question before the load";
        EXPECT_TRUE(services->callsOf("showMessage").isEmpty());
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        EXPECT_FALSE(Form3->Images[1]->picture().isNull()) << "the background";
        EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
        EXPECT_FALSE(Form3->Images[8]->picture().isNull()) << "main image 1";
    }
    for (const QString& sample : samples) {
        SCOPED_TRACE(sample.toStdString());
        destroyForms();
        folder.writeBytes("\\sys.dat", folder.readBytes(sample));
        services->clear();
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        ASSERT_TRUE(Form3->visible());
        Form3->FormActivate();
        EXPECT_TRUE(services->messages().isEmpty()) << services->messages().join('\n').toStdString();
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "我的影集");
        EXPECT_TRUE(Form3->Images[18]->visible()) << "sub image 1";
        EXPECT_FALSE(saveScreenshot(Form3, "wizard_sample_" + QFileInfo(nativePath(sample)).baseName()).isEmpty());
    }
}

// The generator sits beside the program folder in the build tree. A second run must give the same
// bytes as the run that laid out the program folder.
TEST(ProgramFolder, GeneratorWritesTheSameBytesOnEveryRun)
{
    const QString generator = QDir(programDir).filePath(QStringLiteral("../tools/make_resources"));
    ASSERT_TRUE(QFile::exists(generator)) << generator.toStdString();
    QTemporaryDir fresh;
    ASSERT_TRUE(fresh.isValid());
    ASSERT_EQ(QProcess::execute(generator, {fresh.path()}), 0);

    int compared = 0;
    QDirIterator files(fresh.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(fresh.path()).relativeFilePath(path);
        SCOPED_TRACE(relative.toStdString());
        EXPECT_EQ(readAll(path), readAll(QDir(programDir).filePath(relative)));
        ++compared;
    }
    // pictures, file-type icons, cursors, the tutorial's other samples, the wizard's list and samples
    EXPECT_EQ(compared,
              int(pictures().size()) + 4 + 2 + int(kTutorialSampleFiles.size()) + int(kWizardSampleFiles.size()));
}

}  // namespace
