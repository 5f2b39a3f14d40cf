/*
 * Tests the palette's add commands on Form7. Each add picks the next free element of its family in
 * the working "\sys.dat", writes that section's default keys after its "visible", resets the
 * matching element on Form3 and shows the chosen section in Label1. The tests set up the family
 * sections through the fixture, call an add through a member pointer, then compare the written
 * lines, the captions of Label1, SpeedButton1 and SpeedButton2, the messages, errors and beeps,
 * and the stacking of Form3->Images[2]. The cases cover the plain add, the caption rules, families
 * with no free slot, repeated adds, files without sections and default pictures that fail to load.
 */
#include "palette_fixture.h"

#include "forms/tform3.h"

#include <QFile>

#include <functional>

namespace {

using PaletteAdd = PaletteTest;

// Builds one font's key lines in written order: charset, color, height, name, size, then the four
// style switches at 0. A suffix such as "2" gives the keys of a second font, for example
// font.color2.
QStringList fontLines(int color, int height, const QString& suffix = {})
{
    // color is formatted as a signed int, so the two constants below appear as negative numbers in
    // the lines.
    QStringList lines = {"font.charset" + suffix + "=1", "font.color" + suffix + "=" + QString::number(color),
                         "font.height" + suffix + "=" + QString::number(height), "font.name" + suffix + "=宋体",
                         "font.size" + suffix + "=10"};
    for (const char* style : {"fsbold", "fsitalic", "fsunderline", "fsstrikeout"})
        lines.append("font.style." + QString::fromLatin1(style) + suffix + "=0");
    return lines;
}

// The int conversion gives the signed value that fontLines prints. kWindowText is used for
// buttons, kTitleText for titles.
constexpr int kWindowText = int(0x80000008);
constexpr int kTitleText = int(0x80000020);

// One palette item: its add command, its family's section prefix and size, and how its items
// arm the chosen element.
struct Item {
    const char* name;
    void (TForm7::*add)();
    // Sections are this prefix followed by 1 to count.
    const char* prefix;
    int count;
};

// A function-local static, so the list is built once. Its order is the order in which the first
// test runs the adds.
const QList<Item>& items()
{
    static const QList<Item> list = {
        {"main button", &TForm7::SpeedButton1Click, "sbutton", 10},
        {"sub button", &TForm7::SpeedButton2Click, "button", 20},
        {"main title", &TForm7::Label2Click, "slabel", 10},
        {"sub title", &TForm7::Label3Click, "label", 20},
        {"main image", &TForm7::Image2Click, "spicture", 10},
        {"sub image", &TForm7::Image3Click, "picture", 20},
        {"decoration", &TForm7::Image1Click, "pic", 5},
        {"frame", &TForm7::Image5Click, "shape", 5},
    };
    return list;
}

// Every family with three elements in use: the fourth is chosen, its keys written in the order
// the system writes them, after the "visible" that stays "false".
TEST_F(PaletteAdd, WritesTheDefaultsOfTheNextFreeElementInTheSystemsOrder)
{
    // Both button kinds share a head and a middle, but only main buttons get the second font with
    // suffix 2. Both title kinds get it. Only the main title caption is capitalised, as Slabel4.
    const QStringList buttonHead = {"visible=false", "sound=", "cursor=0", "ltems=1"};
    const QStringList buttonMiddle = {"height=40", "width=80", "picture=false", "flat=0"};
    const QStringList titleHead = {"visible=false", "color=15780518", "transparent=0",
                                   "autosize=1",    "sound=",         "cursor=0"};
    const QStringList titleSize = {"height=16", "width=48"};
    const QStringList imageTail = {"autosize=0", "transparent=0", "Stretch=0",     "cursor=0",
                                   "sound=",     "sound2=",       "proportional=0"};
    const QMap<QString, QStringList> expected = {
        {"sbutton4", buttonHead + QStringList{"caption=sbutton4"} + buttonMiddle + fontLines(kWindowText, -11)
                         + fontLines(kWindowText, -11, "2")},
        {"button4", buttonHead + QStringList{"caption=button4"} + buttonMiddle + fontLines(kWindowText, -11)},
        {"slabel4", titleHead + QStringList{"caption=Slabel4"} + titleSize + fontLines(kTitleText, -13)
                        + fontLines(kTitleText, -13, "2")},
        {"label4", titleHead + QStringList{"caption=label4"} + titleSize + fontLines(kTitleText, -13)
                       + fontLines(kTitleText, -13, "2")},
        {"spicture4", QStringList{"visible=false", "height=48", "width=48", "picture=\\DATA\\pic\\s4.jpg",
                                  "picture2=\\DATA\\pic\\s4.jpg"}
                          + imageTail},
        {"picture4", QStringList{"visible=false", "height=48", "width=48", "picture=\\DATA\\pic\\4.jpg",
                                 "picture2=\\DATA\\pic\\4.jpg"}
                         + imageTail},
        {"pic4",
         {"visible=false", "height=48", "width=48", "picture=\\DATA\\pic\\pic.bmp", "autosize=0", "transparent=0",
          "Stretch=0"}},
        {"shape4",
         {"visible=false", "height=65", "width=65", "lcolor=16777215", "wcolor=0", "size=1", "Shape=2", "mode=1",
          "style=6", "align=2"}},
    };

    // Every family starts with three sections in use. Section 5 must still read only visible=false
    // after the add, which is the last check in the loop.
    QString sections;
    for (const Item& item : items())
        sections += family(item.prefix, used(3, item.count));
    startPalette(sections);

    for (const Item& item : items()) {
        const QString section = QString::fromLatin1(item.prefix) + "4";
        // Images[2] is sent to the back before each add, so frontmost() proves that the add
        // brought it forward.
        Form3->Images[2]->sendToBack();
        (Form7->*item.add)();
        // QStringList equality is ordered, so a key written in another order fails as surely as a
        // wrong value.
        EXPECT_EQ(sectionLines(section), expected.value(section)) << item.name;
        EXPECT_EQ(Form7->Label1->caption(), section) << item.name;
        EXPECT_TRUE(frontmost(Form3->Images[2])) << item.name;
        // Nothing but the chosen section changed.
        EXPECT_EQ(sectionLines(QString::fromLatin1(item.prefix) + "5"), QStringList{"visible=false"}) << item.name;
    }
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(services->errors().isEmpty());
    // A successful add makes no "\bak.dat" copy.
    EXPECT_FALSE(folder.exists("\\bak.dat"));
}

// The caption written for a button or title: the first of a family capitalised, the others the
// section name itself, except main titles, which are capitalised throughout. The palette item
// of an armed button always shows the capitalised name.
TEST_F(PaletteAdd, CaptionsAndArmingFollowTheSlot)
{
    struct CaptionCase {
        void (TForm7::*add)();
        const char* prefix;
        int count;
        // The number of leading sections in use. The chosen slot is inUse + 1.
        int inUse;
        const char* caption;
        // The expected SpeedButton1 and SpeedButton2 captions after the add.
        const char* mainItem;
        const char* subItem;
    };
    // sbutton with 9 in use picks sbutton10 and writes the caption "sbutton10", yet SpeedButton1
    // shows "Sbutton10". Title adds put both button items back to their default captions.
    const QList<CaptionCase> cases = {
        {&TForm7::SpeedButton1Click, "sbutton", 10, 0, "Sbutton1", "Sbutton1", "副按钮"},
        {&TForm7::SpeedButton1Click, "sbutton", 10, 9, "sbutton10", "Sbutton10", "副按钮"},
        {&TForm7::SpeedButton2Click, "button", 20, 0, "Button1", "主按钮", "Button1"},
        {&TForm7::SpeedButton2Click, "button", 20, 6, "button7", "主按钮", "Button7"},
        {&TForm7::Label2Click, "slabel", 10, 0, "Slabel1", "主按钮", "副按钮"},
        {&TForm7::Label2Click, "slabel", 10, 1, "Slabel2", "主按钮", "副按钮"},
        {&TForm7::Label3Click, "label", 20, 0, "Label1", "主按钮", "副按钮"},
        {&TForm7::Label3Click, "label", 20, 19, "label20", "主按钮", "副按钮"},
    };
    startPalette();
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " in use " + std::to_string(c.inUse));
        rewriteWorking(family(c.prefix, used(c.inUse, c.count)));
        // An element armed before: the other button item shows a button, Label1 a section.
        Form7->SpeedButton1->setCaption("Sbutton3");
        Form7->SpeedButton2->setCaption("Button3");
        (Form7->*c.add)();
        const QString section = QString::fromLatin1(c.prefix) + QString::number(c.inUse + 1);
        // key() reads the caption back from the working file after the add.
        EXPECT_EQ(key(section, "caption"), c.caption);
        EXPECT_EQ(Form7->Label1->caption(), section);
        EXPECT_EQ(Form7->SpeedButton1->caption(), c.mainItem);
        EXPECT_EQ(Form7->SpeedButton2->caption(), c.subItem);
    }
}

