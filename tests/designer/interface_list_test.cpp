/*
 * Tests Form11, the designer's list of six interface files, through the designer fixture. A file
 * is picked by queueing an answer for the open-file dialog and clicking the speed button of a row.
 * The tests check which picks are refused, how a picked name is stored, and what OK (BitBtn1) and
 * leaving (BitBtn2) write to the working design and to the picked files on disk.
 */
#include "designer_fixture.h"

#include "designer/tform11.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "support/screenshot.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using InterfaceList = DesignerTest;

// This is the message the first refused case expects.
const QString kNotInterfaceFile = QStringLiteral("这不是介面文件，请选择正确的介面文件！");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so the before-and-after comparison in the
    // refused-picks loop still holds for it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper, not from the test that called
    // it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void pick(ScopedScriptedServices& services, int row, const QString& path)
{
    // The answer must be queued before the click, because the click opens the dialog that takes
    // it.
    services->queueOpenFile(path);
    Form11->SpeedButtons[row]->click();
}

// A picked file is stored from the base folder; it is set to play mode only when the list is
// confirmed with OK, and only while its row still names it.
TEST_F(InterfaceList, PickedInterfaceFilesAreStoredFromTheBaseFolderAndSetToPlayAtOk)
{
    startDesigner();
    // copy.dat and retyped.dat start with keep=false. After OK only copy.dat reads keep=true, with
    // its [form3] section kept, because row 5 no longer names retyped.dat.
    const QString copy = "[sys]\r\nkeep=false\r\n[form3]\r\ncolor=1\r\n";
    folder.writeText("\\SKINS\\saved.dat", "[sys]\r\nkeep=true\r\n");
    folder.writeText("\\SKINS\\copy.dat", copy);
    folder.writeText("\\SKINS\\retyped.dat", copy);
    Form11->FormActivate();
    pick(services, 1, native("\\SKINS\\saved.dat"));
    pick(services, 4, native("\\SKINS\\copy.dat"));
    pick(services, 5, native("\\SKINS\\retyped.dat"));

    EXPECT_EQ(Form11->Edit1->text(), "\\SKINS\\saved.dat");
    EXPECT_EQ(Form11->Edit4->text(), "\\SKINS\\copy.dat");
    EXPECT_EQ(folder.readText("\\SKINS\\copy.dat"), copy);
    EXPECT_TRUE(services->messages().isEmpty());
    // The first open-file call receives the program folder as its fourth argument.
    EXPECT_EQ(services->callsOf("openFile").value(0).args.value(3), folder.path());

    Form11->showForm();
    EXPECT_FALSE(saveScreenshot(Form11, "interface_list").isEmpty());

    Form11->Edit5->setText("\\SKINS\\other.dat");
    Form11->BitBtn1->click();
    EXPECT_EQ(folder.readText("\\SKINS\\saved.dat"), "[sys]\r\nkeep=true\r\n");
    EXPECT_EQ(folder.readText("\\SKINS\\copy.dat"), "[sys]\r\nkeep=true\r\n[form3]\r\ncolor=1\r\n");
    EXPECT_EQ(folder.readText("\\SKINS\\retyped.dat"), copy);
    EXPECT_FALSE(folder.exists("\\SKINS\\other.dat"));
}

// Leaving the list without OK changes no file, the picked ones included.
TEST_F(InterfaceList, LeavingTheListWithoutOkChangesNoFile)
{
    startDesigner();
    const QString copy = "[sys]\r\nkeep=false\r\n";
    folder.writeText("\\SKINS\\copy.dat", copy);
    Form11->showForm();
    Form11->FormActivate();
    pick(services, 2, native("\\SKINS\\copy.dat"));
    Form11->BitBtn2->click();
    EXPECT_EQ(folder.readText("\\SKINS\\copy.dat"), copy);
    // Leaving with BitBtn2 also leaves the working design unchanged.
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n");

    // Opened again, OK writes the names but marks no file picked before.
    Form11->showForm();
    Form11->BitBtn1->click();
    EXPECT_EQ(folder.readText("\\SKINS\\copy.dat"), copy);
}

