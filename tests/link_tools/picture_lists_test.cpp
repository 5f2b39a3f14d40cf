/*
 * Tests Form21's picture-list editor, opened for the element named in shared().CurrentElement:
 * "pageforpic" edits the [pages] section and "changeforpic" the [changeforpic] section, with its
 * slide-show interval. The fixture writes solid-colour BMP files into the temporary folder, and
 * answers the open-file dialog from a queue. It stands in for Form21's timers by firing Timer3
 * (loading) and Timer1 (saving) until they turn off, and clicks list rows at their drawn centre. A
 * test starts the designer, opens the editor, runs load() before touching the list, and after
 * BitBtn2 runs save() to finish writing.
 */
#include "link_tools_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform21.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform7.h"
#include "links/picture_lists.h"
#include "support/screenshot.h"

#include <QImage>

namespace {

class PictureLists : public LinkToolsTest {
protected:
    // Stored paths such as "\pic\1.bmp" name folders that don't exist yet, so the parent is made
    // first. A failing ASSERT here ends only this helper, not the test calling it.
    void picture(const QString& stored, QColor color = Qt::red)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(color);
        QDir().mkpath(QFileInfo(folder.filePath(stored)).absolutePath());
        ASSERT_TRUE(image.save(folder.filePath(stored), "BMP"));
    }

    void open(const QString& element)
    {
        // The element must be set before opening, because the editor takes its captions, labels
        // and INI section from it.
        shared().CurrentElement = element;
        openPictureListEditor();
    }

    // Runs the load to its end, as its timer does, and returns the number of ticks.
    int load()
    {
        int ticks = 0;
        // The 100-tick cap stops a timer that never turns off from hanging the test. The returned
        // count lets tests check how many ticks a load took.
        while (Form21->Timer3->enabled() && ticks < 100) {
            Form21->Timer3->fire();
            ++ticks;
        }
        return ticks;
    }

    int save()
    {
        int ticks = 0;
        // Saving writes the count and the first picture on its first tick, one more picture on
        // each later tick, and closes on a last tick, so N pictures take N + 1 ticks.
        while (Form21->Timer1->enabled() && ticks < 100) {
            Form21->Timer1->fire();
            ++ticks;
        }
        return ticks;
    }

    void insert(const QString& stored)
    {
        services->queueOpenFile(folder.filePath(stored));
        Form21->Button1->click();
    }

    void select(int row)
    {
        // Laying out the items first gives visualItemRect a real rectangle even though the list
        // was never shown.
        Form21->ListBox1->doItemsLayout();
        const QPoint at = Form21->ListBox1->visualItemRect(Form21->ListBox1->item(row)).center();
        Form21->ListBox1MouseDown(at.x(), at.y());
    }
};

TEST_F(PictureLists, ThePagePictureListOfADesignWithoutOneOpensEmpty)
{
    startLinkTools();
    Form21->Label5->setCaption("0");
    open("pageforpic");
    EXPECT_EQ(Form21->caption(), "页数设置框");
    EXPECT_EQ(Form21->GroupBox1->caption(), "请输入图片作为你的每一页：");
    EXPECT_EQ(Form21->Label4->caption(), "页");
    EXPECT_FALSE(Form21->Label6->visible());
    EXPECT_FALSE(Form21->Edit2->visible());
    // The changing picture's slide show, on Form3's Timer2, stays stopped while the editor is
    // open.
    EXPECT_FALSE(Form3->Timer2->enabled());
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form29), static_cast<Form*>(Form14),
                         static_cast<Form*>(Form15)})
        EXPECT_FALSE(window->enabled()) << window->objectName().toStdString();
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());

    // Even an empty list needs one tick to finish loading.
    EXPECT_EQ(load(), 1);
    EXPECT_EQ(Form21->ListBox1->itemCount(), 0);
    EXPECT_EQ(Form21->Label5->caption(), "0");
    EXPECT_TRUE(Form21->visible());
}

