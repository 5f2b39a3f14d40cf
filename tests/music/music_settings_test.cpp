// The music settings window in design mode: the music switch and folder, its close, and the
// file association, both as the window asks for it and as the desktop's files record it.
#include "music_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/file_association.h"
#include "support/desktop_entry_reading.h"
#include "support/hostile_files.h"
#include "support/screenshot.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using MusicSettings = MusicTest;

TEST_F(MusicSettings, OkStoresTheMusicSwitchAndFolderAndCloses)
{
    startDesigner({"a.mp3"});
    Form37->ShowFromDesigner();
    Form37->XP_Button2Click();
    EXPECT_TRUE(Form37->isHidden());
    EXPECT_EQ(SettingsKey().flag(settingsvalue::Song2), true);
    EXPECT_EQ(SettingsKey().text(settingsvalue::Song), musicFolder());

    Form37->ShowFromDesigner();
    Form37->XP_CheckBox1->setChecked(false);
    Form37->XP_Button2Click();
    EXPECT_EQ(SettingsKey().flag(settingsvalue::Song2), false);
    EXPECT_EQ(SettingsKey().text(settingsvalue::Song), "none");
}

TEST_F(MusicSettings, ClosingByTheFrameStoresNothing)
{
    startDesigner({"a.mp3"});
    Form37->ShowFromDesigner();
    Form37->closeForm();
    EXPECT_FALSE(SettingsKey().exists(settingsvalue::Song2));
    EXPECT_FALSE(SettingsKey().exists(settingsvalue::Song));
}

TEST_F(MusicSettings, TheMusicSwitchEnablesTheThreeLists)
{
    startDesigner({});
    for (bool on : {false, true}) {
        Form37->XP_CheckBox1->setChecked(on);
        EXPECT_EQ(Form37->DriveComboBox1->isEnabled(), on);
        EXPECT_EQ(Form37->DirectoryListBox1->isEnabled(), on);
        EXPECT_EQ(Form37->FileListBox1->isEnabled(), on);
    }
}

TEST_F(MusicSettings, TheFolderListChoosesThePlaylist)
{
    startDesigner({"b.MP3", "a.wav", "c.mid", "notes.txt", "d.mp4"});
    EXPECT_EQ(Form37->FileListBox1->fileNames(), (QStringList{"a.wav", "b.MP3", "c.mid"}));
}

// Closing stops the song played from the window and gives the designer its windows back, the
// docked designer parked where it is stored.
TEST_F(MusicSettings, ClosingStopsTheSongAndGivesTheDesignerItsWindowsBack)
{
    startDesigner({"a.mp3"});
    Form3->show();
    Form6->show();
    Form6->setTop(-5);
    Form37->ShowFromDesigner();
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form15->isEnabled());
    EXPECT_TRUE(Form6->isHidden());
    Form37->XP_Button1Click();
    Form37->FileListBox1->setCurrentRow(0);
    Form37->FileListBox1DblClick();
    Form37->Timer1->setEnabled(true);
    Form46->show();

    Form37->closeForm();
    EXPECT_EQ(calls("media.close"), QStringList{song("a.mp3")});
    EXPECT_FALSE(Form37->Timer1->enabled());
    EXPECT_TRUE(Form46->isHidden());
    EXPECT_TRUE(Form37->Label2->isHidden());
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible()) << "the palette comes back with the main window";
    for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
        EXPECT_TRUE(window->isEnabled()) << qPrintable(window->objectName());
}

