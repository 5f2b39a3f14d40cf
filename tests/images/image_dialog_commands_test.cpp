/*
 * Checks popup commands that open a dialog or an input box for an image element instead of
 * changing its keys. SetUp starts the canvas once, and each test chooses an item through choose,
 * then inspects Form4, Form8 or the recorded input-box calls. designerGaveWay tests the state the
 * dialog commands are expected to leave: Form3 and Form29 disabled, Form6 and Form7 hidden. None
 * of these commands is expected to take an undo copy.
 */
#include "images_fixture.h"

#include "forms/tform29.h"
#include "forms/tform4.h"
#include "forms/tform8.h"

#include "model/button_section.h"

namespace {

class ImageDialogCommands : public ImagesTest {
protected:
    void SetUp() override
    {
        ImagesTest::SetUp();
        startCanvas();
    }
    // Whether the designer's windows gave way to a dialog on the main window.
    static bool designerGaveWay()
    {
        return !Form3->isEnabled() && !Form29->isEnabled() && !Form6->visible() && !Form7->visible();
    }
};

TEST_F(ImageDialogCommands, GeneralSettingsShowTheLiveSizeAndPlaceOfThePictureUnderItsName)
{
    const struct {
        const char* section;
        const char* caption;
        int component;
    } cases[] = {{"pic4", "Pic4", 6},
                 {"pagepic2", "pagepic2", 41},
                 {"rimforpic", "rimforpic", 59},
                 {"picture20", "picture20", 37}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Bounds 11, 22, 33, 44 are left, top, width and height. The four edits must read 44, 33,
        // 22, 11, which is height, width, top, left, so each field has its own value.
        Form3->Images[c.component]->setBounds(11, 22, 33, 44);
        // The tab is shown first so the test can see the command hide it.
        Form4->TabSheet2->setTabVisible(true);

        choose(QLatin1String(c.section), Form3->N10);

        EXPECT_EQ(Form4->caption(), QLatin1String(c.caption));
        EXPECT_EQ(QStringList({Form4->Edit1->text(), Form4->Edit2->text(), Form4->Edit3->text(), Form4->Edit4->text()}),
                  QStringList({"44", "33", "22", "11"}));
        EXPECT_FALSE(Form4->TabSheet2->tabVisible());
        EXPECT_TRUE(Form4->visible());
        EXPECT_TRUE(designerGaveWay());
        EXPECT_FALSE(undoCopyTaken());
        // Closing the dialog must enable Form3 again, which undoes what designerGaveWay checked.
        Form4->closeForm();
        EXPECT_TRUE(Form3->isEnabled());
    }
}

TEST_F(ImageDialogCommands, TheLinkCommandOpensTheEditorOnAMainImagesPicturePages)
{
    choose(QStringLiteral("spicture10"), Form3->N24);

    EXPECT_EQ(Form8->caption(), QStringLiteral("Spicture10"));
    EXPECT_EQ(Form8->Label63->caption(), QStringLiteral("spicture"));
    // For spicture10 the text-page prefix is c, then 10, then 0000.
    EXPECT_EQ(Form8->Label64->caption(), QStringLiteral("c100000"));
    // Rows 1 and 20 each show a row label and a Picture label instead of a caption box.
    for (int row : {1, 20}) {
        EXPECT_FALSE(Form8->captionBox(row)->visible());
        EXPECT_TRUE(Form8->captionRowLabel(row)->visible());
        EXPECT_EQ(Form8->linkRowLabel(row)->caption(), QStringLiteral("Picture%1:").arg(row));
    }
    EXPECT_TRUE(Form8->visible());
    EXPECT_TRUE(designerGaveWay());
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(ImageDialogCommands, TheHomePageAndEMailPicturesStoreTheTypedAddressOrTheDefault)
{
    // The existing address lets the case with no answer show that the key is kept.
    writeKeys(QStringLiteral("[htmforpic]\r\nline=old.example\r\n"));
    const struct {
        const char* section;
        std::optional<QString> answer;
        // No answer keeps the stored line; an empty answer stores the default home page; the last
        // mailforpic case keeps the address stored by the case before it.
        QString stored;
    } cases[] = {
        {"htmforpic", std::nullopt, QStringLiteral("old.example")},
        {"htmforpic", QString(), defaultHomePage()},
        {"htmforpic", QStringLiteral("www.example.org"), QStringLiteral("www.example.org")},
        {"mailforpic", QStringLiteral("me@example.org"), QStringLiteral("me@example.org")},
        {"mailforpic", std::nullopt, QStringLiteral("me@example.org")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        services->clear();
        services->queueInput(c.answer);

        choose(QLatin1String(c.section), Form3->N24);

        EXPECT_EQ(key(QLatin1String(c.section), QStringLiteral("line")), c.stored);
        if (c.answer) {
            // LinkInputText holds the answer as typed, even when it is empty and the key gets the
            // default.
            EXPECT_EQ(shared().LinkInputText, *c.answer);
        }
        const auto asked = services->callsOf(QStringLiteral("inputBox"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_EQ(asked[0].args, QLatin1String(c.section) == QLatin1String("htmforpic")
                                     ? QStringList({"主页连接", "请输入你要连接的网页地址：", ""})
                                     : QStringList({"E-mail", "请输入你的E-mail地址：", ""}));
    }
    // Neither opens the editor nor sets the designer aside.
    EXPECT_FALSE(Form8->visible());
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form6->visible());
}

}  // namespace
