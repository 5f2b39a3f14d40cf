// Pictures whose names are no UTF-8 (GBK bytes as unpacked from a Chinese archive, bytes of no
// encoding, a "\" in a name) are listed, shown, opened, deleted and renamed by the bytes the disk
// holds, through the browser, the manager and the command line.
#include "viewer_tools_fixture.h"

#include "platform/core/desktop_session.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/file_ops.h"
#include "platform/core/folder_files.h"
#include "start/command_line.h"
#include "viewer/tform43.h"

#include <QApplication>
#include <QKeyEvent>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace {

struct NamedPicture {
    QByteArray bytes;  // the name on the disk
    QString shown;     // as the viewer shows it
    QRgb colour;
};

// Sorted as the viewer lists them: by the name shown.
const QList<NamedPicture> kPictures = {
    {QByteArray("a\\b.jpg"), QStringLiteral("a\\b.jpg"), qRgb(250, 250, 0)},
    {QByteArray("plain.jpg"), QStringLiteral("plain.jpg"), qRgb(0, 0, 250)},
    {QByteArray("x\xff\xff.jpg"), QStringLiteral("x\uFFFD\uFFFD.jpg"), qRgb(250, 0, 250)},        // no encoding at all
    {QByteArray("\xe7\x85\xa7\xe7\x89\x87.jpg"), QStringLiteral("照片.jpg"), qRgb(0, 250, 0)},    // UTF-8
    {QByteArray("\xd5\xd5\xc6\xac\xb6\xfe.jpg"), QStringLiteral("照片二.jpg"), qRgb(250, 0, 0)},  // GBK
};

class NameEncodingsTest : public ViewerToolsTest {
protected:
    void SetUp() override
    {
        ViewerToolsTest::SetUp();
        // folderBytes is the pictures folder in the file system's encoding. Every raw call below
        // appends a '/' and a name's bytes to it, so no picture name ever passes through QString
        // on its way to the disk.
        folderBytes = QFile::encodeName(folder.filePath("pics"));
        // Each name gets a 32x24 picture filled with its own colour, so a shown picture can be
        // traced back to its file by colour alone.
        for (const NamedPicture& p : kPictures)
            writeNamed(p.bytes, pictureFileBytes("jpg", filled(p.colour, 32, 24)));
    }

    // The temporary folders' own removal reads names lossily and would leave these behind.
    void TearDown() override
    {
        // Unlinks by the exact bytes readdir returned. The name with invalid bytes is only shown
        // with replacement characters, so a text round trip could not name it.
        for (const QByteArray& name : namesOnDisk())
            ::unlink((folderBytes + '/' + name).constData());
        // The trash is listed as text, and each path is turned back into bytes with fileNameBytes
        // before unlinking.
        for (const QString& name : regularFileNamesIn(services->trashFolder()))
            ::unlink(fileNameBytes(services->trashFolder() + u'/' + name).constData());
        // The base teardown runs only after both folders have been emptied here.
        ViewerToolsTest::TearDown();
    }

