/*
 * Tests Form3's N1Click link command. For htm and mail it asks an input box and stores the trimmed
 * answer under line. An empty home page answer stores the default, and a cancel keeps the old
 * value. For a main button it opens the Form8 link editor on that button's page file and takes the
 * design out of reach. For any other element it reopens the editor on the main button opened last.
 */
#include "button_fixture.h"

#include "forms/tform8.h"
#include "model/button_section.h"

namespace {

using LinkCommand = ButtonTest;

// One input-box answer, nullopt for a cancel, and the line value expected after it.
struct AddressCase {
    const char* section;
    std::optional<QString> answer;
    QString stored;
};

// A cancelled box keeps the address as it was.
TEST_F(LinkCommand, TheHomePageAndMailButtonsStoreTheTypedAddressOrTheDefaultWithoutUndoCopy)
{
    // The cases run in order on one design, so the mail cancel keeps the address stored by the
    // case before it.
    const AddressCase cases[] = {
        {"htm", std::nullopt, QStringLiteral("www.before.org")},
        {"htm", QStringLiteral("http://www.example.org"), QStringLiteral("http://www.example.org")},
        {"htm", QStringLiteral(""), defaultHomePage()},
        {"mail", QStringLiteral(" me@example.org "), QStringLiteral("me@example.org")},
        {"mail", std::nullopt, QStringLiteral("me@example.org")},
    };
    startDesign(designFile("[htm]\r\nline=www.before.org\r\n"));
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.section);
        select(c.section);
        services->queueInput(c.answer);
        Form3->N1Click();
        EXPECT_EQ(key(c.section, "line"), c.stored);
        if (c.answer) {
            // LinkInputText keeps the answer as typed, spaces included, while line holds it
            // trimmed.
            EXPECT_EQ(shared().LinkInputText, *c.answer);
        }
    }
    // Every case asks once, cancels included, so five boxes were shown, each with an empty
    // starting text.
    const auto asked = services->callsOf("inputBox");
    ASSERT_EQ(asked.size(), 5);
    EXPECT_EQ(asked[1].args, QStringList({"主页连接", "请输入你要连接的网页地址：", ""}));
    EXPECT_EQ(asked[3].args, QStringList({"E-mail", "请输入你的E-mail地址：", ""}));
    EXPECT_FALSE(undoTaken());
    EXPECT_FALSE(Form8->visible());
}

TEST_F(LinkCommand, AMainButtonOpensItsPagesInTheLinkEditorWithTheDesignOutOfReach)
{
    // The program folder ships its data folder.
    folder.writeBytes("\\DATA\\begin.txt", "");
    startDesign();
    select("sbutton10");
    Form3->N1Click();
    EXPECT_EQ(Form8->caption(), "Sbutton10");
    // Label63 gets the family and Label64 the page prefix, b100000 for button 10.
    EXPECT_EQ(Form8->Label63->caption(), "sbutton");
    EXPECT_EQ(Form8->Label64->caption(), "b100000");
    EXPECT_TRUE(Form8->visible());
    // Opening the editor creates the button's page file in the DATA folder.
    EXPECT_TRUE(folder.exists("\\DATA\\sbutton10.ini"));
    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_FALSE(Form3->enabled());
    EXPECT_FALSE(Form29->enabled());
    EXPECT_FALSE(Form6->visible());
    EXPECT_FALSE(Form7->visible());
    EXPECT_FALSE(undoTaken());
    EXPECT_TRUE(services->callsOf("inputBox").isEmpty());
}

TEST_F(LinkCommand, AnyOtherButtonOpensTheEditorOnTheMainButtonOfItsLastOpening)
{
    startDesign();
    select("sbutton4");
    Form3->N1Click();
    Form8->closeForm();
    // button3 and the capitalised Sbutton2 are not main buttons, so the editor opens on sbutton4
    // again, prefix b40000.
    for (const char* current : {"button3", "Sbutton2"}) {
        select(current);
        Form3->N1Click();
        EXPECT_EQ(Form8->caption(), "Sbutton4");
        EXPECT_EQ(Form8->Label64->caption(), "b40000");
        EXPECT_TRUE(Form8->visible());
        Form8->closeForm();
    }
}

}  // namespace
