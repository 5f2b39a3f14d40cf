#include "design/file_copy.h"
#include "designer_fixture.h"

#include "designer/tform36.h"
#include "designer/tform49.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "model/interface_mode.h"
#include "platform/handler_guard.h"
#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>
#include <optional>

namespace {

using NewAndRun = DesignerTest;

const QString kDesign = QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncolor=255\r\n");

// The program the designer starts again on its program folder. The test's folder holds no
// program, as an installed program's user folder does not, so it is the command that started this
// instance.
QString ownExecutable()
{
    return QCoreApplication::applicationFilePath();
}

// The page files, text pages and shared text directly in the data folder, which New clears.
const QStringList kPages = {"\\data\\sbutton1.ini", "\\data\\1b100001.txt", "\\data\\begin.txt", "\\data\\Notes.TXT",
                            "\\data\\slabel2.INI"};

// The data folder as a design leaves it: its pages, other files beside them, and the tools,
// tutorial and wizard files in its subfolders. Each file holds its own name.
void fillDataFolder(const ProgramFolder& folder)
{
    for (const QString& name : kPages
                                   + QStringList{"\\data\\pic.jpg", "\\data\\readme.text", "\\data\\TOOLS\\tool.ini",
                                                 "\\data\\tutorial\\tutorial.ini", "\\data\\Guide\\link.ini"})
        folder.writeText(name, name);
}

void expectPages(const ProgramFolder& folder, bool there)
{
    for (const QString& page : kPages) {
        EXPECT_EQ(folder.exists(page), there) << page.toStdString();
        if (there) {
            EXPECT_EQ(folder.readText(page), page);
        }
    }
}

const QString kNewQuestion = QStringLiteral(
    "此操作会使你丢失现有的介面，\n\r建议您先保存介面再进行此操作！\n\r您是否保存当前介面？");
const QString kNewQuestionClearing = QStringLiteral(
    "此操作会使你丢失现有的介面，\n\r连接设置文件和文本页也将一并删除，\n\r建议您先保存介面再进行此操作！\n\r您是否保存当前介面？");
const QString kNewInterface = QStringLiteral("[sys]\r\nkeep=false\r\n");

TEST_F(NewAndRun, NewOpensTheDialogOverDisabledWindows)
{
    startDesigner(kDesign);
    Form6->showForm();
    Form6->N23->click();
    EXPECT_TRUE(Form36->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    for (Form* window : std::initializer_list<Form*>{Form3, Form14, Form15, Form29})
        EXPECT_FALSE(window->enabled());
    EXPECT_TRUE(Form36->RadioButton2->checked());
    EXPECT_TRUE(Form36->CheckBox1->checked());
    EXPECT_FALSE(saveScreenshot(Form36, "new_interface").isEmpty());

    Form6->setTop(-5);
    Form36->BitBtn2->click();
    EXPECT_FALSE(Form36->visible());
    EXPECT_TRUE(Form6->visible());
    EXPECT_EQ(Form6->top(), -63);
    for (Form* window : std::initializer_list<Form*>{Form3, Form14, Form15, Form29})
        EXPECT_TRUE(window->enabled());
}

TEST_F(NewAndRun, NewWithoutSavingWritesTheEmptyTemplateForBothAlbumTypesAndRestarts)
{
    for (bool hardDisk : {true, false}) {
        SCOPED_TRACE(hardDisk);
        startDesigner(kDesign);
        fillDataFolder(folder);
        Form36->CheckBox1->setChecked(false);
        (hardDisk ? Form36->Image1 : Form36->Image2)->click();
        EXPECT_EQ(Form36->RadioButton1->checked(), hardDisk);
        services->queueMessageBoxAnswer(mb::IdNo);
        Form36->BitBtn1->click();

        EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n");
        EXPECT_EQ(services->messages().value(0), kNewQuestion);
        ASSERT_EQ(startsOfProgram(), 1);
        EXPECT_EQ(services->callsOf("startProgram").value(0).args.mid(0, 2),
                  (QStringList{ownExecutable(), folder.path()}));
        EXPECT_EQ(startupWindowCloses, 1);
        EXPECT_TRUE(folder.exists("\\data\\begin.txt"));
        TearDown();
        services->clear();
        startupWindowCloses = 0;
    }
}

TEST_F(NewAndRun, NewWithClearingDeletesTheLinkFilesDirectlyInTheDataFolderThenRestarts)
{
    startDesigner(kDesign);
    fillDataFolder(folder);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->BitBtn1->click();

    EXPECT_EQ(services->messages().value(0), kNewQuestionClearing);
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n");
    EXPECT_TRUE(Form6->Timer4->enabled());
    for (Form* window : std::initializer_list<Form*>{Form3, Form6, Form7, Form13, Form14, Form15, Form29})
        EXPECT_FALSE(window->enabled());
    EXPECT_EQ(shared().ClearFileCount, 5);
    EXPECT_EQ(startsOfProgram(), 0);

    for (int tick = 0; tick < 5; ++tick)
        Form6->Timer4->fire();
    EXPECT_EQ(startsOfProgram(), 0);
    Form6->Timer4->fire();
    EXPECT_EQ(startsOfProgram(), 1);
    EXPECT_EQ(startupWindowCloses, 1);
    EXPECT_FALSE(Form6->Timer4->enabled());

    for (const char* gone : {"\\data\\sbutton1.ini", "\\data\\1b100001.txt", "\\data\\begin.txt", "\\data\\Notes.TXT",
                             "\\data\\slabel2.INI"})
        EXPECT_FALSE(folder.exists(gone)) << gone;
    for (const char* kept : {"\\data\\pic.jpg", "\\data\\readme.text", "\\data\\TOOLS\\tool.ini",
                             "\\data\\tutorial\\tutorial.ini", "\\data\\Guide\\link.ini"})
        EXPECT_TRUE(folder.exists(kept)) << kept;
}

TEST_F(NewAndRun, ClearingAnEmptyDataFolderRestartsAtTheFirstTick)
{
    startDesigner(kDesign);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->BitBtn1->click();
    Form6->Timer4->fire();
    EXPECT_EQ(startsOfProgram(), 1);
}

// New with its clearing keeps what it deletes with the undo copy. The designer started again
// offers undo, which brings back the design and every page; the pages made for the new interface
// since are kept for redo, which makes the new interface again with them. Only the start that
// New asked for offers the undo.
TEST_F(NewAndRun, UndoAfterNewBringsBackTheDesignAndItsPages)
{
    startDesigner(kDesign);
    fillDataFolder(folder);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->BitBtn1->click();
    while (Form6->Timer4->enabled())
        Form6->Timer4->fire();
    expectPages(folder, false);
    ASSERT_EQ(startsOfProgram(), 1);

    restartDesigner();
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    folder.writeText("\\data\\sbutton1.ini", "made for the new interface");
    folder.writeText("\\data\\sbutton2.ini", "made for the new interface");

    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(Form3->color(), 255);
    expectPages(folder, true);
    EXPECT_FALSE(folder.exists("\\data\\sbutton2.ini"));
    EXPECT_EQ(folder.readText("\\data\\pic.jpg"), "\\data\\pic.jpg");

    Form6->N18->click();
    EXPECT_EQ(working(), kNewInterface);
    EXPECT_EQ(folder.readText("\\data\\sbutton1.ini"), "made for the new interface");
    EXPECT_EQ(folder.readText("\\data\\sbutton2.ini"), "made for the new interface");
    EXPECT_FALSE(folder.exists("\\data\\begin.txt"));

    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    expectPages(folder, true);
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();

    restartDesigner();
    EXPECT_FALSE(Form6->N17->isEnabled());
}

// Whatever New is answered, nothing is lost: answered so that it goes on (without saving, saved
// to a new file, saved over a file) it starts the program again, whose undo brings back the
// design and its pages; answered so that it does not (Cancel, the save cancelled or its
// overwrite declined) it changes nothing and the dialog stays open.
TEST_F(NewAndRun, NewAnsweredEachWayLosesNothing)
{
    const struct {
        const char* name;
        QList<int> answers;
        std::optional<QString> savedAs;
        bool clearing;
        bool goesOn;
    } cases[] = {
        {"no", {mb::IdNo}, std::nullopt, true, true},
        {"saved to a new file", {mb::IdYes}, "\\new.dat", true, true},
        {"saved over a file", {mb::IdYes, mb::IdYes}, "\\old.dat", false, true},
        {"save cancelled", {mb::IdYes}, std::nullopt, true, false},
        {"overwrite declined", {mb::IdYes, mb::IdNo}, "\\old.dat", true, false},
        {"cancel", {mb::IdCancel}, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(native("\\new.dat"));
        folder.writeText("\\old.dat", "old");
        startDesigner(kDesign);
        fillDataFolder(folder);
        Form6->N23->click();
        Form36->CheckBox1->setChecked(c.clearing);
        for (int answer : c.answers)
            services->queueMessageBoxAnswer(answer);
        if (c.answers.first() == mb::IdYes)
            services->queueSaveFile(c.savedAs ? std::optional(native(*c.savedAs)) : std::nullopt);
        Form36->BitBtn1->click();
        while (Form6->Timer4->enabled())
            Form6->Timer4->fire();

        const bool saved = c.goesOn && c.savedAs;
        if (saved) {
            EXPECT_EQ(folder.readText(*c.savedAs), "[sys]\r\nkeep=true\r\n[form3]\r\ncolor=255\r\n");
        } else {
            EXPECT_EQ(folder.readText("\\old.dat"), "old");
        }
        if (c.goesOn) {
            EXPECT_EQ(working(), kNewInterface);
            expectPages(folder, !c.clearing);
            ASSERT_EQ(startsOfProgram(), 1);
            restartDesigner();
            ASSERT_TRUE(Form6->N17->isEnabled());
            Form6->N17->click();
        } else {
            EXPECT_TRUE(Form36->visible());
            EXPECT_EQ(startsOfProgram(), 0);
            EXPECT_FALSE(folder.exists("\\bak.dat"));
        }
        EXPECT_EQ(working(), kDesign);
        expectPages(folder, true);
        EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        TearDown();
        services->clear();
        startupWindowCloses = 0;
        QFile::remove(native("\\bak.dat"));
    }
}

// Saved over an existing file, New restarts at once with the saved interface, not the template.
// Saved over an existing file, the design is safe there and New goes on as answered No: the new
// interface is written and the program starts again into it; with clearing, after the data
// folder is cleared.
TEST_F(NewAndRun, NewSavedOverAnExistingFileWritesTheNewInterfaceAndRestarts)
{
    startDesigner(kDesign);
    for (const bool clearing : {false, true}) {
        SCOPED_TRACE(clearing);
        folder.writeText("\\sys.dat", kDesign);
        folder.writeText("\\old.dat", "old");
        fillDataFolder(folder);
        Form36->CheckBox1->setChecked(clearing);
        services->queueMessageBoxAnswer(mb::IdYes);
        services->queueSaveFile(native("\\old.dat"));
        services->queueMessageBoxAnswer(mb::IdYes);
        const int starts = startsOfProgram();
        Form36->BitBtn1->click();

        EXPECT_EQ(folder.readText("\\old.dat"), "[sys]\r\nkeep=true\r\n[form3]\r\ncolor=255\r\n");
        EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n");
        if (clearing) {
            EXPECT_EQ(startsOfProgram(), starts);
            while (Form6->Timer4->enabled())
                Form6->Timer4->fire();
            EXPECT_FALSE(folder.exists("\\data\\begin.txt"));
        }
        EXPECT_EQ(startsOfProgram(), starts + 1);
    }
}

TEST_F(NewAndRun, CancelledNewChangesNothingButTheDesignMode)
{
    startDesigner("[sys]\r\n[form3]\r\ncolor=255\r\n");
    fillDataFolder(folder);
    services->queueMessageBoxAnswer(mb::IdCancel);
    Form36->BitBtn1->click();
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[form3]\r\ncolor=255\r\n");
    EXPECT_FALSE(Form6->Timer4->enabled());
    EXPECT_EQ(startsOfProgram(), 0);
    EXPECT_TRUE(folder.exists("\\data\\begin.txt"));
}

TEST_F(NewAndRun, NewThatRestartsAtOnceMovesTheTutorialToItsSecondStep)
{
    folder.writeText("\\DATA\\tutorial\\tutorial.ini", "");
    startDesigner(kDesign);
    Form49->showForm();
    shared().TutorialStep = 1;
    Form36->CheckBox1->setChecked(false);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->BitBtn1->click();
    EXPECT_EQ(shared().TutorialStep, 2);
    EXPECT_EQ(IniFile(native("\\DATA\\tutorial\\tutorial.ini")).readInteger("tutorial", "step", 0), 2);
}

// Without its folder the tutorial file cannot be written; the program restarts all the same,
// once.
TEST_F(NewAndRun, TutorialFileThatCannotBeWrittenDoesNotStopTheRestart)
{
    startDesigner(kDesign);
    Form49->showForm();
    shared().TutorialStep = 1;
    Form36->CheckBox1->setChecked(false);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->BitBtn1->click();
    EXPECT_EQ(startsOfProgram(), 1);
    EXPECT_EQ(startupWindowCloses, 1);
}

// A newcomer's road: the design is saved, New clears it, one more change lets the undo copy of
// New go, and the saved file is loaded: the design comes back with every page byte for byte.
// The pages the undo copy could no longer bring back went to the trash, not into nothing.
TEST_F(NewAndRun, ASavedDesignComesBackWithItsPagesAfterNewAndAChange)
{
    startDesigner(kDesign);
    fillDataFolder(folder);
    // A text page in the system's code page, as the designer writes them.
    const QByteArray textPage("\xce\xd2\xb5\xc4\xd5\xd5\xc6\xac\r\n", 10);
    folder.writeBytes("\\data\\1b100001.txt", textPage);
    services->queueSaveFile(native("\\album.dat"));
    Form6->N6->click();

    services->queueMessageBoxAnswer(mb::IdNo);
    Form36->BitBtn1->click();
    while (Form6->Timer4->enabled())
        Form6->Timer4->fire();
    restartDesigner();
    folder.writeText("\\data\\sbutton1.ini", "made for the new interface");
    runGuarded([] { TakeUndoCopy(); });
    folder.writeText("\\sys.dat", "[sys]\r\nkeep=false\r\n[form3]\r\ncolor=7\r\n");
    EXPECT_FALSE(folder.exists("\\bak.pages"));
    const QDir trash(services->trashFolder());
    ASSERT_EQ(services->callsOf("moveToTrash").size(), 1);
    const QString trashed = trash.filePath(trash.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0));
    EXPECT_EQ(QFile(trashed + "/1b100001.txt").size(), textPage.size());

    auto expectSavedPages = [&] {
        EXPECT_EQ(folder.readBytes("\\data\\1b100001.txt"), textPage);
        for (const QString& page : kPages) {
            if (page != "\\data\\1b100001.txt") {
                EXPECT_EQ(folder.readText(page), page);
            }
        }
    };
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueOpenFile(native("\\album.dat"));
    Form6->N5->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(Form3->color(), 255);
    expectSavedPages();
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();

    // The load can be undone with the pages it replaced, and redone.
    Form6->N17->click();
    EXPECT_EQ(folder.readText("\\data\\sbutton1.ini"), "made for the new interface");
    EXPECT_FALSE(folder.exists("\\data\\begin.txt"));
    Form6->N18->click();
    expectSavedPages();
}

// An interface file saved before its pages travelled with it loads alone: the data folder keeps
// its pages. A save over a file replaces the pages saved with it; a folder of that name that the
// program did not make goes to the trash.
TEST_F(NewAndRun, AFileWithoutSavedPagesLoadsAloneAndASaveReplacesOnlyItsOwnPages)
{
    startDesigner(kDesign);
    fillDataFolder(folder);
    folder.writeText("\\old.dat", "[sys]\r\nkeep=true\r\n[form3]\r\ncolor=9\r\n");
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueOpenFile(native("\\old.dat"));
    Form6->N5->click();
    EXPECT_EQ(Form3->color(), 9);
    expectPages(folder, true);

    folder.writeText("\\old.pages\\mine.txt", "the user's own");
    services->queueSaveFile(native("\\old.dat"));
    services->queueMessageBoxAnswer(mb::IdYes);
    Form6->N6->click();
    EXPECT_EQ(services->callsOf("moveToTrash").size(), 1);
    EXPECT_FALSE(folder.exists("\\old.pages\\mine.txt"));
    EXPECT_EQ(folder.readText("\\old.pages\\begin.txt"), "\\data\\begin.txt");

    QFile::remove(native("\\data\\begin.txt"));
    services->queueSaveFile(native("\\old.dat"));
    services->queueMessageBoxAnswer(mb::IdYes);
    Form6->N6->click();
    EXPECT_EQ(services->callsOf("moveToTrash").size(), 1);
    EXPECT_FALSE(folder.exists("\\old.pages\\begin.txt"));
    EXPECT_EQ(folder.readText("\\old.pages\\sbutton1.ini"), "\\data\\sbutton1.ini");
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

// Undo and Redo survive a preview run: the designer that comes back after the played preview
// offers what it offered before "运行", and each brings back what it would have.
TEST_F(NewAndRun, UndoAndRedoSurviveAPreviewRun)
{
    const QString changed = QStringLiteral("[sys]\r\nkeep=false\r\n[form3]\r\ncolor=7\r\n");
    // The preview instance plays the design and, closed, hands it back to the designer.
    auto previewAndBack = [this](const std::function<void()>& whilePlaying) {
        Form6->N25->click();
        ASSERT_EQ(startupWindowCloses, 1);
        destroyForms();
        start();
        Form1->FormActivate();
        Form1->Timer1->fire();
        ASSERT_TRUE(playsInterface(openedIni(shared().StartupSysIni)));
        whilePlaying();
        Form::CloseAction action = Form::CloseFree;
        Form1->FormClose(action);
        restartDesigner();
        startupWindowCloses = 0;
    };
    startDesigner(kDesign);
    runGuarded([] { TakeUndoCopy(); });
    folder.writeText("\\sys.dat", changed);
    previewAndBack([] {});
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(Form3->color(), 255);

    previewAndBack([] {});
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_TRUE(Form6->N18->isEnabled());
    Form6->N18->click();
    EXPECT_EQ(Form3->color(), 7);
    EXPECT_TRUE(working().contains("color=7"));

    // An undo copy changed behind the preview takes nothing of it.
    previewAndBack([this] { folder.writeText("\\bak.dat", "[sys]\r\nkeep=false\r\n"); });
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
}

TEST_F(NewAndRun, RunMarksTheDesignForAPreviewAndStartsIt)
{
    startDesigner(kDesign);
    Form6->move(120, -5);
    Form6->N25->click();

    EXPECT_EQ(
        working(),
        "[sys]\r\nkeep=true\r\ntryrun=true\r\nnewtryrun=false\r\n[form3]\r\ncolor=255\r\n[form6]\r\ntop=-65\r\nleft=120\r\n");
    ASSERT_EQ(startsOfProgram(), 1);
    EXPECT_EQ(services->callsOf("startProgram").value(0).args.value(0), ownExecutable());
    EXPECT_EQ(startupWindowCloses, 1);
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

// With no new instance to play it, the design stays in the designer.
TEST_F(NewAndRun, RunThatCannotStartTheProgramKeepsTheDesigner)
{
    startDesigner(kDesign);
    Form6->move(120, 80);
    services->queueStartProgramResult(false);
    Form6->N25->click();

    EXPECT_EQ(
        working(),
        "[sys]\r\nkeep=false\r\ntryrun=false\r\nnewtryrun=false\r\n[form3]\r\ncolor=255\r\n[form6]\r\ntop=80\r\nleft=120\r\n");
    EXPECT_EQ(startupWindowCloses, 0);
    EXPECT_EQ(services->messages().size(), 1);
}

}  // namespace
