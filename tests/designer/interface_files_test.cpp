#include "design/file_copy.h"
#include "designer_fixture.h"

#include "designer/tform32.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "model/element_catalogue.h"
#include "platform/handler_guard.h"

#include <QDir>

namespace {

using InterfaceFiles = DesignerTest;

const QString kNotInterfaceFile = QStringLiteral("这不是介面文件，请选择正确的介面文件！");

// A small design: the main window's place and colour, and one main button.
const QString kDesign = QStringLiteral(
    "[sys]\r\nkeep=false\r\n"
    "[form3]\r\nalign=alnone\r\ntop=40\r\nleft=30\r\nheight=300\r\nwidth=400\r\ncolor=255\r\n"
    "[sbutton1]\r\nvisible=true\r\ncaption=Home\r\ntop=10\r\nleft=20\r\nheight=30\r\nwidth=80\r\n");

QString withKeep(QString design, const QString& keep)
{
    return design.replace(QStringLiteral("keep=false"), QStringLiteral("keep=") + keep);
}

void loadFromMenu(ScopedScriptedServices& services, const QString& picked)
{
    services->queueMessageBoxAnswer(mb::IdNo);
    services->queueOpenFile(picked);
    Form6->N5->click();
}

TEST_F(InterfaceFiles, SavedFileIsTheDesignInPlayModeAndTheWorkingFileStaysInDesignMode)
{
    startDesigner(kDesign);
    services->queueSaveFile(native("\\album.dat"));
    Form6->N6->click();

    EXPECT_EQ(folder.readText("\\album.dat"), withKeep(kDesign, "true"));
    EXPECT_EQ(working(), kDesign);
    const ServicesCall dialog = services->callsOf("saveFile").value(0);
    EXPECT_EQ(dialog.args.value(1), "介面文件(*.dat)|*.dat");
    EXPECT_EQ(dialog.args.value(3), folder.path());
    EXPECT_EQ(dialog.args.value(5), "dat");
}

TEST_F(InterfaceFiles, SaveOverAnExistingFileAsksFirst)
{
    startDesigner(kDesign);
    folder.writeText("\\album.dat", "old");
    for (int answer : {mb::IdNo, mb::IdCancel}) {
        services->queueSaveFile(native("\\album.dat"));
        services->queueMessageBoxAnswer(answer);
        Form6->N6->click();
        EXPECT_EQ(folder.readText("\\album.dat"), "old");
    }
    services->queueSaveFile(native("\\album.dat"));
    services->queueMessageBoxAnswer(mb::IdYes);
    Form6->N6->click();
    EXPECT_EQ(folder.readText("\\album.dat"), withKeep(kDesign, "true"));
    EXPECT_EQ(services->messages().value(0), "当前文件存在，是否复盖当前文件？");
    EXPECT_EQ(working(), kDesign);
}

// Saved over the working file or the undo copy, the design would come back as a played album
// (after the next undo, or the next start, no designer shows); saved over "soft3.dat", no album
// could be finished any more. Such a place is refused and the dialog asks again.
TEST_F(InterfaceFiles, SaveOntoTheProgramsOwnFilesIsRefusedAndAskedAgain)
{
    startDesigner(kDesign);
    runGuarded([] { TakeUndoCopy(); });
    const QString changed = QString(kDesign).replace("color=255", "color=65280");
    folder.writeText("\\sys.dat", changed);
    folder.writeText("\\soft3.dat", "player");
    // The refusal names the file as the desktop does, as it exists (BAK.DAT is bak.dat).
    const struct {
        QString place;
        QString named;
    } cases[] = {{"\\sys.dat", "/sys.dat"},
                 {"\\BAK.DAT", "/bak.dat"},
                 {"\\soft3.dat", "/soft3.dat"},
                 {"\\bak.pages\\new.dat", "/bak.pages/new.dat"}};
    ASSERT_TRUE(QDir().mkpath(native("\\bak.pages")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.toStdString());
        services->clear();
        services->queueSaveFile(native(c.place));
        services->queueSaveFile(native("\\album.dat"));
        Form6->N6->click();

        EXPECT_EQ(services->callsOf("saveFile").size(), 2);
        EXPECT_EQ(services->messages().value(0),
                  "“" + folder.path() + c.named + "”是本软件自己的文件，不能被覆盖，请换一个文件名！");
        EXPECT_TRUE(services->errors().isEmpty());
        EXPECT_EQ(folder.readText("\\album.dat"), withKeep(changed, "true"));
    }
    EXPECT_EQ(working(), changed);
    EXPECT_EQ(folder.readText("\\bak.dat"), kDesign);
    EXPECT_EQ(folder.readText("\\soft3.dat"), "player");

    // The undo copy still holds the design before the change.
    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
}

TEST_F(InterfaceFiles, CancelledSaveLeavesTheWorkingFileInDesignMode)
{
    startDesigner("[sys]\r\n[form3]\r\ncolor=1\r\n");
    Form6->N6->click();
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[form3]\r\ncolor=1\r\n");
}

TEST_F(InterfaceFiles, SaveThenLoadBringsBackTheSameDesign)
{
    startDesigner(kDesign);
    services->queueSaveFile(native("\\album.dat"));
    Form6->N6->click();

    // The design changes, and the loaded file replaces the change.
    folder.writeText("\\sys.dat",
                     "[sys]\r\nkeep=false\r\n[sbutton1]\r\nvisible=false\r\n[slabel1]\r\nvisible=true\r\n");
    Form3->SpeedButtons[1]->hide();
    Form3->Labels[21]->show();
    loadFromMenu(services, native("\\album.dat"));

    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText("\\album.dat"), withKeep(kDesign, "true"));
    SpeedButton* home = Form3->SpeedButtons[1];
    EXPECT_TRUE(home->visible());
    EXPECT_EQ(home->caption(), "Home");
    EXPECT_EQ(home->geometry(), QRect(20, 10, 80, 30));
    EXPECT_FALSE(Form3->Labels[21]->visible());
    EXPECT_EQ(Form3->color(), 255);
    EXPECT_EQ(QSize(Form3->width(), Form3->height()), QSize(400, 300));
    EXPECT_EQ(shared().CanvasIni->fileName(), folder.path() + "\\sys.dat");
    EXPECT_EQ(Form1->Edit1->text(), folder.path());
    EXPECT_EQ(Form1->Edit2->text(), "\\sys.dat");
}

