/*
 * Tests the general settings dialog Form4, whose caption picks the element it edits. Edit1 to
 * Edit4 carry height, width, top and left, Edit5 the caption, ComboBox1 the glyph place and Shape1
 * the colour. Clicking BitBtn1 writes the fields to that element's section of the working document
 * and applies them to the control. Each test starts from startDesign, sometimes seeded with INI
 * text, and checks the written keys, the moved control and which windows are enabled or shown
 * afterwards.
 */
#include "dialogs_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform4.h"

#include <functional>

namespace {

using GeneralSettings = DialogsTest;

// The caption the dialog is opened with, the section it must write and the control it must move.
struct Target {
    QString caption;
    QString section;
    QWidget* control;
};

// Every element the dialog edits, by the name its opener gives it.
QList<Target> allTargets()
{
    QList<Target> targets;
    // Appends one target for each n from 1 to count, with n put into caption and section, so
    // range("Pic%1", "pic%1", 5, ...) gives Pic1 to Pic5 on Images[3] to Images[7].
    auto range = [&](const char* caption, const char* section, int count, const std::function<QWidget*(int)>& control) {
        for (int n = 1; n <= count; ++n)
            targets.append({QString::fromUtf8(caption).arg(n), QString::fromUtf8(section).arg(n), control(n)});
    };
    // Names consecutive controls from first onward with caption and section alike, so the pair
    // below takes Images[39] and Images[40].
    auto run = [&](std::initializer_list<const char*> names, const std::function<QWidget*(int)>& control, int first) {
        int number = first;
        for (const char* name : names)
            targets.append({QString::fromUtf8(name), QString::fromUtf8(name), control(number++)});
    };
    auto image = [](int n) -> QWidget* { return Form3->Images[n]; };
    auto label = [](int n) -> QWidget* { return Form3->Labels[n]; };
    auto button = [](int n) -> QWidget* { return Form3->SpeedButtons[n]; };

    range("Pic%1", "pic%1", 5, [](int n) -> QWidget* { return Form3->Images[n + 2]; });
    range("spicture%1", "spicture%1", 10, [](int n) -> QWidget* { return Form3->Images[n + 7]; });
    range("picture%1", "picture%1", 20, [](int n) -> QWidget* { return Form3->Images[n + 17]; });
    run({"minimizeforpic", "closeforpic"}, image, 39);
    // The page pictures are out of order: pagepic1 is Images[43] and pagepic4 is Images[44], with
    // pagepic2 and pagepic3 on 41 and 42.
    targets.append({"pagepic1", "pagepic1", Form3->Images[43]});
    run({"pagepic2", "pagepic3"}, image, 41);
    targets.append({"pagepic4", "pagepic4", Form3->Images[44]});
    // Seventeen names on Images[45] to Images[61].
    run({"shellforpic", "htmforpic", "mailforpic", "egisforpic", "wallforpic", "softforpic", "next1forpic",
         "next2forpic", "captionpic", "allpic", "aboutforpic", "pageforpic", "sysforpic", "changeforpic", "rimforpic",
         "formpic", "seepic"},
        image, 45);

    // Labels[1] to Labels[10], then label1 to label20 on Labels[11] to Labels[30].
    range("Slabel%1", "slabel%1", 10, label);
    range("label%1", "label%1", 20, [](int n) -> QWidget* { return Form3->Labels[n + 10]; });
    run({"minimizeforlabel", "closeforlabel"}, label, 31);
    // As with the pictures, pagelabel1 and pagelabel4 sit on 35 and 36, after pagelabel2 and
    // pagelabel3 on 33 and 34.
    targets.append({"pagelabel1", "pagelabel1", Form3->Labels[35]});
    run({"pagelabel2", "pagelabel3"}, label, 33);
    targets.append({"pagelabel4", "pagelabel4", Form3->Labels[36]});
    run({"shellforlabel", "htmforlabel", "mailforlabel", "egisforlabel", "wallforlabel", "softforlabel",
         "next1forlabel", "next2forlabel", "pageforlabel", "sysforlabel", "aboutforlabel", "formlabel", "seelabel"},
        label, 37);
    // These two targets live on Form14, not Form3.
    targets.append({"htmii", "htmii", Form14->Label38});
    targets.append({"mailii", "mailii", Form14->Label39});

    range("Sbutton%1", "sbutton%1", 10, button);
    range("Button%1", "button%1", 20, [](int n) -> QWidget* { return Form3->SpeedButtons[n + 10]; });
    // The page buttons' captions are capitalised but their sections are not, and they map to 33,
    // 31, 32 and 34 out of order.
    targets.append({"PageButton1", "pagebutton1", Form3->SpeedButtons[33]});
    targets.append({"PageButton2", "pagebutton2", Form3->SpeedButtons[31]});
    targets.append({"PageButton3", "pagebutton3", Form3->SpeedButtons[32]});
    targets.append({"PageButton4", "pagebutton4", Form3->SpeedButtons[34]});
    run({"minimizeforbutton", "closeforbutton", "shell", "htm", "mail", "egis", "wall", "soft", "next1", "next2",
         "aboutforbutton", "formbutton", "sysforbutton", "seebutton"},
        button, 35);
    targets.append({"ok", "ok", Form15->SpeedButton1});
    // Form15's buttons are found by object name, SpeedButton37 to SpeedButton41; a missing one
    // gives null, which the first test asserts against.
    run(
        {"music", "wav", "lines", "ende", "soft2"},
        [](int n) -> QWidget* { return Form15->findChild<QWidget*>(QStringLiteral("SpeedButton%1").arg(n)); }, 37);
    targets.append({"ok2", "ok2", Form14->SpeedButton1});
    // The only target whose caption is not its section name, a Chinese label for section
    // picforcaption on Images[38].
    targets.append({"标题栏设置：", "picforcaption", Form3->Images[38]});
    return targets;
}

// The edits take height, width, top and left in that order, while QRect takes left, top, width and
// height, so fill(20, 60, 3, 5) is expected as QRect(5, 3, 60, 20).
void fill(int height, int width, int top, int left)
{
    Form4->Edit1->setText(QString::number(height));
    Form4->Edit2->setText(QString::number(width));
    Form4->Edit3->setText(QString::number(top));
    Form4->Edit4->setText(QString::number(left));
}

TEST_F(GeneralSettings, EveryTargetNameWritesItsOwnSectionAndMovesItsOwnControl)
{
    startDesign();
    const QList<Target> targets = allTargets();
    // 59 pictures, 51 labels and 55 buttons, counting those on Form14 and Form15.
    ASSERT_EQ(targets.size(), 165);
    // n makes every target's values distinct, so a write landing in another section or moving
    // another control shows; for n = 1 the control must end at QRect(6, 4, 61, 21).
    int n = 0;
    for (const Target& t : targets) {
        SCOPED_TRACE(t.caption.toStdString());
        ASSERT_TRUE(t.control);
        ++n;
        Form4->setCaption(t.caption);
        Form4->Edit5->setText(QStringLiteral("t%1").arg(n));
        fill(20 + n, 60 + n, 3 + n, 5 + n);
        // Shown before the click so that the check below proves OK hides it.
        Form4->showForm();
        Form4->BitBtn1->click();
        EXPECT_FALSE(Form4->visible());
        EXPECT_EQ(key(t.section, "height"), QString::number(20 + n));
        EXPECT_EQ(key(t.section, "left"), QString::number(5 + n));
        EXPECT_EQ(t.control->geometry(), QRect(5 + n, 3 + n, 60 + n, 20 + n));
    }
}

TEST_F(GeneralSettings, ACaptionThatIsNoTargetNameOnlyTakesTheUndoCopyAndCloses)
{
    // The seeded sbutton3 section lets a stray write show as a change in working().
    startDesign(QStringLiteral("[sbutton3]\r\ntop=1\r\n"));
    fill(40, 80, 10, 10);
    const QString before = working();
    // Each name misses a target only by case, by being a section rather than a caption, or by
    // being unknown or empty, so matching is by exact caption.
    for (const char* caption : {"sbutton3", "pic1", "slabel1", "Label1", "button1", "pagebutton1", "PIC1",
                                "picforcaption", "htmII", "Ok", "shape1", "memo", "picshell", ""}) {
        SCOPED_TRACE(caption);
        // Cleared each round so undoCopyTaken reports this click alone.
        forgetUndoCopy();
        Form4->setCaption(QString::fromUtf8(caption));
        Form4->showForm();
        Form4->BitBtn1->click();
        EXPECT_TRUE(undoCopyTaken());
        EXPECT_FALSE(Form4->visible());
        EXPECT_EQ(working(), before);
    }
}

TEST_F(GeneralSettings, AButtonTakesItsBoundsCaptionFontColourAndGlyphPlace)
{
    startDesign(QStringLiteral("[sbutton3]\r\nvisible=true\r\nfont.name=黑体\r\n"));
    SpeedButton* button = Form3->SpeedButtons[3];
    // Maps combo row to the stored ltems value and the expected glyph place; the -1 case expects
    // GlyphTop because the row-3 case left it there.
    const struct {
        int row;
        const char* ltems;
        SpeedButton::Layout layout;
    } cases[] = {
        {0, "0", SpeedButton::GlyphBottom},
        {1, "1", SpeedButton::GlyphLeft},
        {2, "2", SpeedButton::GlyphRight},
        {3, "3", SpeedButton::GlyphTop},
        // No entry chosen: stored as -1, the layout stays.
        {-1, "-1", SpeedButton::GlyphTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Form4->setCaption(QStringLiteral("Sbutton3"));
        Form4->ComboBox1->setItemIndex(c.row);
        Form4->Shape1->setBrushColor(0x0000FF);
        Form4->Edit5->setText(QStringLiteral("开始"));
        fill(30, 90, 12, 14);
        Form4->BitBtn1->click();
        EXPECT_EQ(key("sbutton3", "ltems"), QLatin1String(c.ltems));
        EXPECT_EQ(button->layout(), c.layout);
    }
    // Colours are written in decimal, so 0x0000FF is stored as 255.
    EXPECT_EQ(key("sbutton3", "font.color"), "255");
    EXPECT_EQ(key("sbutton3", "caption"), "开始");
    EXPECT_EQ(button->font().color, 0x0000FF);
    EXPECT_EQ(button->caption(), "开始");
    // From fill(30, 90, 12, 14): left 14, top 12, width 90, height 30.
    EXPECT_EQ(button->geometry(), QRect(14, 12, 90, 30));
    // Nothing else of the section is touched.
    EXPECT_EQ(key("sbutton3", "visible"), "true");
    EXPECT_EQ(key("sbutton3", "font.name"), "黑体");
    // A button's OK writes no autosize key.
    EXPECT_FALSE(hasKey("sbutton3", "autosize"));
}

// A title shows its whole caption and keeps its auto-size: with auto-size on it takes the size
// of its caption whatever size was entered; with auto-size off the entered size stands, widened
// or heightened where a changed caption would not fit. Its transparency stays.
TEST_F(GeneralSettings, ATitleShowsItsWholeCaptionAndKeepsItsAutoSizeAndTransparency)
{
    // Checked below to be wider than the entered width of 20.
    const QString longCaption = QStringLiteral("一个比二十像素宽得多的标题");
    const struct {
        bool autoSize;
        QString before;
        QString caption;
        bool fitted;  // the size is the caption's, not the entered 20 x 18
    } cases[] = {
        {true, "Label5", longCaption, true},      {true, "Label5", "", true},
        {true, longCaption, "短", true},          {false, "Label5", longCaption, true},
        {false, longCaption, longCaption, false}, {false, "Label5", "短", false},
    };
    startDesign();
    Label* title = Form3->Labels[15];
    title->setTransparent(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 -> %3").arg(c.autoSize).arg(c.before, c.caption).toStdString());
        // Auto-size is off while the starting caption is set, so every case begins from a known
        // caption and size.
        title->setAutoSize(false);
        title->setCaption(c.before);
        title->setAutoSize(c.autoSize);
        // Measured before OK, for the caption the dialog will apply.
        const QSize extent = title->textExtent(c.caption);
        Form4->setCaption(QStringLiteral("label5"));
        Form4->Shape1->setBrushColor(0x00FF00);
        Form4->Edit5->setText(c.caption);
        fill(18, 20, 100, 200);
        Form4->BitBtn1->click();

        // With auto-size on the size is the caption's extent; off, expandedTo grows each side only
        // where the extent is larger. When the caption does not change, the entered 20 x 18 stands
        // even if the caption is wider.
        QSize size(20, 18);
        if (c.fitted)
            size = c.autoSize ? extent : size.expandedTo(extent);
        EXPECT_EQ(title->geometry(), QRect(QPoint(200, 100), size));
        EXPECT_EQ(title->caption(), c.caption);
        EXPECT_EQ(title->autoSize(), c.autoSize);
        EXPECT_EQ(key("label5", "caption"), c.caption);
        EXPECT_EQ(key("label5", "width"), QString::number(size.width()));
        EXPECT_EQ(key("label5", "height"), QString::number(size.height()));
        // The auto-size flag is written as 1 or 0.
        EXPECT_EQ(key("label5", "autosize"), c.autoSize ? "1" : "0");
    }
    EXPECT_GT(title->textExtent(longCaption).width(), 20);
    EXPECT_EQ(title->color(), 0x00FF00);
    // 0x00FF00 is stored in decimal.
    EXPECT_EQ(key("label5", "color"), QString::number(0x00FF00));
    EXPECT_TRUE(title->transparent());
    // Transparency is kept on the control but never written.
    EXPECT_FALSE(hasKey("label5", "transparent"));
}

TEST_F(GeneralSettings, APictureTakesTheFieldsAndLosesItsAutomaticSize)
{
    startDesign();
    Image* picture = Form3->Images[4];
    picture->setAutoSize(true);
    // N12's check is cleared together with the picture's auto-size.
    Form3->N12->setChecked(true);
    Form4->setCaption(QStringLiteral("Pic2"));
    fill(33, 44, 55, 66);
    Form4->BitBtn1->click();
    EXPECT_EQ(picture->geometry(), QRect(66, 55, 44, 33));
    EXPECT_FALSE(picture->autoSize());
    EXPECT_FALSE(Form3->N12->checked());
    EXPECT_EQ(key("pic2", "autosize"), "0");
    EXPECT_EQ(key("pic2", "width"), "44");
    // A picture has no caption or colour to write.
    EXPECT_FALSE(hasKey("pic2", "caption"));
    EXPECT_FALSE(hasKey("pic2", "color"));
}

TEST_F(GeneralSettings, AFieldThatIsNoNumberEndsOkThereAndLeavesTheDialogOpen)
{
    startDesign();
    SpeedButton* button = Form3->SpeedButtons[3];
    button->setBounds(1, 2, 80, 40);
    // Disabled first so the check at the end shows a failed OK does not re-enable it.
    Form3->setEnabled(false);
    Form4->setCaption(QStringLiteral("Sbutton3"));
    Form4->ComboBox1->setItemIndex(2);
    Form4->Edit5->setText(QStringLiteral("x"));
    fill(30, 90, 0, 14);
    // The letter O makes top no number. The keys checked below show fields are handled colour,
    // layout, height, width, then top, and handling stops at the first bad one.
    Form4->Edit3->setText(QStringLiteral("1O"));
    Form4->showForm();
    Form4->BitBtn1->click();

    // One error is reported through the fixture's services.
    EXPECT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(undoCopyTaken());
    for (const char* written : {"font.color", "ltems", "height", "width"})
        EXPECT_TRUE(hasKey("sbutton3", written)) << written;
    for (const char* notWritten : {"top", "left", "caption"})
        EXPECT_FALSE(hasKey("sbutton3", notWritten)) << notWritten;
    // Bounds are applied only after every field has been read, so the button keeps its old place.
    EXPECT_EQ(button->geometry(), QRect(1, 2, 80, 40));
    EXPECT_TRUE(Form4->visible());
    EXPECT_FALSE(Form3->isEnabled());
}

TEST_F(GeneralSettings, EveryCloseGivesTheDesignedWindowBackRestoresTheLayoutAndCentres)
{
    startDesign();
    // Form6's Label1 caption selects which windows a close gives back: 2 gives Form3, Form29 and
    // Form7, 4 gives Form15 and 5 gives Form14.
    const struct {
        const char* designed;
        bool mainAndSprite, system, about;
    } cases[] = {
        {"2", true, false, false},
        {"4", false, true, false},
        {"5", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designed);
        Form6->Label1->setCaption(QLatin1String(c.designed));
        // All four are disabled first, so only those the case names can come back enabled.
        for (Form* window : std::initializer_list<Form*>{Form3, Form29, Form14, Form15})
            window->setEnabled(false);
        Form6->hide();
        Form7->hide();
        // Whatever Form6's top was before, a close sets it to -63.
        Form6->setTop(-5);
        // The main window's title opener hides the list and moves the swatch; the picture
        // openers hide the caption tab.
        Form4->TabSheet2->setTabVisible(false);
        Form4->ComboBox1->hide();
        Form4->Label6->setCaption(QStringLiteral("背景色："));
        Form4->Shape1->setLeft(88);
        Form4->setCaption(QStringLiteral("Sbutton1"));
        Form4->showForm();
        forgetUndoCopy();
        const QString before = working();

        // Closing without OK takes no undo copy and writes nothing.
        Form4->closeForm();

        EXPECT_FALSE(undoCopyTaken());
        EXPECT_EQ(working(), before);
        EXPECT_EQ(Form3->isEnabled(), c.mainAndSprite);
        EXPECT_EQ(Form29->isEnabled(), c.mainAndSprite);
        EXPECT_EQ(Form7->visible(), c.mainAndSprite);
        EXPECT_EQ(Form15->isEnabled(), c.system);
        EXPECT_EQ(Form14->isEnabled(), c.about);
        EXPECT_TRUE(Form6->visible());
        EXPECT_EQ(Form6->top(), -63);
        EXPECT_TRUE(Form4->TabSheet2->tabVisible());
        EXPECT_TRUE(Form4->ComboBox1->visible());
        // Close restores the list label, the swatch position and the caption tab that openers
        // change.
        EXPECT_EQ(Form4->Label6->caption(), "方式：");
        EXPECT_EQ(Form4->Shape1->left(), 168);
        // The dialog ends in the same place after every close.
        EXPECT_EQ(Form4->left(), 392);
        EXPECT_EQ(Form4->top(), 266);
    }
}

TEST_F(GeneralSettings, TheSwatchTakesTheColourDialogsColourUnlessCancelled)
{
    startDesign();
    Form4->Shape1->setBrushColor(0x112233);
    // Each queued result answers the next pickColor call, and nullopt answers it as cancelled.
    services->queueColor(0x445566);
    Form4->Shape1MouseDown();
    EXPECT_EQ(Form4->Shape1->brushColor(), 0x445566);
    services->queueColor(std::nullopt);
    Form4->Shape1MouseDown();
    EXPECT_EQ(Form4->Shape1->brushColor(), 0x445566);
    // Each pick is handed the swatch's current colour in decimal: 0x112233 first, then 0x445566,
    // which the first pick had set.
    const auto picks = services->callsOf(QStringLiteral("pickColor"));
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks[0].args.value(0), QString::number(0x112233));
    EXPECT_EQ(picks[1].args.value(0), QString::number(0x445566));
}

}  // namespace