TEST_F(MusicSettings, TheAssociationWritesTheFourKindsAndTellsTheResult)
{
    startDesigner({});
    Form37->ShowFromDesigner();
    Form37->XP_Button1Click();
    EXPECT_EQ(Form37->Label2->caption(), "文件关联已设置！");
    EXPECT_TRUE(Form37->Label2->visible());
    const QList<ServicesCall> rows = services->callsOf("registerFileAssociation");
    ASSERT_EQ(rows.size(), 4);
    const QStringList kinds = {"bmp", "jpg", "ptt", "pst"};
    for (int i = 0; i < 4; ++i) {
        const QString kind = kinds[i];
        EXPECT_EQ(rows[i].args,
                  (QStringList{"." + kind, "Varifex." + kind, kind.toUpper() + "图像文件",
                               folder.filePath("Data/pic/" + kind + ".ico"), QCoreApplication::applicationFilePath()}));
    }

    // Asked again, the program offers the openers from before back; a No writes the kinds again,
    // and a desktop that refuses the third kind keeps the first two, the fourth is not tried.
    services->clear();
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueAssociationResult(true);
    services->queueAssociationResult(true);
    services->queueAssociationResult(false);
    Form37->XP_Button1Click();
    EXPECT_EQ(services->messages(), QStringList{"本软件已是这些图像文件的打开程序。\n是否恢复关联之前的打开程序？"});
    EXPECT_TRUE(services->callsOf("restoreFileAssociations").isEmpty());
    EXPECT_EQ(Form37->Label2->caption(), "文件关联出现问题！");
    EXPECT_EQ(services->callsOf("registerFileAssociation").size(), 3);
    EXPECT_TRUE(services->callsOf("beep").isEmpty());
}

TEST_F(MusicSettings, TheOpenersFromBeforeTheAssociationAreGivenBackOnAYes)
{
    startDesigner({});
    Form37->ShowFromDesigner();
    Form37->XP_Button1Click();
    services->clear();
    services->queueMessageBoxAnswer(mb::IdYes);
    Form37->XP_Button1Click();
    EXPECT_EQ(services->callsOf("restoreFileAssociations").size(), 1);
    EXPECT_TRUE(services->callsOf("registerFileAssociation").isEmpty());
    EXPECT_EQ(Form37->Label2->caption(), "已恢复原来的打开程序！");
    EXPECT_TRUE(Form37->Label2->visible());

    // Given back, the button makes the association again without a question.
    services->clear();
    Form37->XP_Button1Click();
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(services->callsOf("registerFileAssociation").size(), 4);
    EXPECT_EQ(Form37->Label2->caption(), "文件关联已设置！");
}

// The music settings as they open, as a person sees them: every caption shows.
TEST_F(MusicSettings, EveryCaptionOfTheWindowShows)
{
    folder.copyProgramResources();
    startDesigner({"一路上有你.mp3", "second song.wav"});
    Form37->XP_Button1Click();
    const QImage shot = takeScreenshot(Form37, "music_settings");
    EXPECT_TRUE(captionsNotShown(shot, Form37).isEmpty()) << captionsNotShown(shot, Form37).join(", ").toStdString();
}

// The desktop's record of the association, written into private XDG folders.
class DesktopAssociation : public ::testing::Test {
protected:
    FileAssociation row(const char* kind, const QString& program = "/opt/morphalux/morphalux") const
    {
        const QString k = QLatin1String(kind);
        return {"." + k, "Varifex." + k, k.toUpper() + "图像文件", icon.isEmpty() ? QString() : icon, program};
    }
    QString read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QTemporaryDir data;
    QTemporaryDir config;
    XdgFolders folders{data.path(), config.path()};
    QString icon;
};