TEST_F(InterfaceFiles, LoadShowsTheMainWindowWithItsTools)
{
    startDesigner();
    folder.writeText("\\other.dat", kDesign);
    Form15->showForm();
    Form14->showForm();
    Form6->ToolBar4->show();
    Form6->N34->setItemVisible(false);
    Form6->N114->setItemVisible(true);
    Form6->Label1->setCaption("4");
    loadFromMenu(services, native("\\other.dat"));

    EXPECT_TRUE(Form3->visible());
    EXPECT_TRUE(Form7->visible());
    EXPECT_FALSE(Form13->visible());
    EXPECT_FALSE(Form14->visible());
    EXPECT_FALSE(Form15->visible());
    EXPECT_TRUE(Form6->ToolBar1->visible());
    for (ToolBar* bar : {Form6->ToolBar2, Form6->ToolBar3, Form6->ToolBar4, Form6->ToolBar5})
        EXPECT_FALSE(bar->visible());
    for (MenuItem* group : {Form6->N34, Form6->N35, Form6->N37})
        EXPECT_TRUE(group->itemVisible());
    EXPECT_FALSE(Form6->N114->itemVisible());
    EXPECT_FALSE(Form6->N120->itemVisible());
    EXPECT_EQ(Form6->Label1->caption(), "2");
    EXPECT_TRUE(Form3->Button11->caption().isEmpty());
}

