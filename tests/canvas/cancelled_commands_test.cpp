// Commands that ask the user first (a picker, the font or colour dialog, an input box) and are
// answered with Cancel change nothing: the interface file keeps every byte, no undo copy is
// taken and the designer's undo and redo stay as they were.
#include "canvas_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform6.h"

#include "platform/font_def.h"

#include <functional>

namespace {

// One row of the table: a command, the element it acts on, how its dialog is answered with Cancel,
// and the services call that proves the dialog was opened.
struct CancelledCommand {
    const char* name;
    const char* element;           // CurrentElement when the command runs
    // The rows call the handler directly rather than clicking, so the tick a click would have set
    // is set by hand before the handler runs; rows whose command has no check item use none().
    MenuItem* (*item)();           // the check item the click has ticked, if any
    std::function<void()> cancel;  // queues the user's Cancel
    std::function<void()> run;
    const char* asked;  // the services call that must have been made
};

// Each helper queues std::nullopt for one kind of dialog, and that answer is the user's Cancel.
void cancelPick()
{
    scriptedServices().queueOpenFile(std::nullopt);
}
void cancelFont()
{
    scriptedServices().queueFont(std::nullopt);
}
void cancelInput()
{
    scriptedServices().queueInput(std::nullopt);
}

MenuItem* none()
{
    return nullptr;
}

// The design gives a section to every element the rows name, with keys already set (pictures,
// sounds, links, fonts), so a write by any command would change the file's bytes.
const QString kDesign = CanvasTest::designFile(
    QStringLiteral("[sbutton1]\r\nvisible=true\r\npicture=false\r\nsound=\r\nfont.name=宋体\r\nfont.size=9\r\n"
                   "[spicture1]\r\nvisible=true\r\npicture=\\DATA\\pic\\s1.jpg\r\nsound=\\old.wav\r\n"
                   "[slabel1]\r\nvisible=true\r\ncaption=主标题\r\nsound=\\old.wav\r\n"
                   "[htm]\r\nvisible=true\r\nline=www.example.com\r\n"
                   "[htmforpic]\r\nvisible=true\r\nline=www.example.com\r\n"
                   "[mailforlabel]\r\nvisible=true\r\nline=someone@example.com\r\n"
                   "[picforcaption]\r\nvisible=true\r\npicture=\\DATA\\pic\\CAPTION.bmp\r\n"
                   "[memo]\r\nvisible=true\r\n"
                   "[picshell]\r\nvisible=true\r\n"
                   "[htmii]\r\nline=www.example.com\r\n"
                   "[lines]\r\ncaption=歌词\r\ncaption2=关闭歌词\r\n"
                   "[ok]\r\nvisible=true\r\n"));

class CancelledCommands : public CanvasTest {};

TEST_F(CancelledCommands, KeepTheInterfaceFileAndTakeNoUndoCopy)
{
    const CancelledCommand commands[] = {
        {"button picture", "sbutton1", [] { return Form3->N18; }, cancelPick, [] { Form3->N18Click(); }, "openFile"},
        {"button click sound", "sbutton1", [] { return Form3->N22; }, cancelPick, [] { Form3->N22Click(); },
         "openFile"},
        {"button font", "sbutton1", none, cancelFont, [] { Form3->N16Click(); }, "pickFont"},
        {"main button click font", "sbutton1", none, cancelFont, [] { Form3->N43Click(); }, "pickFont"},
        {"button link address", "htm", none, cancelInput, [] { Form3->N1Click(); }, "inputBox"},
        {"image picture", "spicture1", [] { return Form3->N9; }, cancelPick, [] { Form3->N9Click(); }, "openFile"},
        {"image hover picture", "spicture1", [] { return Form3->N56; }, cancelPick, [] { Form3->N56Click(); },
         "openFile"},
        {"image click sound", "spicture1", [] { return Form3->N27; }, cancelPick, [] { Form3->N27Click(); },
         "openFile"},
        {"image link address", "htmforpic", none, cancelInput, [] { Form3->N24Click(); }, "inputBox"},
        {"title font", "slabel1", none, cancelFont, [] { Form3->N33Click(); }, "pickFont"},
        {"title hover font", "slabel1", none, cancelFont, [] { Form3->N34Click(); }, "pickFont"},
        {"title click sound", "slabel1", [] { return Form3->N36; }, cancelPick, [] { Form3->N36Click(); }, "openFile"},
        {"title link address", "mailforlabel", none, cancelInput, [] { Form3->N31Click(); }, "inputBox"},
        {"title bar picture", "picforcaption", [] { return Form3->N55; }, cancelPick, [] { Form3->N55Click(); },
         "openFile"},
        {"text box font", "memo", none, cancelFont, [] { Form3->N64Click(); }, "pickFont"},
        {"browser picture", "picshell", [] { return Form3->N77; }, cancelPick, [] { Form3->N77Click(); }, "openFile"},
        {"about title font", "htmii", none, cancelFont, [] { Form14->N33Click(); }, "pickFont"},
        {"about title link address", "htmii", none, cancelInput, [] { Form14->N31Click(); }, "inputBox"},
        {"settings button font", "ok", none, cancelFont, [] { Form15->N16Click(); }, "pickFont"},
        {"settings button picture", "ok", [] { return Form15->N18; }, cancelPick, [] { Form15->N18Click(); },
         "openFile"},
        {"settings button sound", "ok", [] { return Form15->N22; }, cancelPick, [] { Form15->N22Click(); }, "openFile"},
        {"settings button second caption", "lines", none, cancelInput, [] { Form15->N7Click(); }, "inputBox"},
    };
    // Every row runs against this one design, so a row that wrote anything would also change the
    // snapshot seen by the rows after it.
    startDesign(kDesign);
    // The album windows open their interface file when they are first activated.
    for (Form* window : {static_cast<Form*>(Form14), static_cast<Form*>(Form15)}) {
        // Each window is shown, the active form is reset and the window is activated, so that
        // whatever opening the file does happens before the snapshot below is taken.
        window->showForm();
        Form::resetActiveForm();
        window->activateForm();
    }
    // The bytes are compared with this snapshot after every row.
    const QByteArray before = folder.readBytes("\\sys.dat");
    for (const CancelledCommand& c : commands) {
        SCOPED_TRACE(c.name);
        // N17 is disabled and N18 enabled before each row;
        // AChosenFontTakesTheUndoCopyBeforeWriting shows that a write enables N17, so if both are
        // unchanged afterwards, the cancelled command did not touch them.
        Form6->N17->setEnabled(false);
        Form6->N18->setEnabled(true);
        // Clearing the recorded calls makes the count below see only this row's calls.
        services->clear();
        // The element is set directly in the shared state instead of through a selection.
        shared().CurrentElement = QString::fromUtf8(c.element);
        if (MenuItem* item = c.item())
            item->setChecked(true);
        // The Cancel must be queued before run(), because the handler asks for it while it runs.
        c.cancel();
        c.run();
        // Exactly one call proves that the dialog was opened and answered, rather than the command
        // returning before it asked.
        EXPECT_EQ(services->callsOf(c.asked).size(), 1);
        EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
        // The third test shows bak.dat holding the file as it was before a write, so its absence
        // means no undo copy was taken.
        EXPECT_FALSE(folder.exists("\\bak.dat"));
        EXPECT_FALSE(Form6->N17->isEnabled());
        EXPECT_TRUE(Form6->N18->isEnabled());
    }
}

// A file from outside the program folder whose copy the user declines is a cancel too.
TEST_F(CancelledCommands, ADeclinedCopyOfAnOutsideFileChangesNothing)
{
    QTemporaryDir elsewhere;
    const QString picked = elsewhere.filePath("glyph.bmp");
    QFile file(picked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Only two bytes are written; the file is never loaded, because the copy is declined first.
    file.write("BM");
    file.close();

    startDesign(kDesign);
    const QByteArray before = folder.readBytes("\\sys.dat");
    shared().CurrentElement = "sbutton1";
    // The tick is set as a click would have set it, since the handler is called directly.
    Form3->N18->setChecked(true);
    services->clear();
    services->queueOpenFile(picked);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form3->N18Click();
    // The single message box is the copy question, answered IdNo.
    EXPECT_EQ(services->callsOf("messageBox").size(), 1);
    EXPECT_FALSE(folder.exists("\\pic\\glyph.bmp"));
    EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

// Going on to write takes the undo copy of the file as it was before the command.
TEST_F(CancelledCommands, AChosenFontTakesTheUndoCopyBeforeWriting)
{
    startDesign(kDesign);
    const QByteArray before = folder.readBytes("\\sys.dat");
    shared().CurrentElement = "slabel1";
    FontDef font;
    font.name = QStringLiteral("黑体");
    font.setSize(14);
    services->queueFont(font);
    Form3->N33Click();
    // The undo copy equals the snapshot taken before the command, so it was taken before the new
    // font was written.
    EXPECT_EQ(folder.readBytes("\\bak.dat"), before);
    EXPECT_EQ(key("slabel1", "font.name"), "黑体");
    EXPECT_TRUE(Form6->N17->isEnabled());
}

}  // namespace