// A family without a free slot writes no key, beeps, says why in one message and sends the
// design surface back: a full family with its own message, any other naming the element that
// blocks. A button add still disarms; the other adds leave Label1 as it was.
TEST_F(PaletteAdd, FamiliesWithoutAFreeSlotSayWhy)
{
    // Family names used in the blocked messages. A full family has its own message, one per
    // family.
    const QMap<QString, QString> names = {
        {"sbutton", "主按钮控件"},  {"button", "副按钮控件"},  {"slabel", "主标题控件"}, {"label", "副标题控件"},
        {"spicture", "主图像控件"}, {"picture", "副图像控件"}, {"pic", "装饰图像控件"},  {"shape", "框架控件"},
    };
    const QMap<QString, QString> fullMessages = {
        {"sbutton", "主按钮控件共有10个，已经全部用完。"},  {"button", "副按钮控件共有20个，已经全部用完。"},
        {"slabel", "主标题控件共有10个，已经全部用完。"},   {"label", "副标题控件共有20个，已经全部用完。"},
        {"spicture", "主图像控件共有10个，已经全部用完。"}, {"picture", "副图像控件共有20个，已经全部用完。"},
        {"pic", "装饰图像控件共有5个，已经全部用完。"},     {"shape", "框架控件共有五个，已经全部用完。"},
    };
    struct Situation {
        const char* name;
        std::function<QStringList(int count)> visible;
        std::function<QString(const QString& name, const QString& prefix, int count)> message;
    };
    // Three ways a family can have no free slot: every section in use; section 2 "false" below
    // section 3 in use; or only the last section "True", which blocks because it is neither true
    // nor false. The full case has no message function, so its text comes from fullMessages.
    const QList<Situation> situations = {
        {"full", [](int count) { return used(count, count); }, {}},
        {"gap",
         [](int count) {
             QStringList s = used(3, count);
             s[1] = "false";
             return s;
         },
         [](const QString& name, const QString& prefix, int) {
             return QStringLiteral("无法添加%1：%2 是空的，但它后面的 %3 仍在使用。")
                 .arg(name, prefix + "2", prefix + "3");
         }},
        {"capitalised",
         [](int count) {
             QStringList s = used(0, count);
             s[count - 1] = "True";
             return s;
         },
         [](const QString& name, const QString& prefix, int count) {
             return QStringLiteral("无法添加%1：%2 的 visible 值“True”既不是 true 也不是 false。")
                 .arg(name, prefix + QString::number(count));
         }},
    };
    startPalette();
    for (const Situation& situation : situations) {
        for (const Item& item : items()) {
            SCOPED_TRACE(std::string(situation.name) + " " + item.name);
            rewriteWorking(family(item.prefix, situation.visible(item.count)));
            // The file bytes are kept to prove that the failed add writes nothing at all.
            const QByteArray before = folder.readBytes("\\sys.dat");
            Form7->Label1->setCaption("label5");
            Form7->SpeedButton1->setCaption("Sbutton2");
            Form7->SpeedButton2->setCaption("Button2");
            Form3->Images[2]->sendToBack();

            (Form7->*item.add)();

            EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
            const QString prefix = QString::fromLatin1(item.prefix);
            // A button add clears Label1 and keeps its own item's caption, but resets the other
            // button item. Any other add keeps "label5" and resets both button items.
            const bool button = prefix == "sbutton" || prefix == "button";
            EXPECT_EQ(Form7->Label1->caption(), button ? QString() : QStringLiteral("label5"));
            EXPECT_EQ(Form7->SpeedButton1->caption(), prefix == "sbutton" ? "Sbutton2" : "主按钮");
            EXPECT_EQ(Form7->SpeedButton2->caption(), prefix == "button" ? "Button2" : "副按钮");
            // For the gap case and count 20, the message names prefix2 as empty and prefix3 as in
            // use. The capitalised case names prefix20.
            const QString message = situation.message ? situation.message(names.value(prefix), prefix, item.count)
                                                      : fullMessages.value(prefix);
            EXPECT_EQ(services->messages(), QStringList{message});
            EXPECT_EQ(services->callsOf("beep").size(), 1);
            // Index 0 means Images[2] stays at the back, where it was put before the add.
            EXPECT_EQ(stackIndex(Form3->Images[2]), 0);
        }
    }
}

