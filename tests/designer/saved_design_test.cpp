// A saved design travels whole: "保存介面" carries beside the interface file what the design uses,
// and "载入介面" in another program folder brings it back, while a stranger's saved design brings
// in nothing from outside its own folder.
#include "design/file_copy.h"
#include "designer_fixture.h"

#include "forms/program_environment.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "platform/core/stored_path.h"
#include "support/hostile_files.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

#include <functional>

namespace {

QByteArray png(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

QByteArray get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The regular files below a folder, by their paths relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// A design that uses a file of every kind: the main window's picture, a main image's photo
// (named in another letter case than the disk's), a song, a skin of the interface switch with a
// picture of its own, the attachment, and a page row's photo and linked file.
const QString kDesign = QStringLiteral(
    "[sys]\r\nkeep=false\r\n"
    "[form3]\r\npicture=true\r\npicline=\\pic\\back.png\r\nalign=alnone\r\ntop=20\r\nleft=20\r\n"
    "height=300\r\nwidth=400\r\n"
    "[spicture1]\r\nvisible=true\r\npicture=\\PIC\\Photo1.png\r\n"
    "[music]\r\ncaption=音乐开\r\ncaption2=音乐关\r\n"
    "[song]\r\nhow=1\r\nsong0=\\sound\\song0.mp3\r\n"
    "[shell]\r\nvisible=true\r\nskins1=\\SKINS\\night.dat\r\n"
    "[soft]\r\nvisible=true\r\n");

const QStringList kCarried = {"SKINS/night.dat", "SOFT.dat",       "files/notes.doc", "pic/back.png",
                              "pic/night.png",   "pic/photo1.png", "pic/row1.png",    "sound/song0.mp3"};

class SavedDesign : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        ASSERT_TRUE(elsewhere.isValid() && fresh.isValid() && outside.isValid());
    }

    // The design above in the program folder, each file holding bytes of its own.
    void makeDesign()
    {
        startDesigner(kDesign);
        folder.writeBytes("\\pic\\back.png", png({40, 30}, Qt::blue));
        folder.writeBytes("\\pic\\photo1.png", png({24, 18}, Qt::red));
        folder.writeBytes("\\pic\\row1.png", png({12, 9}, Qt::green));
        folder.writeBytes("\\pic\\night.png", png({8, 8}, Qt::black));
        folder.writeBytes("\\pic\\unused.png", png({4, 4}, Qt::white));
        folder.writeBytes("\\sound\\song0.mp3", "a song");
        folder.writeBytes("\\files\\notes.doc", "notes");
        folder.writeBytes("\\SOFT.dat", "an attachment");
        folder.writeText("\\SKINS\\night.dat",
                         "[sys]\r\nkeep=true\r\n[spicture1]\r\nvisible=true\r\n"
                         "picture=\\pic\\night.png\r\n");
        folder.writeText("\\DATA\\spicture1.ini",
                         "[picture]\r\nfontpic=1\r\nline=1\r\n[picture1]\r\n"
                         "pic1=\\pic\\row1.png\r\nline1=\\files\\notes.doc\r\n");
        folder.writeText("\\DATA\\begin.txt", "shared text");
    }

    // The designer started in another program folder.
    void startDesignerIn(const QString& programFolder)
    {
        destroyForms();
        setProgramEnvironment({programFolder, {}});
        createForms();
        Form1->Timer1->setEnabled(false);
        Form6->FormActivate();
    }

    void save(const QString& target)
    {
        services->queueSaveFile(target);
        Form6->N6->click();
    }

    void load(const QString& picked)
    {
        services->queueMessageBoxAnswer(mb::IdNo);
        services->queueOpenFile(picked);
        Form6->N5->click();
    }

    // The lists the program showed, each as its text and items.
    QStringList lists() const
    {
        QStringList shown;
        for (const ServicesCall& call : services->callsOf("showList"))
            shown.append(call.args.join('\n'));
        return shown;
    }

    QString saved(const QString& name) const { return elsewhere.filePath("album.pages/" + name); }

    QTemporaryDir elsewhere;
    QTemporaryDir fresh;
    QTemporaryDir outside;
};