TEST_F(PictureLists, TheChangingPictureListShowsItsInterval)
{
    startLinkTools("[sys]\r\nkeep=false\r\n[changeforpic]\r\ntimer=1500\r\n");
    open("changeforpic");
    EXPECT_EQ(Form21->caption(), "变化图像设置");
    EXPECT_EQ(Form21->GroupBox1->caption(), "请输入图片：");
    EXPECT_EQ(Form21->Label4->caption(), "张图片");
    EXPECT_TRUE(Form21->Label6->visible());
    EXPECT_TRUE(Form21->Edit2->visible());
    EXPECT_EQ(Form21->Edit2->text(), "1500");

    // Without a stored "timer" key, the interval box falls back to 3000.
    openedIni(shared().CanvasIni).deleteKey("changeforpic", "timer");
    open("changeforpic");
    EXPECT_EQ(Form21->Edit2->text(), "3000");
}

// The list holds the stored pictures up to the first one whose file is missing; saving the
// shorter list writes its count and pictures and removes the keys above it, so that an old
// picture never comes back into the list.
TEST_F(PictureLists, TheLoadStopsAtAMissingPictureAndSavingRemovesHigherKeys)
{
    picture("\\pic\\1.bmp");
    picture("\\pic\\3.bmp");
    startLinkTools(
        "[sys]\r\nkeep=false\r\n[pages]\r\ntime=3\r\npage1=\\pic\\1.bmp\r\npage2=\\pic\\2.bmp\r\n"
        "page3=\\pic\\3.bmp\r\n");
    open("pageforpic");
    // page2's file is missing, so the load stops after page1 even though page3 exists.
    load();
    EXPECT_EQ(Form21->ListBox1->items(), QStringList{"\\pic\\1.bmp"});
    EXPECT_EQ(Form21->Label5->caption(), "1");

    Form21->BitBtn2->click();
    EXPECT_FALSE(Form21->enabled());
    // One picture takes 2 ticks: the count and page1, then closing.
    EXPECT_EQ(save(), 2);
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[pages]\r\ntime=1\r\npage1=\\pic\\1.bmp\r\n");
    EXPECT_FALSE(Form21->visible());
    EXPECT_TRUE(Form21->enabled());

    // Reopening shows that page3 is gone for good, not just skipped.
    open("pageforpic");
    load();
    EXPECT_EQ(Form21->ListBox1->items(), QStringList{"\\pic\\1.bmp"});
}

// The pictures that exist when the list is saved become "page1" .. "pageN" without a gap, with
// "time" N; a picture gone from the disk is left out, the changing picture's own keys stay.
TEST_F(PictureLists, SavingNumbersTheExistingPicturesWithoutAGap)
{
    for (const QString name : {"a", "b", "c", "d", "e"})
        picture("\\pic\\" + name + ".bmp");
    startLinkTools(
        "[sys]\r\nkeep=false\r\n[changeforpic]\r\nvisible=true\r\ntimer=500\r\ntime=5\r\n"
        "page1=\\pic\\a.bmp\r\npage2=\\pic\\b.bmp\r\npage3=\\pic\\c.bmp\r\npage4=\\pic\\d.bmp\r\n"
        "page5=\\pic\\e.bmp\r\nPAGE9=\\old.bmp\r\npages=kept\r\n");
    open("changeforpic");
    load();
    ASSERT_EQ(Form21->ListBox1->items().size(), 5);
    // Row 4 is e.bmp: deleting it leaves four entries, and removing b.bmp from disk leaves three
    // to save. PAGE9 goes despite its case, while "pages" is not a picture key and stays.
    select(4);
    Form21->Button3->click();
    QFile::remove(folder.filePath("\\pic\\b.bmp"));
    Form21->BitBtn2->click();
    save();
    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n[changeforpic]\r\nvisible=true\r\ntimer=500\r\ntime=3\r\n"
              "page1=\\pic\\a.bmp\r\npage2=\\pic\\c.bmp\r\npage3=\\pic\\d.bmp\r\npages=kept\r\n");
}

