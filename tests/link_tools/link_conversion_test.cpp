#include "link_tools_fixture.h"

#include "forms/tform8.h"
#include "links/link_conversion.h"
#include "links/link_editor.h"
#include "links/tform31.h"
#include "support/screenshot.h"

namespace {

using LinkConversion = LinkToolsTest;

const QString kButtonPages = QStringLiteral(
    "[button]\r\nfontpic=1\r\nline=1\r\n"
    "[button1]\r\nfont1=[button] 标题\r\npic1=\\pic\\1.jpg\r\nline1=\\pic\\1.jpg\r\n"
    "[Button2]\r\nfont1=b\r\n");

const QString kImagePages = QStringLiteral(
    "[picture]\r\nfontpic=3\r\nline=2\r\n"
    "[picture1]\r\npic0=x\r\npic1=\\a.jpg\r\npic3=\\c.jpg\r\npic5=\\e.jpg\r\nline1=\\a.jpg\r\nline2=\\b.jpg\r\n"
    "[picture20]\r\npic2=\\b.jpg\r\nline2=\\t.jpg\r\n");

void convert(const QString& source, int item)
{
    Form8->setCaption(source);
    openLinkConversion();
    Form31->ComboBox1->setItemIndex(item);
    Form31->Button1->click();
}

TEST_F(LinkConversion, OpenerShowsTheSourceAndTheFirstTarget)
{
    startLinkTools();
    Form8->setCaption("Slabel2");
    Form31->ComboBox1->setItemIndex(7);
    openLinkConversion();
    EXPECT_FALSE(Form8->enabled());
    EXPECT_EQ(Form31->Label1->caption(), "Slabel2");
    EXPECT_EQ(Form31->ComboBox1->text(), "主按钮1");
    EXPECT_EQ(Form31->ComboBox1->items().size(), 30);
    EXPECT_EQ(Form31->ComboBox1->items().value(29), "主标题10");
    EXPECT_EQ(Form31->Label3->caption(), "转换到的控件之前的数据会丢失！");
    EXPECT_TRUE(Form31->visible());
    EXPECT_FALSE(saveScreenshot(Form31, "link_conversion").isEmpty());

    Form31->closeForm();
    EXPECT_TRUE(Form8->enabled());
}

// The whole page file goes over with its count and row sections named as the target kind's,
// headers matched without regard to case; values stay as they are, also one that holds
// "[button"; the target's previous file is replaced.
TEST_F(LinkConversion, AMainButtonsPagesBecomeAMainImagesOrTitles)
{
    startLinkTools();
    folder.writeText("\\data\\sbutton1.ini", kButtonPages);
    folder.writeText("\\data\\spicture2.ini", "[picture]\r\nfontpic=9\r\n");
    convert("Sbutton1", 11);
    EXPECT_EQ(folder.readText("\\data\\spicture2.ini"),
              "[picture]\r\nfontpic=1\r\nline=1\r\n"
              "[picture1]\r\nfont1=[button] 标题\r\npic1=\\pic\\1.jpg\r\nline1=\\pic\\1.jpg\r\n"
              "[picture2]\r\nfont1=b\r\n");
    EXPECT_EQ(Form31->Label4->caption(), "spicture2");
    EXPECT_EQ(Form31->Label3->caption(), "你所请求的数据已经传输完毕！");
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_EQ(folder.readText("\\data\\sbutton1.ini"), kButtonPages);

    Form31->ComboBox1->setItemIndex(20);
    Form31->ComboBox1Change();
    EXPECT_EQ(Form31->Label3->caption(), "转换到的控件之前的数据会丢失！");
    Form31->Button1Click();
    EXPECT_TRUE(folder.readText("\\data\\slabel1.ini").startsWith("[label]\r\nfontpic=1\r\nline=1\r\n[label1]\r\n"));
}

// From a main image the pictures of pages 0 to "fontpic" go and the picture page count becomes 0;
// the links, and a picture key above the count, stay.
TEST_F(LinkConversion, AMainImageGivesItsLinksOnly)
{
    startLinkTools();
    folder.writeText("\\data\\spicture3.ini", kImagePages);
    convert("Spicture3", 20);
    EXPECT_EQ(folder.readText("\\data\\slabel1.ini"),
              "[label]\r\nfontpic=0\r\nline=2\r\n"
              "[label1]\r\npic5=\\e.jpg\r\nline1=\\a.jpg\r\nline2=\\b.jpg\r\n"
              "[label20]\r\nline2=\\t.jpg\r\n");
    convert("Spicture3", 4);
    EXPECT_TRUE(
        folder.readText("\\data\\sbutton5.ini").startsWith("[button]\r\nfontpic=0\r\nline=2\r\n[button1]\r\npic5="));
}

// One kind to the same kind, a source without its page file and an empty page file have nothing
// to convert: the message, and no file is written.
TEST_F(LinkConversion, NothingToConvertWritesNothing)
{
    startLinkTools();
    folder.writeText("\\data\\slabel2.ini", "[label]\r\nline=1\r\n[label1]\r\nline1=\\x.jpg\r\n");
    folder.writeText("\\data\\slabel5.ini", "[label]\r\nline=7\r\n");
    folder.writeText("\\data\\sbutton4.ini", QString());
    const struct {
        QString source;
        int item;
        QString target;
    } cases[] = {
        {"Slabel2", 24, "\\data\\slabel5.ini"},
        {"Slabel2", 21, "\\data\\slabel2.ini"},
        {"Sbutton9", 10, "\\data\\spicture1.ini"},
        {"Sbutton4", 10, "\\data\\spicture1.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        services->clear();
        const QByteArray before = folder.readBytes(c.target);
        convert(c.source, c.item);
        EXPECT_EQ(services->messages(), QStringList{"该控件没有可转换的数据或者是同一种控件！"});
        EXPECT_TRUE(services->callsOf("beep").isEmpty());
        EXPECT_EQ(folder.readBytes(c.target), before);
        EXPECT_EQ(Form31->Label3->caption(), "转换到的控件之前的数据会丢失！");
    }
    // A conversion that found nothing never writes the text of an earlier one.
    convert("Slabel2", 0);
    convert("Sbutton9", 10);
    EXPECT_FALSE(folder.exists("\\data\\spicture1.ini"));
}

// "查  看" closes the conversion and the editor and opens the editor on the chosen element in its
// kind's layout, converting nothing.
TEST_F(LinkConversion, ViewOpensTheEditorOnTheChosenElement)
{
    startLinkTools();
    folder.writeText("\\data\\sbutton1.ini", kButtonPages);
    openLinkEditor("sbutton1");
    Form8->SpeedButton7Click();
    Form31->ComboBox1->setItemIndex(29);
    Form31->Button2->click();

    EXPECT_FALSE(Form31->visible());
    EXPECT_TRUE(Form8->visible());
    EXPECT_TRUE(Form8->enabled());
    EXPECT_EQ(Form8->caption(), "Slabel10");
    EXPECT_EQ(Form8->Label63->caption(), "slabel");
    EXPECT_EQ(Form8->Label64->caption(), "l100000");
    EXPECT_EQ(Form8->captionRowLabel(20)->caption(), "Label20的标题：");
    EXPECT_FALSE(Form8->pictureBox(1)->visible());
    EXPECT_EQ(Form8->linkRowLabel(3)->caption(), "Label3:");
    EXPECT_EQ(folder.readText("\\data\\slabel10.ini"), "[label]\r\nfontpic=0\r\nline=0\r\n");
    EXPECT_EQ(folder.readText("\\data\\sbutton1.ini"), kButtonPages);
}

}  // namespace