TEST_F(InterfaceFiles, LoadRefusesFilesThatAreNoInterfaceFiles)
{
    const QStringList refused = {"[sys]\r\nkeep=True\r\n", "[sys]\r\nkeep=1\r\n", "[sys]\r\nkeep=TRUE\r\n",
                                 "[form3]\r\ncolor=1\r\n", ""};
    startDesigner(kDesign);
    for (const QString& content : refused) {
        SCOPED_TRACE(content.toStdString());
        folder.writeText("\\other.dat", content);
        services->clear();
        loadFromMenu(services, native("\\other.dat"));
        EXPECT_EQ(services->messages().value(1), kNotInterfaceFile);
        EXPECT_EQ(services->callsOf("beep").size(), 2);
        EXPECT_EQ(working(), kDesign);
        EXPECT_EQ(folder.readText("\\other.dat"), content);
        EXPECT_EQ(shared().CanvasIni->fileName(), folder.path() + "\\sys.dat");
    }
}

// Answered Yes, the load saves the design and then goes on with the load. A save that does not
// happen (the save dialog cancelled, the overwrite declined) loads nothing: the design it would
// have kept is still the working one.
TEST_F(InterfaceFiles, LoadAnsweredYesSavesThenLoads)
{
    startDesigner(kDesign);
    const QString other = "[sys]\r\nkeep=false\r\n[form3]\r\ncolor=9\r\n";
    folder.writeText("\\other.dat", withKeep(other, "true"));
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueSaveFile(native("\\album.dat"));
    services->queueOpenFile(native("\\other.dat"));
    Form6->N5->click();

    EXPECT_EQ(services->messages().value(0),
              "载入新介面时当前介面将删除，\n\r建议您先保存介面再进行此操作！\n\r您是否保存介面呢？");
    EXPECT_EQ(folder.readText("\\album.dat"), withKeep(kDesign, "true"));
    EXPECT_EQ(services->callsOf("openFile").size(), 1);
    EXPECT_EQ(working(), other);
    EXPECT_EQ(Form3->color(), 9);

    services->clear();
    folder.writeText("\\sys.dat", kDesign);
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueSaveFile(std::nullopt);
    Form6->N5->click();
    services->queueMessageBoxAnswer(mb::IdYes);
    services->queueSaveFile(native("\\album.dat"));
    services->queueMessageBoxAnswer(mb::IdNo);
    Form6->N5->click();
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
    EXPECT_EQ(working(), kDesign);

    services->queueMessageBoxAnswer(mb::IdCancel);
    Form6->N5->click();
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
}

// The working file picked in the load dialog is detected; the design stays as it was.
TEST_F(InterfaceFiles, LoadingTheWorkingFileOntoItselfChangesNothing)
{
    startDesigner(kDesign);
    Form3->SpeedButtons[1]->show();
    loadFromMenu(services, native("\\sys.dat"));
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
}

TEST_F(InterfaceFiles, LoadedPlayedFileBecomesTheWorkingFileInDesignMode)
{
    startDesigner(kDesign);
    folder.writeText("\\played.dat", withKeep(kDesign, "true"));
    loadFromMenu(services, native("\\played.dat"));

    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText("\\played.dat"), withKeep(kDesign, "true"));
}

TEST_F(InterfaceFiles, LoadingACdAlbumEmptiesTheBaseFolder)
{
    startDesigner();
    folder.writeText("\\cd.dat", "[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    loadFromMenu(services, native("\\cd.dat"));
    EXPECT_EQ(shared().CdAlbumFlag, 1);
    EXPECT_TRUE(Form1->Edit1->text().isEmpty());
    EXPECT_EQ(Form1->Edit2->text(), folder.path() + "\\sys.dat");
    EXPECT_EQ(shared().CanvasIni->fileName(), folder.path() + "\\sys.dat");
}

TEST_F(InterfaceFiles, WizardLoadsItsSampleWithoutAsking)
{
    startDesigner();
    folder.writeText("\\SKINS\\sample.dat", withKeep(kDesign, "true"));
    Form32->Label9->setCaption(native("\\SKINS\\sample.dat"));
    Form32->showForm();
    Form6->N5->click();

    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->callsOf("openFile").isEmpty());
    EXPECT_EQ(working(), kDesign);
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_EQ(Form1->Edit1->text(), folder.path());
}