TEST_F(PictureLists, InsertedPicturesAreSavedOneKeyPerTick)
{
    for (const QString name : {"a", "b", "c"})
        picture("\\pic\\" + name + ".bmp");
    startLinkTools();
    open("pageforpic");
    load();
    for (const QString name : {"a", "b", "c"})
        insert("\\pic\\" + name + ".bmp");
    EXPECT_EQ(Form21->ListBox1->items(), (QStringList{"\\pic\\a.bmp", "\\pic\\b.bmp", "\\pic\\c.bmp"}));
    EXPECT_EQ(Form21->Label5->caption(), "3");
    EXPECT_EQ(Form3->Edit10->text(), "page");
    EXPECT_EQ(services->callsOf("openFile").value(0).args.value(1),
              "Picture files(*.jpg *.bmp *.gif *.png)|*.jpg;*.bmp;*.gif;*.png|All files(*.*)|*.*");

    const QString before = working();
    Form21->BitBtn2Click();
    // After one tick only the count and page1 are written, which shows the pictures go one key per
    // tick.
    Form21->Timer1->fire();
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[pages]\r\ntime=3\r\npage1=\\pic\\a.bmp\r\n");
    // With 3 pictures 4 ticks are needed; one has already fired, so 3 remain.
    EXPECT_EQ(save(), 3);
    // The undo copy is the working file as it was before saving began.
    EXPECT_EQ(undoCopy(), before);
    EXPECT_EQ(working(),
              "[sys]\r\nkeep=false\r\n[pages]\r\ntime=3\r\npage1=\\pic\\a.bmp\r\npage2=\\pic\\b.bmp\r\n"
              "page3=\\pic\\c.bmp\r\n");
    EXPECT_FALSE(Form21->visible());
    EXPECT_EQ(Form21->Label5->caption(), "0");
}

// Choosing an entry previews it and allows its deletion; deleting and clearing hide the preview
// and disable "删  除" again; a cancelled pick adds nothing.
TEST_F(PictureLists, SelectDeleteAndClear)
{
    picture("\\pic\\a.bmp");
    picture("\\pic\\b.bmp", Qt::blue);
    picture("\\pic\\c.bmp");
    startLinkTools(
        "[sys]\r\nkeep=false\r\n[pages]\r\ntime=3\r\npage1=\\pic\\a.bmp\r\npage2=\\pic\\b.bmp\r\n"
        "page3=\\pic\\c.bmp\r\n");
    open("pageforpic");
    load();
    EXPECT_FALSE(Form21->Button3->isEnabled());
    // A null answer is a cancelled file dialog.
    services->queueOpenFile(std::nullopt);
    Form21->Button1Click();
    EXPECT_EQ(Form21->ListBox1->itemCount(), 3);

    select(1);
    EXPECT_TRUE(Form21->Button3->isEnabled());
    EXPECT_TRUE(Form21->Image1->visible());
    // The preview holds the chosen BMP at its stored size of 40 by 30.
    EXPECT_EQ(Form21->Image1->picture().size(), QSize(40, 30));
    EXPECT_FALSE(saveScreenshot(Form21, "picture_list_editor").isEmpty());

    Form21->Button3->click();
    EXPECT_EQ(Form21->ListBox1->items(), (QStringList{"\\pic\\a.bmp", "\\pic\\c.bmp"}));
    EXPECT_EQ(Form21->Label5->caption(), "2");
    EXPECT_FALSE(Form21->Image1->visible());
    EXPECT_FALSE(Form21->Button3->isEnabled());

    select(0);
    Form21->Button2->click();
    EXPECT_EQ(Form21->ListBox1->itemCount(), 0);
    EXPECT_EQ(Form21->Label5->caption(), "0");
    EXPECT_FALSE(Form21->Button3->isEnabled());
    Form21->BitBtn2Click();
    // An empty list saves in the single tick that writes time=0 and closes.
    EXPECT_EQ(save(), 1);
    EXPECT_TRUE(working().contains("[pages]\r\ntime=0\r\n"));
}