TEST_F(DesktopAssociation, KnownTypesGetTheProgramAsOpenerAndNewTypesAPackageOfTheirOwn)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    icon = data.filePath("pic/ptt.ico");
    ASSERT_TRUE(QDir().mkpath(data.filePath("pic")));
    ASSERT_TRUE(picture.save(icon, "ICO"));
    ASSERT_TRUE(picture.save(data.filePath("pic/mainicon.png"), "PNG"));
    // A list the user already has keeps its own lines.
    QFile list(config.filePath("mimeapps.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(
        "[Default Applications]\ntext/plain=editor.desktop\n\n[Added Associations]\nimage/jpeg=other.desktop;\n");
    list.close();

    for (const char* kind : {"bmp", "jpg", "ptt", "pst"})
        ASSERT_TRUE(writeFileAssociation(row(kind), folders)) << kind;
    // Once more: nothing doubles.
    ASSERT_TRUE(writeFileAssociation(row("jpg"), folders));

    EXPECT_EQ(associationMimeType(row("jpg")), "image/jpeg");
    EXPECT_EQ(associationMimeType(row("ptt")), "image/x-varifex-ptt");
    // The user's entry has a name of its own, so the package's viewer entry stays in sight, and
    // opens every kind that one does, with the program's icon.
    EXPECT_FALSE(QFile::exists(data.filePath("applications/morphalux-viewer.desktop")));
    const QString entry = read(data.filePath("applications/morphalux-opener.desktop"));
    EXPECT_EQ(desktopentry::value(entry, "Exec"), "/opt/morphalux/morphalux %f");
    EXPECT_EQ(desktopentry::value(entry, "MimeType"),
              "image/jpeg;image/png;image/gif;image/bmp;image/vnd.microsoft.icon;image/webp;image/tiff;"
              "image/svg+xml;image/heif;image/avif;image/jxl;image/jp2;image/jpx;image/x-tga;"
              "image/x-portable-anymap;image/x-portable-bitmap;image/x-portable-graymap;"
              "image/x-portable-pixmap;image/x-xpixmap;image/x-xbitmap;image/x-icns;image/vnd.wap.wbmp;"
              "video/x-mng;image/x-varifex-ptt;image/x-varifex-pst;");
    EXPECT_EQ(desktopentry::value(entry, "Icon"), data.filePath("pic/mainicon.png"));
    EXPECT_EQ(desktopentry::value(entry, "Name"), "Morphalux Picture Viewer");
    EXPECT_EQ(desktopentry::value(entry, "NoDisplay"), "true");

    const QString package = read(data.filePath("mime/packages/morphalux-image-x-varifex-ptt.xml"));
    EXPECT_TRUE(package.contains("<mime-type type=\"image/x-varifex-ptt\">")) << qPrintable(package);
    EXPECT_TRUE(package.contains("<comment>PTT图像文件</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.ptt\"/>"));
    EXPECT_TRUE(package.contains("<icon name=\"image-x-varifex-ptt\"/>"));
    EXPECT_FALSE(QImage(data.filePath("icons/hicolor/48x48/mimetypes/image-x-varifex-ptt.png")).isNull());
    EXPECT_FALSE(QFile::exists(data.filePath("mime/packages/morphalux-image-jpeg.xml")))
        << "a type the desktop knows keeps its own description";

    EXPECT_EQ(read(config.filePath("mimeapps.list")),
              "[Default Applications]\n"
              "text/plain=editor.desktop\n"
              "image/bmp=morphalux-opener.desktop\n"
              "image/jpeg=morphalux-opener.desktop\n"
              "image/x-varifex-ptt=morphalux-opener.desktop\n"
              "image/x-varifex-pst=morphalux-opener.desktop\n"
              "\n"
              "[Added Associations]\n"
              "image/jpeg=morphalux-opener.desktop;other.desktop;\n"
              "image/bmp=morphalux-opener.desktop;\n"
              "image/x-varifex-ptt=morphalux-opener.desktop;\n"
              "image/x-varifex-pst=morphalux-opener.desktop;\n");
}