// Undo gives back the undo copy and keeps the undone lines; redo puts those lines back, each
// ended by CR LF, and makes the restored state the undo copy.
TEST_F(InterfaceFiles, UndoAndRedoExchangeTheWorkingFileAndTheUndoCopy)
{
    startDesigner(kDesign);
    runGuarded([] { TakeUndoCopy(); });
    const QByteArray before = folder.readBytes("\\sys.dat");
    const QString changed = "[sys]\nkeep=false\n[form3]\nalign=alnone\ncolor=65280\n[sbutton1]\nvisible=false";
    folder.writeText("\\sys.dat", changed);
    Form3->SpeedButtons[1]->hide();

    Form6->N17->click();
    EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
    EXPECT_EQ(folder.readBytes("\\bak.dat"), before);
    EXPECT_EQ(Form6->Memo3->lines(), changed.split('\n'));
    EXPECT_FALSE(Form6->N17->isEnabled());
    EXPECT_TRUE(Form6->N18->isEnabled());
    EXPECT_EQ(Form3->color(), 255);
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());

    Form6->N18->click();
    EXPECT_EQ(folder.readText("\\sys.dat"), QString(changed).replace("\n", "\r\n") + "\r\n");
    EXPECT_EQ(folder.readBytes("\\bak.dat"), before);
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    EXPECT_EQ(Form3->color(), 65280);
    EXPECT_FALSE(Form3->SpeedButtons[1]->visible());

    // Undo is available again and goes back once more.
    Form6->N17->click();
    EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
}

// A design that neither places nor sizes its main window shows it at the size a start with it
// gives, whichever design was shown before.
TEST_F(InterfaceFiles, TheCanvasSizeFollowsTheDesignAppliedAgain)
{
    startDesigner();
    const QSize built = Form3->size();
    folder.writeText("\\other.dat", withKeep(kDesign, "true"));
    loadFromMenu(services, native("\\other.dat"));
    ASSERT_EQ(Form3->size(), QSize(400, 300));
    Form6->N17->click();
    EXPECT_EQ(Form3->size(), built);
    Form6->N18->click();
    EXPECT_EQ(Form3->size(), QSize(400, 300));
    Form6->N17->click();
    EXPECT_EQ(Form3->size(), built);
}

TEST_F(InterfaceFiles, UndoShowsTheWindowBeingDesignedAgainAndRedoDoesNot)
{
    startDesigner(kDesign);
    runGuarded([] { TakeUndoCopy(); });
    Form3->showForm();
    Form15->showForm();
    Form6->N17->click();
    EXPECT_TRUE(Form15->visible());
    EXPECT_EQ(shared().UndoShownWindow, 0);

    Form6->N18->click();
    EXPECT_FALSE(Form15->visible());
}

// A load takes the undo copy of the design it replaces and ends the redo an undo before it left:
// undo brings the replaced design back, redo the loaded one, and no older text is ever written
// over the loaded interface.
TEST_F(InterfaceFiles, ALoadCanBeUndoneAndRedone)
{
    startDesigner(kDesign);
    runGuarded([] { TakeUndoCopy(); });
    folder.writeText("\\sys.dat", "[sys]\r\nkeep=false\r\n[form3]\r\ncolor=7\r\n");
    Form6->N17->click();
    ASSERT_TRUE(Form6->N18->isEnabled());
    const QByteArray replaced = folder.readBytes("\\sys.dat");
    const QString loaded = "[sys]\r\nkeep=false\r\n[form3]\r\nalign=alnone\r\ncolor=9\r\n";
    folder.writeText("\\other.dat", withKeep(loaded, "true"));

    loadFromMenu(services, native("\\other.dat"));
    EXPECT_EQ(working(), loaded);
    EXPECT_EQ(folder.readBytes("\\bak.dat"), replaced);
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    EXPECT_FALSE(Form3->SpeedButtons[1]->visible());

    Form6->N17->click();
    EXPECT_EQ(folder.readBytes("\\sys.dat"), replaced);
    EXPECT_EQ(Form3->color(), 255);
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());

    Form6->N18->click();
    EXPECT_EQ(working(), loaded);
    EXPECT_EQ(Form3->color(), 9);
    EXPECT_FALSE(Form3->SpeedButtons[1]->visible());
    EXPECT_TRUE(services->errors().isEmpty());
}