    // Creates the folder on first use; mkdir failing because it already exists is ignored. The
    // file is written through POSIX calls under the raw name, and a failed open or short write is
    // a fatal failure of this helper.
    void writeNamed(const QByteArray& name, const QByteArray& bytes) const
    {
        ::mkdir(folderBytes.constData(), 0755);
        // O_TRUNC lets a name be written again with new contents.
        const int fd = ::open((folderBytes + '/' + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(fd);
    }

    // The names in the folder, as the disk holds them.
    QList<QByteArray> namesOnDisk() const
    {
        QList<QByteArray> names;
        DIR* dir = ::opendir(folderBytes.constData());
        // When opendir fails, dir is null and the condition yields nullptr at once, so a missing
        // folder gives an empty list.
        while (const dirent* entry = dir ? ::readdir(dir) : nullptr) {
            // Skips every entry that starts with '.', which covers "." and "..".
            if (entry->d_name[0] != '.')
                names.append(entry->d_name);
        }
        if (dir)
            ::closedir(dir);
        // The list is sorted bytewise so that comparisons with expected lists do not depend on
        // readdir's order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The raw path reaches readFileBytes through fileNameText's text form, which is the path the
    // viewer itself would use.
    QByteArray bytesOf(const QByteArray& name) const { return readFileBytes(fileNameText(folderBytes + '/' + name)); }

    // The viewer started as the desktop starts it: the picture's path in its own bytes.
    void startWith(const QByteArray& name)
    {
        // path is non-const because argv needs writable char pointers. It lives until this call
        // ends, so argv stays valid while commandLineArguments reads it.
        QByteArray path = folderBytes + '/' + name;
        char program[] = "morphalux";
        char* argv[] = {program, path.data()};
        // Passes the first value that commandLineArguments yields from this two-entry argv, just
        // as a desktop launch would.
        startViewer(commandLineArguments(2, argv).value(0));
    }

    static bool shows(const QImage& image, QRgb colour)
    {
        if (image.isNull())
            return false;
        // Compares only the centre pixel, with a tolerance under 24 per channel. For example, a
        // centre of (238, 4, 3) matches red (250, 0, 0), since the differences are 12, 4 and 3.
        const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
        return qAbs(qRed(c) - qRed(colour)) < 24 && qAbs(qGreen(c) - qGreen(colour)) < 24
               && qAbs(qBlue(c) - qBlue(colour)) < 24;
    }
    static QImage browserPicture() { return Form27->Image1->picture().image(); }
    static QStringList listed()
    {
        QStringList shown;
        for (int i = 0; i < Form27->FileListBox1->count(); ++i)
            shown.append(Form27->FileListBox1->item(i)->text());
        return shown;
    }
    // Follows kPictures' order, which is the viewer's order by shown name.
    static QStringList expectedShown()
    {
        QStringList shown;
        for (const NamedPicture& p : kPictures)
            shown.append(p.shown);
        return shown;
    }

    QByteArray folderBytes;
};

TEST_F(NameEncodingsTest, TheBrowserListsStartsOnAndStepsThroughEveryName)
{
    // Each name given on the command line names its file.
    for (const NamedPicture& p : kPictures) {
        QByteArray path = folderBytes + '/' + p.bytes;
        char program[] = "morphalux";
        char* argv[] = {program, path.data()};
        // An empty line means the command line found the file. The hex of the bytes identifies a
        // failing name without printing it as text.
        EXPECT_EQ(missingPictureLine(commandLineArguments(2, argv)), QString()) << p.bytes.toHex().toStdString();
    }

    // Starting on the last picture makes the steps wrap around. With five pictures, step 1 lands
    // on (4+1)%5 = 0, and step 5 returns to 4.
    const int first = 4;
    startWith(kPictures[first].bytes);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
    EXPECT_TRUE(services->callsOf("showNote").isEmpty());
    EXPECT_EQ(listed(), expectedShown());
    EXPECT_EQ(shared().ViewerIndex, first);
    EXPECT_TRUE(shows(browserPicture(), kPictures[first].colour));
    for (int step = 1; step <= kPictures.size(); ++step) {
        Form27->N1Click();
        Form27->WaitForPictures();
        const int at = (first + step) % int(kPictures.size());
        EXPECT_EQ(shared().ViewerIndex, at);
        EXPECT_TRUE(shows(browserPicture(), kPictures[at].colour)) << at;
    }
    // After a full loop the browser is back at index 4, so one step back must show index 3.
    Form27->N2Click();
    Form27->WaitForPictures();
    EXPECT_TRUE(shows(browserPicture(), kPictures[first - 1].colour));
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

TEST_F(NameEncodingsTest, TheManagerShowsEveryNameReadablyAndOpensEach)
{
    startWith(kPictures[0].bytes);
    openManager();
    EXPECT_EQ(visibleCaptions(), expectedShown());
    // Manager slots count from 1, so slot s holds kPictures[s-1], and index s-1 is what the
    // browser must land on after a double click.
    for (int slot = 1; slot <= kPictures.size(); ++slot) {
        SCOPED_TRACE(slot);
        const NamedPicture& p = kPictures[slot - 1];
        EXPECT_TRUE(shows(Form42->Images[slot]->picture().image(), p.colour)) << "its thumbnail";
        Form42->ImageClick(slot);
        EXPECT_EQ(Form42->Label13->caption(), visibleCaptions()[slot - 1]);
        Form42->ImageDblClick(slot);
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        EXPECT_EQ(shared().ViewerIndex, slot - 1);
        EXPECT_TRUE(shows(browserPicture(), p.colour));
    }
}

TEST_F(NameEncodingsTest, DeletingAPictureMovesThatVeryFileToTheTrash)
{
    startWith(kPictures[0].bytes);
    // left mirrors the expected disk contents and loses one name per deletion.
    QList<QByteArray> left = namesOnDisk();
    // From the browser, the picture shown; the next one is shown in its place.
    for (int i = 0; i + 1 < kPictures.size(); ++i) {
        const NamedPicture& p = kPictures[i];
        SCOPED_TRACE(p.bytes.toHex().toStdString());
        // The contents are captured before deleting, because the file is found in the trash by its
        // bytes; its name there is not known.
        const QByteArray bytes = bytesOf(p.bytes);
        services->queueMessageBoxAnswer(mb::IdYes);
        Form27->N30Click();
        Form27->WaitForPictures();
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        left.removeOne(p.bytes);
        EXPECT_EQ(namesOnDisk(), left);
        const auto asked = services->callsOf("messageBox");
        // The confirmation must quote the shown name, including the replacement characters for the
        // bytes of no encoding.
        EXPECT_TRUE(asked.last().args[0].contains(QStringLiteral("“%1”").arg(p.shown)));
        EXPECT_TRUE(shows(browserPicture(), kPictures[i + 1].colour));
        // The trash holds the picture's bytes, to be brought back.
        bool kept = false;
        for (const QString& name : regularFileNamesIn(services->trashFolder()))
            kept = kept || readFileBytes(services->trashFolder() + u'/' + name) == bytes;
        EXPECT_TRUE(kept);
    }
    // From the manager, the one previewed.
    openManager();
    services->queueMessageBoxAnswer(mb::IdYes);
    Form42->XP_Button6Click();
    EXPECT_TRUE(namesOnDisk().isEmpty());
}

TEST_F(NameEncodingsTest, RenamingTakesTheFileByItsBytes)
{
    startWith(kPictures[0].bytes);
    openManager();
    // One by one in the manager: the name of no encoding and the GBK one.
    for (const int slot : {3, 5}) {
        SCOPED_TRACE(slot);
        const NamedPicture& p = kPictures[slot - 1];
        const QByteArray bytes = bytesOf(p.bytes);
        Form42->ImageClick(slot);
        Form42->Label13DblClick();
        const QString newName = QStringLiteral("新%1.jpg").arg(slot);
        Form42->Edit3->setText(newName);
        // Return sent to Edit3 commits the name typed there after Label13's double click opened
        // it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(Form42->Edit3, &press);
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        EXPECT_FALSE(namesOnDisk().contains(p.bytes));
        // Reading the file under the new name's UTF-8 bytes and finding the old contents shows
        // that this very file was moved.
        EXPECT_EQ(bytesOf(newName.toUtf8()), bytes);
        EXPECT_EQ(Form42->Labels[slot]->caption(), newName);
        EXPECT_EQ(Form27->FileListBox1->item(slot - 1)->text(), newName);
    }

    // All at once: the batch rename.
    for (const NamedPicture& p : kPictures)
        writeNamed(p.bytes + ".bmp", pictureFileBytes("bmp", filled(p.colour, 8, 8)));
    // With Edit2 set to "x", FormActivate makes the manager list the new .bmp files, so the list
    // must hold all ten.
    Form42->Edit2->setText("x");
    Form42->FormActivate();
    const int count = Form27->FileListBox1->count();
    ASSERT_EQ(count, 2 * kPictures.size());
    Form42->XP_Button3Click();
    Form43->Edit1->setText("Pic");
    Form43->Edit2->setText("1");
    Form43->XP_Button1Click();
    // Fires the timer until the run stops, giving up after count+1 ticks.
    for (int tick = 0; tick <= count && Form43->Timer1->enabled(); ++tick)
        Form43->Timer1->fire();
    EXPECT_TRUE(services->callsOf("showMessage").isEmpty());
    QList<QByteArray> expected;
    for (int i = 1; i <= count; ++i)
        expected.append(QStringLiteral("Pic%1").arg(i).toUtf8());
    QList<QByteArray> stems;
    for (const QByteArray& name : namesOnDisk())
        stems.append(name.left(name.lastIndexOf('.')));
    std::sort(stems.begin(), stems.end(),
              [](const QByteArray& a, const QByteArray& b) { return a.mid(3).toInt() < b.mid(3).toInt(); });
    // Pic1 to Pic10 each appearing once means no file was lost or overwritten.
    EXPECT_EQ(stems, expected) << "every file renamed, none lost";
}

}  // namespace