// An armed element stays free in the file: the same add again chooses it again.
TEST_F(PaletteAdd, AddingTwiceBeforePlacingArmsTheSameElement)
{
    // button3 and pic1 are the free slots. The armed section's visible stays false, so a second
    // identical add must leave the file bytes and Label1 unchanged.
    startPalette(family("button", used(2, 20)) + family("pic", used(0, 5)));
    for (void (TForm7::*add)() : {&TForm7::SpeedButton2Click, &TForm7::Image1Click}) {
        (Form7->*add)();
        const QByteArray once = folder.readBytes("\\sys.dat");
        const QString armed = Form7->Label1->caption();
        (Form7->*add)();
        EXPECT_EQ(folder.readBytes("\\sys.dat"), once);
        EXPECT_EQ(Form7->Label1->caption(), armed);
    }
    // The decoration add ran last, so it reset SpeedButton2 and left pic1 armed.
    EXPECT_EQ(Form7->SpeedButton2->caption(), "副按钮");
    EXPECT_EQ(Form7->Label1->caption(), "pic1");
}

// A title add without a free slot leaves the element armed before armed: the next click places
// that one.
TEST_F(PaletteAdd, ATitleAddWithoutAFreeSlotLeavesTheArmedElementArmed)
{
    // Four labels in use make Label3Click arm label5. slabel has a gap at 2 below slabel3 in use,
    // so Label2Click must fail and keep label5 armed.
    startPalette(family("label", used(4, 20)) + family("slabel", {"true", "false", "true"}));
    // Drops whatever was recorded before, so only the failed add's message is compared.
    services->clear();
    Form7->Label3Click();
    ASSERT_EQ(Form7->Label1->caption(), "label5");
    Form7->Label2Click();
    EXPECT_EQ(Form7->Label1->caption(), "label5");
    EXPECT_EQ(services->messages(), QStringList{"无法添加主标题控件：slabel2 是空的，但它后面的 slabel3 仍在使用。"});
}