// Saved anywhere and loaded in a fresh program folder, the design shows the same pictures and
// plays the same song; a file there of the same name with other bytes goes to the trash and says
// so, one with the same bytes stays.
TEST_F(SavedDesign, ItComesBackWholeInAFreshProgramFolder)
{
    makeDesign();
    save(elsewhere.filePath("album.dat"));
    EXPECT_TRUE(lists().isEmpty()) << lists().join('\n').toStdString();
    EXPECT_EQ(filesBelow(saved("files")), kCarried);
    const QJsonObject list = QJsonDocument::fromJson(get(saved("pages.json"))).object();
    EXPECT_EQ(list.value("names").toVariant().toStringList(), (QStringList{"begin.txt", "spicture1.ini"}));
    QStringList files = list.value("files").toVariant().toStringList();
    files.sort();
    EXPECT_EQ(files, kCarried);

    put(fresh.filePath("pic/photo1.png"), "another photo");
    put(fresh.filePath("pic/back.png"), folder.readBytes("\\pic\\back.png"));
    startDesignerIn(fresh.path());
    services->clear();
    load(elsewhere.filePath("album.dat"));

    for (const QString& file : kCarried)
        EXPECT_EQ(get(fresh.filePath(file)), folder.readBytes(file)) << file.toStdString();
    EXPECT_FALSE(QFile::exists(fresh.filePath("pic/unused.png")));
    EXPECT_EQ(get(fresh.filePath("DATA/begin.txt")), "shared text");
    EXPECT_EQ(Form3->Images[1]->picture().size(), QSize(40, 30));
    EXPECT_EQ(Form3->Images[8]->picture().size(), QSize(24, 18));
    const QStringList told = lists();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told.first().contains("回收站") && told.first().contains("pic/photo1.png"))
        << told.first().toStdString();
    EXPECT_EQ(services->callsOf("moveToTrash").size(), 1);
    EXPECT_EQ(services->messages().size(), 1) << "the load's question alone";
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();

    Form15->SpeedButton37->setCaption("音乐开");
    shared().AlbumSongIndex = -1;
    Form3->Timer3->fire();
    const QList<ServicesCall> opened = services->callsOf("media.open");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(nativePath(opened.first().args.value(0))).canonicalFilePath(),
              QFileInfo(fresh.filePath("sound/song0.mp3")).canonicalFilePath());
}

// A stranger's saved design brings in nothing from outside its own folder: a link (to a file or to
// a folder, on the way or in the folder's place), a pipe, a file over its kind's bound and a name
// that climbs out are each left out and named once, and the design loads all the same. Nothing of
// the outside reaches the program folder, so no later save sends it out again.
TEST_F(SavedDesign, AStrangersSavedDesignBringsInNothingFromOutside)
{
    const QByteArray secret = "the user's secret";
    put(outside.filePath("secret.txt"), secret);
    put(outside.filePath("folder/photo.png"), secret);
    put(outside.filePath("pages/pages.json"), R"({"names": ["begin.txt"], "files": []})");
    put(outside.filePath("pages/begin.txt"), secret);
    const QString design = QStringLiteral("[sys]\r\nkeep=true\r\n[form3]\r\ncolor=255\r\n");

    using Make = std::function<void(const QString& pages)>;
    auto listing = [](const QStringList& names, const QStringList& files) {
        QJsonObject json;
        json.insert("names", QJsonArray::fromStringList(names));
        json.insert("files", QJsonArray::fromStringList(files));
        return QJsonDocument(json).toJson();
    };
    const struct {
        const char* what;
        const char* named;  // in the report; empty: nothing is left out
        Make make;
    } cases[] = {
        {"a page linked outside", "sbutton1.ini",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({"sbutton1.ini"}, {}));
             hostile::link(outside.filePath("secret.txt"), pages + "/sbutton1.ini");
         }},
        {"a picture linked outside", "pic/photo.png",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({}, {"pic/photo.png"}));
             hostile::link(outside.filePath("secret.txt"), pages + "/files/pic/photo.png");
         }},
        {"a folder on the way linked outside", "pic/photo.png",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({}, {"pic/photo.png"}));
             QDir().mkpath(pages + "/files");
             hostile::link(outside.filePath("folder"), pages + "/files/pic");
         }},
        {"the whole folder linked outside", "album.pages",
         [&](const QString& pages) { hostile::link(outside.filePath("pages"), pages); }},
        {"the list linked outside", "pages.json",
         [&](const QString& pages) {
             QDir().mkpath(pages);
             hostile::link(outside.filePath("pages/pages.json"), pages + "/pages.json");
         }},
        {"a pipe", "sound/song.mp3",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({}, {"sound/song.mp3"}));
             hostile::pipe(pages + "/files/sound/song.mp3");
         }},
        {"a page over its bound", "sbutton1.ini",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({"sbutton1.ini"}, {}));
             put(pages + "/sbutton1.ini", "[button]\r\n");
             ASSERT_EQ(::truncate(QFile::encodeName(pages + "/sbutton1.ini").constData(), qint64(17) << 20), 0);
         }},
        {"a picture over its bound", "pic/huge.png",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({}, {"pic/huge.png"}));
             put(pages + "/files/pic/huge.png", "");
             ASSERT_EQ(::truncate(QFile::encodeName(pages + "/files/pic/huge.png").constData(), qint64(3) << 29), 0);
         }},
        {"names that climb out", "../secret.txt",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({"../secret.txt"}, {"../secret.txt", "pic/../../../secret.txt"}));
             hostile::link(outside.filePath("secret.txt"), pages + "/secret.txt");
         }},
        {"a link where the file goes in the program folder", "pic/photo.png",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({}, {"pic/photo.png"}));
             put(pages + "/files/pic/photo.png", "replaced");
             hostile::link(outside.filePath("folder"), folder.filePath("pic"));
         }},
        {"the program's own files", "soft3.dat",
         [&](const QString& pages) {
             put(pages + "/pages.json", listing({}, {"soft3.dat", "sys.dat", "bak.pages/pages.json"}));
             for (const char* name : {"soft3.dat", "sys.dat", "bak.pages/pages.json"})
                 put(pages + "/files/" + name, "replaced");
         }},
    };
    startDesigner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(elsewhere.path()).removeRecursively();
        QDir().mkpath(elsewhere.path());
        put(elsewhere.filePath("album.dat"), design.toLatin1());
        c.make(elsewhere.filePath("album.pages"));
        const QMap<QString, QByteArray> outsideBefore = hostile::contentsOf(outside.path());
        services->clear();
        {
            const hostile::PipeWatch watch(elsewhere.filePath("album.pages/files/sound/song.mp3"), 10000);
            load(elsewhere.filePath("album.dat"));
            EXPECT_FALSE(watch.fired()) << "the load waited on the pipe";
        }

        EXPECT_EQ(Form3->color(), 255) << "the design loads all the same";
        const QStringList told = lists();
        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told.first().contains("没有随介面载入") && told.first().contains(QLatin1String(c.named)))
            << told.first().toStdString();
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        for (const auto& [name, bytes] : hostile::contentsOf(folder.path()).asKeyValueRange())
            EXPECT_FALSE(bytes.contains(secret) || bytes == "replaced") << name.toStdString();
        EXPECT_EQ(hostile::contentsOf(outside.path()), outsideBefore);
        EXPECT_NE(folder.readBytes("\\sys.dat"), "replaced");
        if (QFileInfo(folder.filePath("pic")).isSymLink())
            QFile::remove(folder.filePath("pic"));
        folder.writeText("\\sys.dat", "[sys]\r\nkeep=false\r\n");
    }
}