// Each refused file is left as it was, and the row keeps its text.
TEST_F(InterfaceList, RefusedPicksChangeNoFile)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("outside.dat");
    startDesigner();
    // These files are refused with four different messages: one with keep=True, one with cdrom=1
    // while the design has none, the design file itself, and a file outside the program folder.
    folder.writeText("\\True.dat", "[sys]\r\nkeep=True\r\n");
    folder.writeText("\\cd.dat", "[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    writeFile(outside, "[sys]\r\nkeep=false\r\n");

    const struct {
        QString path;
        QString message;
    } cases[] = {
        {native("\\True.dat"), kNotInterfaceFile},
        {native("\\cd.dat"), "这不是同一类型的介面文件！"},
        {native("\\sys.dat"), "不能选择正在设计的介面文件（sys.dat），请选择另存的介面文件！"},
        {outside, "介面文件必须在本软件目录内！"},
    };
    Form11->FormActivate();
    Form11->Edit2->setText("\\SKINS\\kept.dat");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray content = readFile(c.path);
        // Clearing before each case makes the message list and the beep count belong to that case
        // alone.
        services->clear();
        pick(services, 2, c.path);
        EXPECT_EQ(services->messages(), QStringList{c.message});
        EXPECT_EQ(services->callsOf("beep").size(), 1);
        EXPECT_EQ(readFile(c.path), content);
        EXPECT_EQ(Form11->Edit2->text(), "\\SKINS\\kept.dat");
    }
}

TEST_F(InterfaceList, CdAlbumStoresWholePaths)
{
    // A design with cdrom=1 sets CdAlbumFlag to 1. A file from outside the program folder is then
    // accepted and stored with its whole path.
    startDesigner("[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    QTemporaryDir disc;
    const QString skin = disc.filePath("skin.dat");
    writeFile(skin, "[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    ASSERT_EQ(shared().CdAlbumFlag, 1);
    Form11->FormActivate();
    pick(services, 3, skin);
    EXPECT_EQ(Form11->Edit3->text(), skin);
}

TEST_F(InterfaceList, OkWritesTheSixNamesAsTheyStandAndCanBeUndone)
{
    // OK replaces the existing skins1 and writes all six keys. A hand-typed row is written as
    // typed, and an empty row becomes an empty value.
    startDesigner("[sys]\r\nkeep=false\r\n[shell]\r\nskins1=\\old.dat\r\n");
    Form3->setEnabled(false);
    Form29->setEnabled(false);
    Form11->showForm();
    Form11->Edit1->setText("\\SKINS\\a.dat");
    Form11->Edit2->setText("typed by hand");
    Form11->BitBtn1->click();

    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n[shell]\r\nskins1=\\SKINS\\a.dat\r\nskins2=typed by hand\r\n"
              "skins3=\r\nskins4=\r\nskins5=\r\nskins6=\r\n");
    // Before writing, OK keeps the previous design in bak.dat, which is why N17 can restore it
    // below.
    EXPECT_EQ(folder.readText("\\bak.dat"), "[sys]\r\nkeep=false\r\n[shell]\r\nskins1=\\old.dat\r\n");
    EXPECT_FALSE(Form11->visible());
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form29->enabled());
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());

    Form6->N17->click();
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[shell]\r\nskins1=\\old.dat\r\n");
}

TEST_F(InterfaceList, ClearThenOkWritesEmptyNamesAndClearThenCloseWritesNothing)
{
    const QString design = "[sys]\r\nkeep=false\r\n[shell]\r\nskins1=\\a.dat\r\n";
    startDesigner(design);
    Form11->Edit1->setText("\\a.dat");
    // Button1 empties the rows, but BitBtn2 writes nothing, so the design keeps skins1=\a.dat
    // until OK follows the second clear.
    Form11->Button1->click();
    Form11->BitBtn2->click();
    EXPECT_EQ(working(), design);

    Form11->Button1->click();
    Form11->BitBtn1->click();
    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n[shell]\r\nskins1=\r\nskins2=\r\nskins3=\r\nskins4=\r\nskins5=\r\nskins6=\r\n");
}

}  // namespace