// A fresh or new interface file has no element sections: every family adds its first element,
// and a family whose sections were written without "visible" adds above the ones in use.
TEST_F(PaletteAdd, FamiliesWithoutSectionsOrVisibleKeysAddTheirFirstFreeElement)
{
    startPalette();
    for (const Item& item : items()) {
        SCOPED_TRACE(item.name);
        // With no family sections at all, the add must still pick slot 1 and write its keys,
        // height among them, but not "visible".
        rewriteWorking({});
        (Form7->*item.add)();
        const QString first = QString::fromLatin1(item.prefix) + "1";
        EXPECT_EQ(Form7->Label1->caption(), first);
        EXPECT_NE(key(first, "height"), "<missing>");
        EXPECT_EQ(key(first, "visible"), "<missing>");
        EXPECT_TRUE(services->messages().isEmpty());
    }
    // sbutton2 has keys but no "visible", so it is free above sbutton1. The add overwrites "Kept"
    // with the lowercase section name, because the slot is not the first.
    rewriteWorking("[sbutton1]\r\nvisible=true\r\n[sbutton2]\r\ncaption=Kept\r\n");
    Form7->SpeedButton1Click();
    EXPECT_EQ(Form7->SpeedButton1->caption(), "Sbutton2");
    EXPECT_EQ(key("sbutton2", "caption"), "sbutton2");
}