// The program's path is quoted only where the desktop entry's rules need it: launchers that read
// no quotes then still find a plain path.
TEST_F(DesktopAssociation, TheProgramsPathIsQuotedOnlyWhereItNeedsIt)
{
    const QString entryPath = data.filePath("applications/morphalux-opener.desktop");
    const struct {
        QString program;
        QString exec;
    } cases[] = {
        {"/usr/lib/morphalux/morphalux", "Exec=/usr/lib/morphalux/morphalux %f"},
        {"/home/u/my $pics/\"x\"/morphalux", "Exec=\"/home/u/my \\\\$pics/\\\\\"x\\\\\"/morphalux\" %f"},
        // A line break gives no key of its own, a "%" no field code.
        {"/home/u/50%\n[x]\nExec=evil/morphalux", "Exec=\"/home/u/50%%\\n[x]\\nExec=evil/morphalux\" %f"},
        {"/home/u/100%/morphalux", "Exec=/home/u/100%%/morphalux %f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        ASSERT_TRUE(writeFileAssociation(row("bmp", c.program), folders));
        const QStringList lines = read(entryPath).split('\n');
        EXPECT_EQ(lines.filter(QRegularExpression("^Exec=")), QStringList{c.exec});
        EXPECT_EQ(lines.filter(QRegularExpression("^\\[")), QStringList{"[Desktop Entry]"});
        EXPECT_EQ(desktopentry::execArguments(desktopentry::value(read(entryPath), "Exec"), {"%f=/p/x.bmp"}),
                  (QStringList{c.program, "/p/x.bmp"}));
    }
}

// After the association, xdg-open opens a picture with the program in a session of no desktop it
// knows (openbox, i3), where it runs the Exec's first word as it stands.
TEST_F(DesktopAssociation, XdgOpenInASessionWithoutADesktopOpensTheProgram)
{
    for (const char* tool : {"xdg-open", "file"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
    }
    QTemporaryDir tools;
    const QString mark = tools.filePath("opened");
    const auto tool = [&](const QString& name, const QByteArray& script) {
        QFile file(tools.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        QFile::setPermissions(file.fileName(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    // The program records what it was given; the ways xdg-open goes on to when the association
    // fails open nothing.
    tool("morphalux", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$MORPHALUX_OPENED_MARK\"\n");
    for (const char* fallback : {"run-mailcap", "mimeopen"})
        tool(fallback, "#!/bin/sh\nexit 1\n");
    for (const char* kind : {"bmp", "jpg", "ptt", "pst"})
        ASSERT_TRUE(writeFileAssociation(row(kind, tools.filePath("morphalux")), folders));

    QTemporaryDir pictures;
    for (const char* name : {"x.jpg", "x.bmp"}) {
        SCOPED_TRACE(name);
        QFile::remove(mark);
        const QString picture = pictures.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(picture));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* desktop : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                    "GNOME_DESKTOP_SESSION_ID", "XDG_SESSION_DESKTOP", "MATE_DESKTOP_SESSION_ID"})
            environment.remove(desktop);
        environment.insert("DISPLAY", environment.value("DISPLAY", ":0"));
        environment.insert("XDG_DATA_HOME", data.path());
        environment.insert("XDG_CONFIG_HOME", config.path());
        environment.insert("BROWSER", "true");
        environment.insert("PATH", tools.path() + ":" + environment.value("PATH"));
        environment.insert("MORPHALUX_OPENED_MARK", mark);
        QProcess open;
        open.setProcessEnvironment(environment);
        open.start("xdg-open", {picture});
        ASSERT_TRUE(open.waitForFinished(20000));
        EXPECT_EQ(open.exitCode(), 0) << open.readAllStandardError().toStdString();
        EXPECT_EQ(read(mark), picture + "\n");
    }
}

// A list of openers that cannot be read, a pipe or a device, is neither waited on nor replaced:
// the association fails and leaves it as it is.
TEST_F(DesktopAssociation, AListOfOpenersThatCannotBeReadIsLeftAsItIs)
{
    const QString listPath = config.filePath("mimeapps.list");
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a link to /dev/zero");
        QFile::remove(listPath);
        if (pipe)
            hostile::pipe(listPath);
        else
            hostile::link("/dev/zero", listPath);
        bool associated = true;
        bool restored = true;
        ASSERT_TRUE(hostile::finishesWithin(
            5000,
            [&] {
                associated = writeFileAssociation(row("jpg"), folders);
                restored = restoreFileAssociations(folders);
            },
            [&] {
                if (pipe)
                    hostile::wakeReaders(listPath);
            }));
        EXPECT_FALSE(associated);
        EXPECT_FALSE(restored);
        EXPECT_EQ(QFileInfo(listPath).isSymLink(), !pipe);
        EXPECT_FALSE(QFileInfo(listPath).isFile());
    }
}

// The openers the user had before are kept when the association first replaces them, and given
// back: each type the program still opens gets its opener from before, a type whose default the
// user chose since keeps it, and the program leaves the lists of openers.
TEST_F(DesktopAssociation, TheOpenersFromBeforeAreKeptAndGivenBack)
{
    const QString listPath = config.filePath("mimeapps.list");
    QFile list(listPath);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    const QByteArray before =
        "[Default Applications]\nimage/jpeg=eog.desktop\ntext/plain=editor.desktop\n\n"
        "[Added Associations]\nimage/jpeg=other.desktop;\n";
    list.write(before);
    list.close();
    EXPECT_FALSE(restoreFileAssociations(folders)) << "nothing was kept yet";

    ASSERT_TRUE(writeFileAssociation(row("bmp"), folders));
    ASSERT_TRUE(writeFileAssociation(row("jpg"), folders));
    ASSERT_TRUE(writeFileAssociation(row("jpg"), folders));
    EXPECT_TRUE(holdsFileAssociations({row("bmp"), row("jpg")}, folders));
    EXPECT_FALSE(holdsFileAssociations({row("bmp"), row("jpg"), row("ptt")}, folders));

    // The user makes another program the opener of bitmaps.
    QString text = read(listPath);
    text.replace("image/bmp=morphalux-opener.desktop\n\n", "image/bmp=gimp.desktop\n\n");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write(text.toUtf8());
    list.close();
    EXPECT_FALSE(holdsFileAssociations({row("bmp"), row("jpg")}, folders));

    ASSERT_TRUE(restoreFileAssociations(folders));
    EXPECT_EQ(read(listPath),
              "[Default Applications]\n"
              "image/jpeg=eog.desktop\n"
              "text/plain=editor.desktop\n"
              "image/bmp=gimp.desktop\n"
              "\n"
              "[Added Associations]\n"
              "image/jpeg=other.desktop;\n");
    EXPECT_FALSE(QFile::exists(data.filePath("applications/morphalux-opener.desktop")));
    EXPECT_FALSE(holdsFileAssociations({row("jpg")}, folders));
    EXPECT_FALSE(restoreFileAssociations(folders)) << "given back once";
}

// An opener the user chose after an association is the one the next association keeps, and so the
// one given back; the package's own viewer entry as a default counts as the program's.
TEST_F(DesktopAssociation, TheOpenersFromBeforeAreThoseTheUserChoseLast)
{
    const QString listPath = config.filePath("mimeapps.list");
    const auto setDefault = [&](const QString& mimeType, const QString& opener) {
        // The first line of the type is its default.
        QString text = read(listPath);
        const QRegularExpressionMatch line = QRegularExpression("^" + QRegularExpression::escape(mimeType) + "=.*$",
                                                                QRegularExpression::MultilineOption)
                                                 .match(text);
        ASSERT_TRUE(line.hasMatch());
        text.replace(line.capturedStart(), line.capturedLength(), mimeType + "=" + opener);
        QFile list(listPath);
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(text.toUtf8());
    };
    QFile list(listPath);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("[Default Applications]\nimage/jpeg=eog.desktop\nimage/bmp=eog.desktop\n");
    list.close();

    ASSERT_TRUE(writeFileAssociation(row("jpg"), folders));
    ASSERT_TRUE(writeFileAssociation(row("bmp"), folders));
    setDefault("image/jpeg", "gimp.desktop");
    setDefault("image/bmp", "morphalux-viewer.desktop");
    ASSERT_TRUE(writeFileAssociation(row("jpg"), folders));
    ASSERT_TRUE(writeFileAssociation(row("bmp"), folders));
    ASSERT_TRUE(restoreFileAssociations(folders));
    EXPECT_EQ(read(listPath), "[Default Applications]\nimage/jpeg=gimp.desktop\nimage/bmp=eog.desktop\n");
}

// The entry an earlier association wrote under the package entry's own name hid that entry: the
// next association, or the giving back, takes it away; an entry of that name the user wrote stays.
TEST_F(DesktopAssociation, TheEntryThatHidThePackagesEntryGoes)
{
    const QString former = data.filePath("applications/morphalux-viewer.desktop");
    const struct {
        QByteArray text;
        bool stays;
    } cases[] = {
        {"[Desktop Entry]\nType=Application\nName=Morphalux\nName[zh_CN]=图像浏览器\nExec=\"/opt/m/morphalux\" %f\n"
         "Terminal=false\nNoDisplay=true\nMimeType=image/jpeg;\n",
         false},
        {"[Desktop Entry]\nType=Application\nName=My viewer\nExec=morphalux --mine %f\n", true},
    };
    for (const bool restoring : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text.toStdString() + (restoring ? " given back" : " associated"));
            if (restoring) {
                ASSERT_TRUE(writeFileAssociation(row("jpg"), folders));
            }
            ASSERT_TRUE(QDir().mkpath(data.filePath("applications")));
            QFile file(former);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.text);
            file.close();
            if (restoring)
                EXPECT_TRUE(restoreFileAssociations(folders));
            else
                EXPECT_TRUE(writeFileAssociation(row("jpg"), folders));
            EXPECT_EQ(QFile::exists(former), c.stays);
        }
    }
}

TEST_F(DesktopAssociation, AFolderThatCannotBeWrittenFailsTheAssociation)
{
    QFile blocker(data.filePath("applications"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(writeFileAssociation(row("bmp"), folders));
}

}  // namespace