// A design saved before the other files travelled with it, its list naming pages alone, loads
// its pages as it did, and says nothing.
TEST_F(SavedDesign, ADesignSavedWithItsPagesAloneLoadsAsBefore)
{
    startDesigner();
    put(elsewhere.filePath("old.dat"), "[sys]\r\nkeep=true\r\n[form3]\r\ncolor=9\r\n");
    put(elsewhere.filePath("old.pages/pages.json"), R"({"names": ["begin.txt", "sbutton1.ini"]})");
    put(elsewhere.filePath("old.pages/begin.txt"), "shared text");
    put(elsewhere.filePath("old.pages/sbutton1.ini"), "[button]\r\nline=0\r\n");
    folder.writeText("\\DATA\\slabel1.ini", "the design before's");
    load(elsewhere.filePath("old.dat"));
    EXPECT_EQ(Form3->color(), 9);
    EXPECT_EQ(folder.readBytes("\\DATA\\begin.txt"), "shared text");
    EXPECT_EQ(folder.readBytes("\\DATA\\sbutton1.ini"), "[button]\r\nline=0\r\n");
    EXPECT_FALSE(folder.exists("\\DATA\\slabel1.ini"));
    EXPECT_TRUE(lists().isEmpty()) << lists().join('\n').toStdString();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

// What the design names through a link, or what is no file, is left out of the save and named
// once; the rest is saved.
TEST_F(SavedDesign, ASaveLeavesOutAndNamesWhatItCannotCarry)
{
    startDesigner(
        "[sys]\r\nkeep=false\r\n[spicture1]\r\nvisible=true\r\npicture=\\pic\\linked.png\r\n"
        "[sbutton1]\r\nvisible=true\r\npicture=\\pic\\own.png\r\nsound=\\sound\\pipe.wav\r\n");
    put(outside.filePath("secret.png"), "the user's secret");
    hostile::link(outside.filePath("secret.png"), folder.filePath("pic/linked.png"));
    hostile::pipe(folder.filePath("sound/pipe.wav"));
    folder.writeBytes("\\pic\\own.png", png({4, 4}, Qt::red));
    save(elsewhere.filePath("album.dat"));
    EXPECT_EQ(filesBelow(saved("files")), QStringList{"pic/own.png"});
    const QStringList told = lists();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    EXPECT_TRUE(told.first().contains("没有随介面保存") && told.first().contains("pic/linked.png")
                && told.first().contains("sound/pipe.wav"))
        << told.first().toStdString();
    EXPECT_EQ(get(elsewhere.filePath("album.dat")).contains("linked.png"), true) << "the design itself is saved";
}

}  // namespace