// The button's look is reset to what its keys say: no glyph, raised, glyph left of the caption,
// "宋体" at 10 points without styles, the arrow cursor. Its caption, size and visibility wait for
// the placing click.
TEST_F(PaletteAdd, AButtonAddResetsTheButtonsLook)
{
    startPalette(family("sbutton", used(0, 10)));
    // The add chooses sbutton1. The test expects Form3->SpeedButtons[1] to be the element it
    // resets.
    SpeedButton* button = Form3->SpeedButtons[1];
    button->setGlyph(Picture(QImage(16, 16, QImage::Format_RGB32)));
    button->setFlat(true);
    button->setLayout(SpeedButton::GlyphTop);
    button->setCursorId(cursors::HandPoint);
    // Every property is set away from its default first, so each expectation below shows that the
    // add reset it.
    FontDef styled;
    styled.name = "黑体";
    styled.height = -20;
    styled.bold = styled.italic = styled.underline = styled.strikeOut = true;
    button->setFont(styled);
    button->setCaption("kept");
    button->resize(30, 20);

    Form7->SpeedButton1Click();

    EXPECT_TRUE(button->glyph().isNull());
    EXPECT_FALSE(button->flat());
    EXPECT_EQ(button->layout(), SpeedButton::GlyphLeft);
    EXPECT_EQ(button->cursorId(), cursors::Default);
    EXPECT_EQ(button->font().name, "宋体");
    EXPECT_EQ(button->font().size(), 10);
    EXPECT_EQ(button->font().height, -13);
    EXPECT_EQ(button->font().color, kWindowText);
    EXPECT_FALSE(button->font().bold || button->font().italic || button->font().underline || button->font().strikeOut);
    EXPECT_EQ(button->caption(), "kept");
    EXPECT_EQ(button->size(), QSize(30, 20));
    EXPECT_FALSE(button->visible());
}

TEST_F(PaletteAdd, ATitleAddResetsTheTitlesFontAndCursorOnly)
{
    startPalette(family("label", used(0, 20)));
    // label1 is chosen, and Labels[11] is the element expected to change. Its colour and
    // transparency are set here only to show that the add leaves them alone.
    Label* title = Form3->Labels[11];
    FontDef styled;
    styled.name = "黑体";
    styled.height = -20;
    styled.color = 0xFF;
    styled.bold = styled.underline = true;
    title->setFont(styled);
    title->setCursorId(cursors::HandPoint);
    title->setColor(0x00FF00);
    title->setTransparent(true);

    Form7->Label3Click();

    EXPECT_EQ(title->font().name, "宋体");
    EXPECT_EQ(title->font().height, -13);
    EXPECT_EQ(title->font().color, kTitleText);
    EXPECT_FALSE(title->font().bold || title->font().underline);
    EXPECT_EQ(title->cursorId(), cursors::Default);
    EXPECT_EQ(title->color(), 0x00FF00);
    EXPECT_TRUE(title->transparent());
    EXPECT_FALSE(title->visible());
}