// The album type comes back with an undone load: a CD album's empty base folder goes again.
// The undo copy is an interface file the load dialog offers beside the others. Loading it brings
// its design in, and the design it replaces becomes the undo copy: the two change places.
TEST_F(InterfaceFiles, LoadingTheUndoCopySwapsItWithTheWorkingDesign)
{
    startDesigner(kDesign);
    runGuarded([] { TakeUndoCopy(); });
    const QString changed = "[sys]\r\nkeep=false\r\n[form3]\r\nalign=alnone\r\ncolor=7\r\n";
    folder.writeText("\\sys.dat", changed);

    loadFromMenu(services, native("\\bak.dat"));
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(folder.readText("\\bak.dat"), changed);
    EXPECT_EQ(Form3->color(), 255);
    EXPECT_TRUE(services->errors().isEmpty());

    Form6->N17->click();
    EXPECT_EQ(working(), changed);
    EXPECT_EQ(Form3->color(), 7);
}

TEST_F(InterfaceFiles, UndoingTheLoadOfACdAlbumBringsBackTheBaseFolder)
{
    startDesigner(kDesign);
    folder.writeText("\\cd.dat", "[sys]\r\nkeep=false\r\ncdrom=1\r\n");
    loadFromMenu(services, native("\\cd.dat"));
    ASSERT_EQ(shared().CdAlbumFlag, 1);

    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(shared().CdAlbumFlag, 0);
    EXPECT_EQ(Form1->Edit1->text(), folder.path());
    EXPECT_EQ(Form1->Edit2->text(), "\\sys.dat");
}

// A failing copy ends undo before anything is applied again.
TEST_F(InterfaceFiles, UndoWithoutAnUndoCopyChangesNothing)
{
    startDesigner(kDesign);
    Form6->N17->setEnabled(true);
    Form3->SpeedButtons[1]->show();
    Form6->N17->click();
    EXPECT_EQ(working(), kDesign);
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(Form6->N17->isEnabled());
    EXPECT_FALSE(Form6->N18->isEnabled());
    EXPECT_TRUE(Form3->SpeedButtons[1]->visible());
}

TEST_F(InterfaceFiles, HideAllHidesEveryElementButKeepsTheDesignSurface)
{
    startDesigner();
    for (const CatalogueEntry& entry : elementCatalogue()) {
        if (QWidget* component = Form3->component(entry.componentName))
            component->show();
    }
    Form3->Images[1]->show();
    Form3->Shapes[1]->show();
    Form3->setEnabled(false);
    Form29->showForm();
    Form14->showForm();
    Form14->Label38->show();
    Form15->showForm();
    Form15->SpeedButton37->show();

    Form6->Button2->click();

    for (const CatalogueEntry& entry : elementCatalogue()) {
        if (QWidget* component = Form3->component(entry.componentName)) {
            SCOPED_TRACE(entry.section.toStdString());
            EXPECT_FALSE(component->isVisibleTo(Form3));
        }
    }
    EXPECT_FALSE(Form3->Images[1]->visible());
    EXPECT_FALSE(Form3->Shapes[1]->visible());
    EXPECT_TRUE(Form3->Images[2]->visible());
    EXPECT_TRUE(Form3->enabled());
    EXPECT_FALSE(Form29->visible());
    EXPECT_FALSE(Form14->visible());
    EXPECT_FALSE(Form14->Label38->visible());
    EXPECT_FALSE(Form15->visible());
    EXPECT_FALSE(Form15->SpeedButton37->visible());
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n");
}

}  // namespace