// An interval under 10 ms, or no number at all, is refused with a warning before anything is
// written or the undo copy taken; the editor stays open and usable. 10 ms is taken.
TEST_F(PictureLists, TooShortAnIntervalIsRefused)
{
    picture("\\pic\\a.bmp");
    startLinkTools("[sys]\r\nkeep=false\r\n[changeforpic]\r\ntimer=2000\r\n");
    open("changeforpic");
    load();
    insert("\\pic\\a.bmp");
    // A number under 10, text and an empty box each have to be refused on their own.
    for (const QString interval : {"9", "abc", ""}) {
        SCOPED_TRACE(interval.toStdString());
        services->clear();
        Form21->Edit2->setText(interval);
        Form21->BitBtn2->click();
        EXPECT_EQ(services->callsOf("beep").size(), 1);
        EXPECT_EQ(services->messages(), QStringList{"注意：时间间隔太小软件会有出错的可能！"});
        EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[changeforpic]\r\ntimer=2000\r\n");
        EXPECT_FALSE(folder.exists("\\bak.dat"));
        EXPECT_TRUE(Form21->enabled());
        EXPECT_TRUE(Form21->visible());
        EXPECT_FALSE(Form21->Timer1->enabled());
    }
    Form21->Edit2->setText("10");
    Form21->BitBtn2->click();
    save();
    EXPECT_EQ(working(), "[sys]\r\nkeep=false\r\n[changeforpic]\r\ntimer=10\r\ntime=1\r\npage1=\\pic\\a.bmp\r\n");
    // A saved interval is also handed to the running slide show.
    EXPECT_EQ(Form3->Timer2->interval(), 10);
    EXPECT_TRUE(Form3->Timer2->enabled());
}

// "退  出" writes nothing; the changing picture shows its first picture again and its slide show
// restarts with the stored interval; every window comes back.
TEST_F(PictureLists, ExitWritesNothingAndRestartsTheSlideShow)
{
    picture("\\pic\\first.bmp", Qt::green);
    startLinkTools("[sys]\r\nkeep=false\r\n[changeforpic]\r\ntimer=2500\r\ntime=1\r\npage1=\\pic\\first.bmp\r\n");
    // The editor is opened for the page list here, yet exiting still reloads the changing picture
    // from its own section.
    open("pageforpic");
    load();
    insert("\\pic\\first.bmp");
    Form6->setTop(-5);
    const QString before = working();
    Form21->BitBtn1->click();

    EXPECT_EQ(working(), before);
    EXPECT_FALSE(folder.exists("\\bak.dat"));
    EXPECT_FALSE(Form21->visible());
    EXPECT_EQ(Form3->Images[58]->picture().size(), QSize(40, 30));
    EXPECT_EQ(Form3->Timer2->interval(), 2500);
    EXPECT_TRUE(Form3->Timer2->enabled());
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form29), static_cast<Form*>(Form14),
                         static_cast<Form*>(Form15)})
        EXPECT_TRUE(window->enabled()) << window->objectName().toStdString();
    // -5 counts as pulled down; exiting puts the designer back at -63.
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_TRUE(Form6->visible());
    EXPECT_TRUE(Form7->visible());
}

// A first picture that cannot be shown is reported, and the windows still come back.
TEST_F(PictureLists, ADamagedFirstPictureDoesNotKeepTheWindowsDisabled)
{
    // The file has a .bmp name but text inside, so loading it as a picture fails.
    folder.writeText("\\pic\\bad.bmp", "not a picture");
    startLinkTools("[sys]\r\nkeep=false\r\n[changeforpic]\r\ntime=1\r\npage1=\\pic\\bad.bmp\r\n");
    open("changeforpic");
    load();
    Form21->closeForm();
    // The error is reported once, and the windows are enabled again anyway.
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form6->visible());
}

}  // namespace
