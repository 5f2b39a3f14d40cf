#include "album_fixture.h"

#include "albumwindows/tform26.h"
#include "forms/tform2.h"

#include <QFile>

namespace {

using WindowSettings = AlbumWindowsTest;

// Reads the four geometry edits in height, width, top, left order, the order the expected lists
// use, for example 300, 400, 60, 80.
QStringList geometryOf(Edit* h, Edit* w, Edit* t, Edit* l)
{
    return {h->text(), w->text(), t->text(), l->text()};
}

// Gives the enabled state of each control in the order given, so several controls are compared in
// one expectation.
QList<bool> enabledOf(std::initializer_list<QWidget*> controls)
{
    QList<bool> states;
    for (QWidget* control : controls)
        states << control->isEnabled();
    return states;
}

TEST_F(WindowSettings, TheFillShowsEverySectionOnItsPageAndHandsTheDialogTheScreen)
{
    // The align word picks each page's placement choice. alnone is the first choice and alclient
    // the second; auto is the third on the main page, and auto1 the second on the system page. The
    // about page's "bogus" matches none of them.
    startDesign(designFile(
        "[form1]\r\nvisible=1\r\nalign=alnone\r\nheight=300\r\nwidth=400\r\ntimer1=2500\r\npicture=false\r\nradio=true\r\n"
        "picline=\\pic\\s.jpg\r\nradioline=\\v.avi\r\nwebline=\\w.htm\r\n"
        "[form2]\r\nvisible=0\r\nalign=alclient\r\npicture=true\r\npicline=\\pic\\b.jpg\r\n"
        "[form3]\r\nalign=auto\r\nheight=500\r\nwidth=700\r\ncango=1\r\npicture=false\r\ncolor=255\r\n"
        "[form5]\r\nvisible=1\r\nalign=alclient\r\n"
        "[form15]\r\nalign=auto1\r\nheight=200\r\nwidth=300\r\npicture=true\r\npicline=\\pic\\sys.jpg\r\nwecango=1\r\n"
        "[form14]\r\nalign=bogus\r\nchecked=1\r\n"));
    // Set before the dialog opens, so the about page still reading 0 afterwards shows that the
    // fill did not touch it. Button1Click on the designer then opens the dialog and fills the
    // pages.
    Form5->RadioGroup12->setItemIndex(0);
    Form6->Button1Click();
    TForm5* d = Form5;

    // Start-up window: the video option with its own path enabled, all three paths filled.
    EXPECT_EQ(d->RadioGroup2->itemIndex(), 0);
    // Height and width come from form1. Top and left are absent there and show as 60 and 80.
    EXPECT_EQ(geometryOf(d->Edit3, d->Edit4, d->Edit5, d->Edit6), QStringList({"300", "400", "60", "80"}));
    EXPECT_EQ(d->Edit7->text(), "2500");
    EXPECT_TRUE(d->RadioButton9->checked());
    EXPECT_EQ(QStringList({d->Edit1->text(), d->Edit2->text(), d->Edit29->text()}),
              QStringList({"\\pic\\s.jpg", "\\w.htm", "\\v.avi"}));
    // The shown page's "显示窗体" handler leaves all three paths open to editing.
    EXPECT_EQ(enabledOf({d->Edit1, d->Edit29, d->Button7}), QList<bool>({true, true, true}));
    // Backdrop: not shown, so its page is disabled whatever it holds.
    EXPECT_EQ(d->RadioGroup6->itemIndex(), 1);
    EXPECT_TRUE(d->RadioButton6->checked());
    EXPECT_EQ(d->Edit9->text(), "\\pic\\b.jpg");
    EXPECT_EQ(enabledOf({d->RadioGroup6, d->Edit9, d->Edit10}), QList<bool>({false, false, false}));
    // Main window: "自动居中" uses height and width only.
    EXPECT_EQ(d->RadioGroup4->itemIndex(), 2);
    // Auto keeps height and width editable and disables top and left.
    EXPECT_EQ(enabledOf({d->Edit11, d->Edit12, d->Edit13, d->Edit14}), QList<bool>({true, true, false, false}));
    EXPECT_TRUE(d->CheckBox5->checked());
    EXPECT_TRUE(d->RadioButton3->checked());
    EXPECT_FALSE(d->Edit8->isEnabled());
    // The stored color 255 becomes the shape's brush colour.
    EXPECT_EQ(d->Shape2->brushColor(), 255);
    // End window: "全屏" disables its geometry.
    EXPECT_EQ(d->RadioGroup10->itemIndex(), 1);
    EXPECT_EQ(enabledOf({d->Edit24, d->Edit27}), QList<bool>({false, false}));
    // form5 holds no timer1, so the end time shows 0.
    EXPECT_EQ(d->Edit28->text(), "0");
    // System-settings and about windows; an unknown word leaves the choice as it was.
    EXPECT_EQ(d->RadioGroup14->itemIndex(), 1);
    // auto1 leaves the system page's height edit enabled and its top edit disabled.
    EXPECT_EQ(enabledOf({d->Edit38, d->Edit40}), QList<bool>({true, false}));
    EXPECT_TRUE(d->RadioButton11->checked());
    EXPECT_TRUE(d->CheckBox16->checked());
    EXPECT_EQ(d->RadioGroup12->itemIndex(), 0);
    EXPECT_TRUE(d->CheckBox19->checked());

    // The open dialog disables the main and system windows and hides Form6 and Form7.
    EXPECT_TRUE(d->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form15->isEnabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
}

TEST_F(WindowSettings, OkWritesTheSevenSectionsEachKeyOnlyByTheChoiceThatUsesIt)
{
    // form2's alnone and both timer1 values come only from this file; the expected list checks
    // that they survive the OK.
    startDesign(designFile("[form2]\r\nalign=alnone\r\n[form5]\r\ntimer1=4000\r\n[form1]\r\ntimer1=3000\r\n"));
    Form6->Button1Click();
    TForm5* d = Form5;
    // CheckBox11 puts the start-up window in use, which is what makes the OK write its time and
    // picture path.
    d->CheckBox11->setChecked(true);
    d->RadioGroup2->setItemIndex(2);
    d->RadioButton1->setChecked(true);
    d->Edit1->setText("\\pic\\start.jpg");
    d->RadioGroup6->setItemIndex(2);  // "自动适应" writes no word for the backdrop
    d->RadioGroup4->setItemIndex(2);
    d->Edit11->setText("500");
    d->Edit12->setText("700");
    d->RadioButton4->setChecked(true);
    d->Edit8->setText("\\pic\\main.jpg");
    d->CheckBox5->setChecked(true);
    d->RadioGroup10->setItemIndex(0);
    d->Edit24->setText("100");
    d->RadioGroup14->setItemIndex(0);
    d->Edit40->setText("7");
    d->Edit41->setText("9");
    d->CheckBox17->setChecked(true);
    d->RadioGroup12->setItemIndex(2);
    d->Edit34->setText("55");
    // One OK writes all seven sections and a bak.dat, then hides the dialog.
    d->BitBtn1Click();

    EXPECT_TRUE(folder.exists("\\bak.dat"));
    EXPECT_FALSE(d->visible());
    const std::initializer_list<std::tuple<const char*, const char*, const char*>> expected = {
        {"form1", "visible", "1"},
        {"form1", "align", "auto"},
        {"form1", "picture", "true"},
        {"form1", "radio", "false"},
        {"form1", "picline", "\\pic\\start.jpg"},
        {"form1", "height", "<none>"},
        {"form1", "timer1", "3000"},
        {"form2", "align", "alnone"},
        {"form2", "visible", "0"},
        {"form3", "align", "auto"},
        {"form3", "height", "500"},
        {"form3", "top", "<none>"},
        {"form3", "picture", "true"},
        {"form3", "picline", "\\pic\\main.jpg"},
        {"form3", "cango", "1"},
        {"form3", "visible", "0"},
        {"form4", "visible", "0"},
        {"form5", "align", "alnone"},
        {"form5", "height", "100"},
        {"form5", "timer1", "4000"},
        {"form15", "align", "alnone"},
        {"form15", "top", "7"},
        {"form15", "left", "9"},
        {"form15", "checked", "1"},
        {"form15", "picture", "false"},
        {"form14", "align", "auto2"},
        {"form14", "top", "<none>"},
        {"form14", "height", "480"},
    };
    for (const auto& [section, name, value] : expected)
        EXPECT_EQ(stored(section, name), QString::fromUtf8(value)) << section << " " << name;
}

// A start-up window used without a size chosen would open off the screen: the OK stores
// "自动适应" for it; a size chosen is stored as chosen.
TEST_F(WindowSettings, AStartUpWindowWithoutASizeChoiceIsStoredAsFitting)
{
    // Choice -1 leaves the start page with no placement at all. The fixture is torn down and set
    // up again after each case, so both choices start from the same design.
    for (const int choice : {-1, 0}) {
        SCOPED_TRACE(choice);
        startDesign(designFile("[form1]\r\ntimer1=3000\r\n"));
        Form6->Button1Click();
        Form5->CheckBox11->setChecked(true);
        Form5->RadioGroup2->setItemIndex(choice);
        Form5->BitBtn1Click();
        EXPECT_EQ(stored("form1", "align"), choice == -1 ? "auto" : "alnone");
        TearDown();
        SetUp();
    }
}

TEST_F(WindowSettings, OkPlacesTheAboutSystemMainAndEndWindowsAtOnce)
{
    writeBitmap("\\pic\\end.bmp", {400, 300}, Qt::red);
    writeBitmap("\\pic\\bg.bmp", {50, 50}, Qt::blue);
    startDesign(designFile(
        "[form14]\r\nalign=alnone\r\ntop=10\r\nleft=20\r\nheight=100\r\nwidth=90\r\n"
        "[form15]\r\nalign=auto1\r\nheight=100\r\nwidth=641\r\n"
        "[form3]\r\nalign=alnone\r\ntop=50\r\nleft=100\r\nheight=600\r\nwidth=800\r\npicture=false\r\n"
        "[form5]\r\nalign=auto\r\npicline=\\pic\\end.bmp\r\n[form1]\r\ntimer1=3000\r\n[form5]\r\ntimer1=10\r\n"));
    // Loaded into the main window's second image so that the main page's picture=false can be seen
    // to clear it.
    Form3->Images[1]->setPicture(Picture::load(native("\\pic\\bg.bmp")));
    measureScreen();
    // The about and system-settings windows are placed by the main window as it stands.
    Form3->setBounds(100, 50, 800, 600);
    Form6->Button1Click();
    Form5->BitBtn1Click();
    // The main window keeps the alnone geometry from its section, which is where it was already
    // placed.
    EXPECT_EQ(Form3->geometry(), QRect(100, 50, 800, 600));
    EXPECT_TRUE(Form3->Images[1]->picture().isNull());
    // form14's alnone places the about window at the main window plus its top and left: (100+20,
    // 50+10) = (120, 60).
    EXPECT_EQ(QPoint(Form14->left(), Form14->top()), QPoint(120, 60));
    // Centred on the main window, the half pixel going to the even side: 400 + 100 - 320.5.
    EXPECT_EQ(Form15->left(), 180);
    // The end window takes its picture's size in the middle of the 1024 x 768 screen.
    EXPECT_EQ(Form13->geometry(), QRect(312, 234, 400, 300));
}

// The main window's odd left and top are part of the sum that is rounded, not added afterwards:
// round(101 + 400 - 320.5) = 180 and round(51 + 300 - 100.5) = 250, halves to even.
TEST_F(WindowSettings, OkCentresOnAMainWindowAtAnOddPlaceByOneRounding)
{
    startDesign(
        designFile("[form14]\r\nalign=auto1\r\nheight=201\r\nwidth=641\r\n"
                   "[form15]\r\nalign=auto1\r\nheight=201\r\nwidth=641\r\n"));
    Form3->setBounds(101, 51, 800, 600);
    Form6->Button1Click();
    Form5->BitBtn1Click();
    EXPECT_EQ(Form15->geometry(), QRect(180, 250, 641, 201));
    EXPECT_EQ(Form14->geometry(), QRect(180, 250, 641, 201));
}

// A window in use that would stay for no time at all is refused with the warning, the end page
// first: nothing is written and the dialog stays open for the time to be put right. A window not
// in use keeps the time its section holds.
TEST_F(WindowSettings, ATimeOfNothingOrZeroOrLessIsRefusedWhileItsWindowIsUsed)
{
    struct Case {
        const char* name;
        bool endShown;
        const char* endTime;
        bool startShown;
        const char* startTime;
        bool refused;
    };
    // The cases run in turn on one design. A refused case is cancelled with BitBtn2, so the next
    // opening refills from a file that was never written.
    const Case cases[] = {
        {"EndNothing", true, "", false, "0", true},       {"EndZero", true, "0", false, "0", true},
        {"EndBelowZero", true, "-10", false, "0", true},  {"StartZero", false, "0", true, "0", true},
        {"BothZero", true, "0", true, "0", true},         {"UnusedWindowsZero", false, "0", false, "", false},
        {"BothTimes", true, "2000", true, "4000", false},
    };
    startDesign(designFile("[form5]\r\ntimer1=700\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that each case sees only its own messages.
        services->clear();
        Form6->Button1Click();
        Form5->CheckBox14->setChecked(c.endShown);
        Form5->Edit28->setText(QString::fromLatin1(c.endTime));
        Form5->CheckBox11->setChecked(c.startShown);
        Form5->Edit7->setText(QString::fromLatin1(c.startTime));
        Form5->BitBtn1Click();
        if (c.refused) {
            EXPECT_EQ(services->messages(), QStringList({"注意：时间项不能为\"0\"！"}));
            EXPECT_TRUE(Form5->visible());
            // form5's visible key staying absent shows that no section was written.
            EXPECT_EQ(stored("form5", "visible"), "<none>");
            EXPECT_FALSE(folder.exists("\\bak.dat"));
            Form5->BitBtn2Click();
        } else {
            EXPECT_TRUE(services->messages().isEmpty());
            EXPECT_FALSE(Form5->visible());
            // An end window not in use keeps the 700 its section holds. A start window not in use
            // writes no timer1, since the design has none.
            EXPECT_EQ(stored("form5", "timer1"), c.endShown ? QString::fromLatin1(c.endTime) : QStringLiteral("700"));
            EXPECT_EQ(stored("form1", "timer1"),
                      c.startShown ? QString::fromLatin1(c.startTime) : QStringLiteral("<none>"));
        }
    }
}

// With the system window in use and a width of "wide", the OK writes form15's cango and its height
// of 480, shown because nothing was stored. It then raises one error at the width and stops, so
// form14 gets nothing and the dialog stays open.
TEST_F(WindowSettings, AFieldThatIsNoNumberEndsTheOkThereWithTheKeysBeforeIt)
{
    startDesign();
    Form6->Button1Click();
    Form5->RadioGroup14->setItemIndex(0);
    Form5->CheckBox15->setChecked(true);
    Form5->Edit39->setText("wide");
    Form5->BitBtn1->click();
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_EQ(stored("form15", "cango"), "1");
    EXPECT_EQ(stored("form15", "height"), "480");
    EXPECT_EQ(stored("form15", "width"), "<none>");
    EXPECT_EQ(stored("form14", "cango"), "<none>");
    EXPECT_TRUE(Form5->visible());
}

TEST_F(WindowSettings, AFullScreenWindowOffersTheFullScreenSettingsUnlessTheDesignSaysNot)
{
    struct Case {
        const char* file;
        int page;
        bool shown;
        bool offered;
    };
    // page indexes the placement groups below: 0 for start, 1 for backdrop, 2 for main. In these
    // cases choice 1 brings up Form26 when CheckBox12 is checked and the design has no hint=1
    // under [forms].
    const Case cases[] = {
        {"", 2, true, true},
        {"", 1, false, false},
        {"", 1, true, true},
        {"[forms]\r\nhint=1\r\n", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        startDesign(designFile(QString::fromUtf8(c.file)));
        Form6->Button1Click();
        RadioGroup* placement[] = {Form5->RadioGroup2, Form5->RadioGroup6, Form5->RadioGroup4};
        Form5->CheckBox12->setChecked(c.shown);
        placement[c.page]->setItemIndex(1);
        Form5->BitBtn1Click();
        EXPECT_EQ(Form26->visible(), c.offered);
        // The OK goes on all the same.
        EXPECT_FALSE(Form5->visible());
        TearDown();
        SetUp();
    }
}

// Switching to TabSheet5, tab index 3, refills the pages from the file, so the 123 typed into the
// main page's height gives way to the stored 444.
TEST_F(WindowSettings, ChangingThePageFillsThemAllAgainAndDropsWhatWasTyped)
{
    startDesign(designFile("[form3]\r\nheight=444\r\n"));
    Form6->Button1Click();
    Form5->setTabIndex(2);
    Form5->Edit11->setText("123");
    Form5->PageControl1->setCurrentWidget(Form5->TabSheet5);
    EXPECT_EQ(Form5->tabIndex(), 3);
    EXPECT_EQ(Form5->Edit11->text(), "444");
}

// Picking the first placement refills the start page's geometry. The height is 321 from the file,
// and the typed 999 is replaced by 640 because form1 holds no width.
TEST_F(WindowSettings, CustomOnTheStartPageShowsTheStoredGeometryAgain)
{
    startDesign(designFile("[form1]\r\nalign=alclient\r\nheight=321\r\n"));
    Form6->Button1Click();
    Form5->Edit4->setText("999");
    Form5->RadioGroup2->setItemIndex(0);
    EXPECT_EQ(geometryOf(Form5->Edit3, Form5->Edit4, Form5->Edit5, Form5->Edit6),
              QStringList({"321", "640", "60", "80"}));
}

// RadioButton9 enables only the second path's edit and button. It reloads that edit from radioline
// over what was typed and unchecks RadioButton1.
TEST_F(WindowSettings, TheStartOptionsEnableTheirOwnPathAndShowItsStoredValue)
{
    startDesign(designFile("[form1]\r\nvisible=1\r\nradioline=\\v\\intro.avi\r\n"));
    Form6->Button1Click();
    Form5->Edit29->setText("typed");
    Form5->RadioButton9->setChecked(true);
    EXPECT_EQ(Form5->Edit29->text(), "\\v\\intro.avi");
    EXPECT_EQ(enabledOf({Form5->Edit1, Form5->Button1, Form5->Edit29, Form5->Button7}),
              QList<bool>({false, false, true, true}));
    EXPECT_FALSE(Form5->RadioButton1->checked());

    // Without "显示窗体" nothing on the page can be changed.
    Form5->CheckBox11->setChecked(false);
    EXPECT_EQ(enabledOf({Form5->RadioGroup2, Form5->Edit29, Form5->RadioButton9, Form5->Shape1, Form5->Edit7}),
              QList<bool>({false, false, false, false, false}));
}

// A picked file inside the program folder shows as its path relative to the folder. One outside it
// brings a question: Yes copies it into \pic under its own name, so out.bmp becomes \pic\out.bmp.
TEST_F(WindowSettings, APickedPictureOutsideTheProgramFolderIsCopiedInOrLeftOut)
{
    startDesign();
    writeBitmap("\\pic\\in.bmp", {4, 4}, Qt::red);
    QTemporaryDir elsewhere;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString outside = elsewhere.filePath("out.bmp");
    ASSERT_TRUE(picture.save(outside, "BMP"));
    Form6->Button1Click();
    Form5->RadioButton4->setChecked(true);

    services->queueOpenFile(native("\\pic\\in.bmp"));
    Form5->Button3->click();
    EXPECT_EQ(Form5->Edit8->text(), "\\pic\\in.bmp");

    services->queueOpenFile(outside);
    services->queueMessageBoxAnswer(mb::IdYes);
    Form5->Button3->click();
    EXPECT_EQ(Form5->Edit8->text(), "\\pic\\out.bmp");
    EXPECT_TRUE(folder.exists("\\pic\\out.bmp"));

    // Not copied: the page keeps what it had.
    picture.fill(Qt::blue);
    const QString another = elsewhere.filePath("other.bmp");
    ASSERT_TRUE(picture.save(another, "BMP"));
    services->queueOpenFile(another);
    services->queueMessageBoxAnswer(mb::IdNo);
    Form5->Button3->click();
    EXPECT_EQ(Form5->Edit8->text(), "\\pic\\out.bmp");
}

TEST_F(WindowSettings, EveryOpenerShowsTheDialogFilledOnItsWindowsPage)
{
    startDesign(
        designFile("[form1]\r\nheight=301\r\n[form2]\r\nheight=302\r\n[form3]\r\nheight=303\r\n"
                   "[form5]\r\nheight=305\r\n[form15]\r\nheight=315\r\n[form14]\r\nheight=314\r\n"));
    struct Case {
        const char* opener;
        void (*open)();
        int page;
        bool browse;
        Edit* (*height)();
        const char* filled;
    };
    // page is the tab index the opener must show. browse tells whether Button10 should be visible;
    // it is false only for the start-up and backdrop openers.
    const Case cases[] = {
        {"启动窗体", [] { Form6->form11->click(); }, 0, false, [] { return Form5->Edit3; }, "301"},
        {"修饰窗体", [] { Form6->Form21->click(); }, 1, false, [] { return Form5->Edit10; }, "302"},
        {"主窗体", [] { Form6->Form31->click(); }, 2, true, [] { return Form5->Edit11; }, "303"},
        {"结束窗体", [] { Form6->N39->click(); }, 3, true, [] { return Form5->Edit24; }, "305"},
        {"系统设置窗体", [] { Form6->N41->click(); }, 4, true, [] { return Form5->Edit38; }, "315"},
        {"关于窗体", [] { Form6->N42->click(); }, 5, true, [] { return Form5->Edit32; }, "314"},
        {"主窗体设置", [] { Form3->N60->click(); }, 2, true, [] { return Form5->Edit11; }, "303"},
        {"结束窗体设置", [] { Form13->N1Click(); }, 3, true, [] { return Form5->Edit24; }, "305"},
        {"系统窗体设置", [] { Form15->N1Click(); }, 4, true, [] { return Form5->Edit38; }, "315"},
        {"关于窗体设置", [] { Form14->N1Click(); }, 5, true, [] { return Form5->Edit32; }, "314"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        Form5->closeForm();
        // Button10 is set to the opposite of what the opener should leave, and the height edit is
        // spoilt with "typed". Both checks therefore show that the opener itself set them.
        Form5->Button10->setVisible(!c.browse);
        c.height()->setText("typed");
        c.open();
        EXPECT_TRUE(Form5->visible());
        EXPECT_EQ(Form5->tabIndex(), c.page);
        EXPECT_EQ(Form5->Button10->isVisibleTo(Form5), c.browse);
        EXPECT_EQ(c.height()->text(), c.filled);
        EXPECT_FALSE(Form6->visible());
        EXPECT_FALSE(Form3->isEnabled());
    }
}

// Each item is clicked with both tool bars shown and must hide them; the dialog is closed before
// the next item.
TEST_F(WindowSettings, TheSystemAndAboutItemsCloseTheMainWindowsPopOutToolBars)
{
    startDesign();
    for (MenuItem* item : {Form6->N41, Form6->N42}) {
        Form6->ToolBar2->show();
        Form6->ToolBar3->show();
        item->click();
        EXPECT_FALSE(Form6->ToolBar2->isVisibleTo(Form6));
        EXPECT_FALSE(Form6->ToolBar3->isVisibleTo(Form6));
        Form5->closeForm();
    }
}

// N38 opens the sub-window page TabSheet4, filled from form4, without touching Button10. The OK
// then writes form4's height and visible back as they were read.
TEST_F(WindowSettings, TheSubWindowItemShowsTheHiddenPageAndCarriesItsValues)
{
    startDesign(designFile("[form4]\r\nalign=alnone\r\nheight=222\r\nvisible=1\r\n"));
    Form5->Button10->hide();
    Form6->N38Click();
    EXPECT_EQ(Form5->PageControl1->activePage(), Form5->TabSheet4);
    EXPECT_EQ(Form5->Edit19->text(), "222");
    EXPECT_FALSE(Form5->Button10->isVisibleTo(Form5)) << "left as it was";
    Form5->BitBtn1Click();
    EXPECT_EQ(stored("form4", "height"), "222");
    EXPECT_EQ(stored("form4", "visible"), "1");
}

// Opened on the enlarged main window, the dialog first takes the enlargement back, so that its
// pages show and store the designed size.
TEST_F(WindowSettings, ActivationStepsAnEnlargedMainWindowBack)
{
    // form20's right=1 and extent=40 make SpeedButton46 widen the main window by 40 and set the
    // adjust state to 1.
    startDesign(
        designFile("[form20]\r\nright=1\r\nextent=40\r\nmove=0\r\n"
                   "[form3]\r\nalign=alnone\r\nheight=480\r\nwidth=640\r\n"));
    const int designed = Form3->width();
    Form3->SpeedButton46Click();
    ASSERT_EQ(shared().WindowAdjustState, 1);
    ASSERT_EQ(Form3->width(), designed + 40);
    // Activation narrows the window back by the 40 and sets the state to 2; a second activation
    // finds state 2 and leaves the width alone.
    Form6->Form31Click();
    Form5->FormActivate();
    EXPECT_EQ(shared().WindowAdjustState, 2);
    EXPECT_EQ(Form3->width(), designed);
    Form5->FormActivate();
    EXPECT_EQ(Form3->width(), designed) << "a restored window stays as it is";
    EXPECT_EQ(shared().WindowAdjustState, 2);
}

// Button10 hands the designer the current page's window. Form6's Label1 shows the tab index, that
// window is shown and the others hidden, and tool bars and menu items switch to suit it.
TEST_F(WindowSettings, BrowseWindowMakesThePagesWindowTheOneBeingDesigned)
{
    startDesign(designFile("[rimform]\r\nvisible=true\r\n"));
    Form6->setTop(-5);
    Form6->Button1Click();
    Form5->setTabIndex(4);
    Form5->Button10Click();
    EXPECT_EQ(Form6->Label1->caption(), "4");
    EXPECT_TRUE(Form15->visible());
    EXPECT_FALSE(Form3->visible());
    EXPECT_FALSE(Form29->visible());
    EXPECT_TRUE(Form6->ToolBar4->visible());
    EXPECT_FALSE(Form6->ToolBar1->visible());
    EXPECT_TRUE(Form6->N114->itemVisible());
    EXPECT_FALSE(Form6->N34->itemVisible());
    // The dialog's close gives the designer back, without the palette, and the window its input.
    EXPECT_FALSE(Form5->visible());
    EXPECT_EQ(Form6->top(), -65);
    EXPECT_TRUE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_TRUE(Form15->isEnabled());

    // The main page brings back the main window with the sprite and the palette Form7, and hides
    // the system window.
    Form6->Button1Click();
    Form5->setTabIndex(2);
    Form5->Button10Click();
    EXPECT_EQ(Form6->Label1->caption(), "2");
    EXPECT_TRUE(Form3->visible());
    EXPECT_TRUE(Form29->visible());
    EXPECT_FALSE(Form15->visible());
    EXPECT_TRUE(Form7->visible());
    EXPECT_TRUE(Form3->isEnabled());

    // The end window takes the whole screen from the designer.
    Form6->Button1Click();
    Form5->setTabIndex(3);
    Form5->Button10Click();
    EXPECT_TRUE(Form13->visible());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_EQ(Form6->Label1->caption(), "3");
}

// The window settings as they open on a design, as a person sees them: every caption of the
// settings page and the start-up page shows.
TEST_F(WindowSettings, EveryCaptionOfTheOpenedPagesShows)
{
    // Tab 4 is the system page and tab 0 the start-up page. Each shot is saved under its own name
    // and checked for captions that do not show.
    startDesign(designFile("[form15]\r\nalign=auto2\r\nheight=349\r\nwidth=487\r\npicture=true\r\n"));
    Form6->Button1Click();
    for (auto [tab, name] :
         {std::pair{4, "albumwindows_window_settings_system"}, std::pair{0, "albumwindows_window_settings_startup"}}) {
        Form5->setTabIndex(tab);
        const QImage shot = takeScreenshot(Form5, name);
        EXPECT_TRUE(captionsNotShown(shot, Form5).isEmpty())
            << name << ": " << captionsNotShown(shot, Form5).join(", ").toStdString();
    }
}

}  // namespace