// The default picture is loaded into the element; its switches are reset, Stretch excepted.
TEST_F(PaletteAdd, AnImageAddLoadsTheDefaultPictureAndResetsTheImage)
{
    startPalette(family("spicture", used(3, 10)) + family("pic", used(0, 5)));
    // spicture4 is chosen for Images[11] and pic1 for Images[3]. Both are first given switches
    // that the add must reset.
    Image* image = Form3->Images[11];
    image->setAutoSize(true);
    image->setProportional(true);
    image->setTransparent(true);
    image->setStretch(true);
    image->setCursorId(cursors::HandPoint);
    Image* decoration = Form3->Images[3];
    decoration->setAutoSize(true);
    decoration->setTransparent(true);

    Form7->Image2Click();
    Form7->Image1Click();

    // The loaded picture is compared by size with a direct load of the same default file.
    EXPECT_EQ(image->picture().size(), Picture::load(folder.filePath("\\DATA\\pic\\s4.jpg")).size());
    EXPECT_FALSE(image->autoSize());
    EXPECT_FALSE(image->proportional());
    EXPECT_FALSE(image->transparent());
    // Stretch is the one switch the add leaves as it was.
    EXPECT_TRUE(image->stretch());
    EXPECT_EQ(image->cursorId(), cursors::Default);
    EXPECT_EQ(image->size(), QSize(48, 48));
    EXPECT_FALSE(image->visible());

    EXPECT_EQ(decoration->picture().size(), Picture::load(folder.filePath("\\DATA\\pic\\pic.bmp")).size());
    EXPECT_FALSE(decoration->autoSize());
    EXPECT_FALSE(decoration->transparent());
    EXPECT_EQ(decoration->size(), QSize(48, 48));
}

TEST_F(PaletteAdd, AFrameAddGivesTheFrameTheLookOfItsKeys)
{
    // One frame is in use, so the add chooses shape2 and Shapes[3] is expected to change.
    // lcolor=16777215 equals the expected brush colour 0xFFFFFF, and size=1 is the pen width.
    startPalette(family("shape", used(1, 5)));
    Shape* frame = Form3->Shapes[3];
    frame->setAlign(Align::Client);
    frame->setBrushColor(0x123456);
    frame->setBrushStyle(Shape::Cross);
    frame->setPenColor(0xFF);
    frame->setPenMode(Shape::Xor);
    frame->setPenWidth(5);
    frame->setShape(Shape::Circle);

    Form7->Image5Click();

    // Align::Client is undone, so the frame takes the 65 by 65 size from its keys.
    EXPECT_EQ(frame->align(), Align::None);
    EXPECT_EQ(frame->size(), QSize(65, 65));
    EXPECT_EQ(frame->brushColor(), 0xFFFFFF);
    EXPECT_EQ(frame->brushStyle(), Shape::Solid);
    EXPECT_EQ(frame->penColor(), 0);
    EXPECT_EQ(frame->penMode(), Shape::Copy);
    EXPECT_EQ(frame->penWidth(), 1);
    EXPECT_EQ(frame->shape(), Shape::Rectangle);
    EXPECT_EQ(Form7->Label1->caption(), "shape2");
}

// A default picture that is missing or cannot be read is loaded before the add writes: one
// message says why, no key is written and the element is not armed.
TEST_F(PaletteAdd, ADefaultPictureThatCannotBeLoadedStopsTheAddBeforeItWrites)
{
    startPalette(family("picture", used(0, 20)) + family("pic", used(0, 5)));
    // 1.jpg is removed and pic.bmp is overwritten with text. Image3's add finds its default
    // picture missing, and Image1's finds its default unreadable.
    ASSERT_TRUE(QFile::remove(folder.filePath("\\DATA\\pic\\1.jpg")));
    folder.writeText("\\DATA\\pic\\pic.bmp", "no bitmap");
    const QByteArray before = folder.readBytes("\\sys.dat");
    for (Image* item : {Form7->Image3, Form7->Image1}) {
        services->clear();
        Form7->Label1->setCaption("slabel2");
        // The palette images are clicked rather than their handlers called, so the click wiring is
        // tested too.
        item->click();
        EXPECT_EQ(services->errors().size(), 1);
        EXPECT_EQ(folder.readBytes("\\sys.dat"), before);
        // Label1 must keep the slabel2 set just before, so the failed add arms nothing.
        EXPECT_EQ(Form7->Label1->caption(), "slabel2");
    }
    // Images[18] must stay without a picture, since the failed load left it empty.
    EXPECT_TRUE(Form3->Images[18]->picture().isNull());
}

}  // namespace
