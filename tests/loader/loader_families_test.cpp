// Each family's template against the control it sets: what a section holding only "visible"
// "true" gives, and that any other "visible" leaves the control untouched.
#include "loader_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "platform/controls/memo_edges.h"

namespace {

using LoaderFamilies = LoaderTest;

// Builds a section header and, unless visible is a null QString, a visible line. A null string
// leaves the key out, so the case without "visible" can be written.
QString only(const QString& section, const QString& visible)
{
    QString text = QStringLiteral("[%1]\r\n").arg(section);
    if (!visible.isNull())
        text += QStringLiteral("visible=%1\r\n").arg(visible);
    return text;
}

// "True", "1" or no "visible" at all: the section is skipped whole; the control stays hidden
// and keeps what its window description gave it.
TEST_F(LoaderFamilies, VisibleOtherThanTrueLeavesEveryFamilyUntouched)
{
    // Sections from every family the loader reads. picshell and memo are among them, so the
    // picture browser and the text box are checked too.
    const QStringList sections = {"sbutton1",   "button3",       "pagebutton1", "shell",        "spicture1", "picture4",
                                  "pic2",       "picforcaption", "allpic",      "changeforpic", "slabel1",   "label5",
                                  "pagelabel2", "shape1",        "picshell",    "memo"};
    // Three values that are not exactly "true": another case, a number, and a null string that
    // drops the key.
    for (const QString& visible : {QStringLiteral("True"), QStringLiteral("1"), QString()}) {
        QString text;
        for (const QString& section : sections)
            text += only(section, visible) + "top=33\r\nleft=44\r\ncaption=changed\r\n";
        writeInterface(text);
        load();
        for (const QString& section : sections) {
            // picshell has no element component of its own, so its control is taken as the form's
            // Panel1.
            QWidget* control = section == "picshell" ? Form3->Panel1 : Form3->elementComponent(section);
            ASSERT_NE(control, nullptr) << section.toStdString();
            EXPECT_TRUE(control->isHidden()) << section.toStdString() << " with " << visible.toStdString();
            EXPECT_NE(control->pos(), QPoint(44, 33)) << section.toStdString();
        }
        // Values from the window description: button 1 keeps its caption and button 33 its 65 x 25
        // size.
        EXPECT_EQ(Form3->SpeedButtons[1]->caption(), "Sbutton1");
        EXPECT_EQ(Form3->SpeedButtons[33]->size(), QSize(65, 25));
    }
}

TEST_F(LoaderFamilies, ButtonWithOnlyVisibleTakesTheTemplateDefaults)
{
    // The loop below checks the buttons numbered 1, 33 and 36 after this load.
    writeInterface(only("sbutton1", "true") + only("pagebutton1", "true") + only("closeforbutton", "true"));
    load();
    for (int number : {1, 33, 36}) {
        SpeedButton* button = Form3->SpeedButtons[number];
        EXPECT_TRUE(button->visible()) << number;
        EXPECT_EQ(button->geometry(), QRect(0, 0, 80, 40)) << number;  // page and close buttons too
        EXPECT_EQ(button->caption(), "") << number;
        EXPECT_EQ(button->layout(), SpeedButton::GlyphLeft);
        EXPECT_EQ(button->cursorId(), 0);
        EXPECT_FALSE(button->flat());
        EXPECT_TRUE(button->glyph().isNull());
        // Font fields the section does not name are set to zero, or to the template's default
        // name, rather than left as they were.
        EXPECT_EQ(button->font().charset, 0);
        EXPECT_EQ(button->font().color, 0);
        EXPECT_EQ(button->font().height, 0);
        EXPECT_EQ(button->font().name, "宋体");
        EXPECT_FALSE(button->font().bold);
    }
}

TEST_F(LoaderFamilies, ButtonKeysReachTheButton)
{
    writePicture("\\skin\\glyph.bmp", {20, 20}, Qt::red);
    // sbutton2 sets every key the button reads. sbutton3 holds only an out-of-range "ltems" and a
    // cursor above 32767.
    writeInterface(
        "[sbutton2]\r\nvisible=true\r\ntop=12\r\nleft=34\r\nheight=30\r\nwidth=90\r\ncaption=首页\r\n"
        "ltems=0\r\nflat=1\r\ncursor=-21\r\npicture=\\skin\\glyph.bmp\r\nfont.charset=134\r\n"
        "font.color=255\r\nfont.height=-20\r\nfont.name=黑体\r\nfont.size=10\r\n"
        "font.style.fsbold=1\r\nfont.style.fsunderline=1\r\nfont.name2=楷体\r\nfont.style.fsitalic2=1\r\n"
        "[sbutton3]\r\nvisible=true\r\nltems=4\r\ncursor=65515\r\n");
    load();
    SpeedButton* button = Form3->SpeedButtons[2];
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(button->geometry(), QRect(34, 12, 90, 30));
    EXPECT_EQ(button->caption(), "首页");
    // An "ltems" of 0 gives GlyphBottom.
    EXPECT_EQ(button->layout(), SpeedButton::GlyphBottom);
    EXPECT_TRUE(button->flat());
    EXPECT_EQ(button->cursorId(), -21);
    EXPECT_EQ(button->glyph().size(), QSize(20, 20));
    EXPECT_EQ(button->font().charset, 134);
    EXPECT_EQ(button->font().color, 255);
    EXPECT_EQ(button->font().height, -13);  // the size decides: 10 points at 96 dpi
    EXPECT_EQ(button->font().name, "黑体");
    EXPECT_TRUE(button->font().bold);
    EXPECT_TRUE(button->font().underline);
    EXPECT_FALSE(button->font().italic);  // the click font is not read
    // "ltems" outside 0 .. 3 leaves the glyph where it was; the cursor is a 16-bit number.
    EXPECT_EQ(Form3->SpeedButtons[3]->layout(), SpeedButton::GlyphLeft);
    // Read as a signed 16-bit number, 65515 is 65515 - 65536 = -21, so button 3's cursor equals
    // button 2's.
    EXPECT_EQ(Form3->SpeedButtons[3]->cursorId(), -21);
}

TEST_F(LoaderFamilies, TitleWithOnlyVisibleTakesTheTemplateDefaults)
{
    // The loop checks Labels 1 and 35 of Form3 and Label39 of Form14 after this load; Labels[35]
    // has a smaller default size of 50 x 13.
    writeInterface(only("slabel1", "true") + only("pagelabel1", "true") + only("mailii", "true"));
    load();
    struct Case {
        Label* label;
        QSize size;
    };
    for (const Case& c :
         {Case{Form3->Labels[1], {80, 40}}, Case{Form3->Labels[35], {50, 13}}, Case{Form14->Label39, {80, 40}}}) {
        EXPECT_TRUE(c.label->visible()) << c.label->objectName().toStdString();
        EXPECT_EQ(c.label->geometry(), QRect(QPoint(0, 0), c.size)) << c.label->objectName().toStdString();
        EXPECT_EQ(c.label->caption(), "");
        EXPECT_EQ(c.label->cursorId(), 0);
        EXPECT_FALSE(c.label->autoSize());
        EXPECT_FALSE(c.label->transparent());
        EXPECT_EQ(c.label->font().charset, 0);
        EXPECT_EQ(c.label->font().color, 0);
        EXPECT_EQ(c.label->font().height, 0);
        EXPECT_EQ(c.label->font().name, "宋体");
    }
}

// The background colour the general settings write shows after a load, on the main window's
// titles and the about window's alike; a section without one leaves the label's colour.
TEST_F(LoaderFamilies, TitleFontStylesOnlyAddAndItsColourIsApplied)
{
    writeInterface(
        "[slabel2]\r\nvisible=true\r\nfont.style.fsbold=0\r\nfont.style.fsitalic=true\r\ncolor=255\r\n"
        "transparent=0\r\nfont.height=-20\r\nfont.size=12\r\n"
        "[slabel3]\r\nvisible=true\r\nfont.height=-20\r\n"
        "[htmii]\r\nvisible=true\r\ncolor=65280\r\n");
    // The windows are created first so that label 2 can be made bold and label 3's colour read
    // before the load.
    createWindows();
    FontDef bold = Form3->Labels[2]->font();
    bold.bold = true;
    // Bold is set before the load, so the label keeping bold after "fsbold=0" shows that the style
    // keys can only add.
    Form3->Labels[2]->setFont(bold);
    const int colourBefore = Form3->Labels[3]->color();
    load();
    const Label* label = Form3->Labels[2];
    EXPECT_TRUE(label->font().bold);     // 0 removes nothing
    EXPECT_FALSE(label->font().italic);  // "true" is no number flag
    EXPECT_EQ(label->color(), 255);
    EXPECT_EQ(Form14->Label38->color(), 65280);
    EXPECT_EQ(Form3->Labels[3]->color(), colourBefore);
    // 12 points at 96 dpi is 12 * 96 / 72 = 16, given as the negative height -16.
    EXPECT_EQ(label->font().height, -16);           // 12 points
    EXPECT_EQ(Form3->Labels[3]->font().height, 0);  // no size: height 0, not -20
}

TEST_F(LoaderFamilies, ImageWithOnlyVisibleTakesItsElementsDefaultSize)
{
    writeInterface(only("spicture1", "true") + only("pic1", "true") + only("aboutforpic", "true")
                   + only("picforcaption", "true") + only("closeforpic", "true"));
    createWindows();
    // Set before the load: image 3 still holding -21 afterwards shows that decoration images keep
    // their cursor, while image 8's is set to 0.
    Form3->Images[3]->setCursorId(-21);  // decoration images keep their cursor
    load();
    struct Case {
        int image;
        QSize size;
    };
    for (const Case& c :
         {Case{8, {48, 48}}, Case{3, {48, 48}}, Case{55, {84, 41}}, Case{38, {573, 30}}, Case{40, {48, 48}}}) {
        const Image* image = Form3->Images[c.image];
        EXPECT_TRUE(image->visible()) << c.image;
        EXPECT_EQ(image->geometry(), QRect(QPoint(0, 0), c.size)) << c.image;
        EXPECT_FALSE(image->autoSize());
        EXPECT_FALSE(image->stretch());
        EXPECT_FALSE(image->proportional());
        EXPECT_FALSE(image->transparent());
        EXPECT_TRUE(image->center());  // the window description's centring stays
    }
    EXPECT_EQ(Form3->Images[8]->cursorId(), 0);
    EXPECT_EQ(Form3->Images[3]->cursorId(), -21);
}

TEST_F(LoaderFamilies, FrameAndBorderWithOnlyVisibleReadEveryNumberAsZero)
{
    writeInterface(only("shape1", "true") + only("form14shape", "true"));
    createWindows();
    // A known window size makes the docked result exact. Docking to the bottom with a height of 0
    // puts the frame at y 480 across the full width of 640.
    Form3->resize(640, 480);
    load();
    const Shape* frame = Form3->Shapes[2];
    EXPECT_TRUE(frame->visible());
    // Index 0 of each list: a circle, the Black pen mode, the BDiagonal hatch, docked to the bottom.
    EXPECT_EQ(frame->shape(), Shape::Circle);
    EXPECT_EQ(frame->penMode(), Shape::Black);
    EXPECT_EQ(frame->brushStyle(), Shape::BDiagonal);
    EXPECT_EQ(frame->align(), Align::Bottom);
    EXPECT_EQ(frame->geometry(), QRect(0, 480, 640, 0));
    EXPECT_EQ(frame->penWidth(), 0);
    EXPECT_EQ(frame->brushColor(), 0);
    EXPECT_EQ(frame->penColor(), 0);
    const Shape* border = Form14->Shape1;
    EXPECT_TRUE(border->visible());
    EXPECT_EQ(border->shape(), Shape::Circle);
    EXPECT_EQ(border->penWidth(), 0);
    EXPECT_EQ(border->geometry(), Form14->rect());  // borders keep the client area
}

TEST_F(LoaderFamilies, PictureBrowserAndTextBoxWithOnlyVisible)
{
    writeInterface(only("picshell", "true") + only("memo", "true"));
    load();
    EXPECT_TRUE(Form3->Panel1->visible());
    // The picture browser takes the 84 x 41 default size and colour 0. Shapes 8 and 7, checked
    // with it, get pen colour 0 and Shape 8 a pen width of 0.
    EXPECT_EQ(Form3->Panel1->geometry(), QRect(0, 0, 84, 41));
    EXPECT_EQ(Form3->Panel1->color(), 0);
    EXPECT_EQ(Form3->Shapes[8]->penColor(), 0);
    EXPECT_EQ(Form3->Shapes[7]->penColor(), 0);
    EXPECT_EQ(Form3->Shapes[8]->penWidth(), 0);
    const Memo* memo = Form3->Memo1;
    EXPECT_TRUE(memo->visible());
    // The text box takes a 161 x 25 default with a border, 3D look, both scroll bars, left
    // alignment and a flat bevel.
    EXPECT_EQ(memo->geometry(), QRect(0, 0, 161, 25));
    EXPECT_TRUE(memo->border());
    EXPECT_TRUE(memoCtl3D(memo));
    EXPECT_EQ(memo->scrollBars(), Memo::Both);
    EXPECT_EQ(memo->alignment(), Alignment::Left);
    EXPECT_EQ(memoBevelKind(memo), BevelKind::Flat);
    EXPECT_EQ(memo->color(), 0);
}

TEST_F(LoaderFamilies, TextBoxWordsAreComparedWithTheirCase)
{
    writeInterface(
        "[memo]\r\nvisible=true\r\nBorderStyle=bsSingle\r\nScrollBars=vertical\r\nAlignment=center\r\n"
        "Bevelkind=Tile\r\nctl3d=0\r\ncolor=65280\r\nfont.style.fsitalic=1\r\nfont.size=9\r\n");
    load();
    const Memo* memo = Form3->Memo1;
    EXPECT_FALSE(memo->border());                       // only "bssingle" gives a border
    EXPECT_EQ(memo->scrollBars(), Memo::NoScrollBars);  // "vertical" is no word: left as it was
    EXPECT_EQ(memo->alignment(), Alignment::Center);
    EXPECT_EQ(memoBevelKind(memo), BevelKind::Tile);
    EXPECT_FALSE(memoCtl3D(memo));
    EXPECT_EQ(memo->color(), 65280);
    EXPECT_TRUE(memo->font().italic);
    // 9 points at 96 dpi is 9 * 96 / 72 = 12, given as -12.
    EXPECT_EQ(memo->font().height, -12);
}

}  // namespace
