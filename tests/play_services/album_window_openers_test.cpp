#include "play_services_fixture.h"

#include "forms/tform14.h"
#include "forms/tform2.h"
#include "forms/tform29.h"

#include <QCloseEvent>
#include <QCoreApplication>

#include <functional>

namespace {

class AlbumWindowOpeners : public PlayServicesTest {
protected:
    // The main window at 100, 50, 400 x 300 on a 1024 x 768 screen.
    void placeMainWindow()
    {
        Form3->setBounds(100, 50, 400, 300);
        Form2->Label1->setCaption("1024");
        Form2->Label2->setCaption("768");
    }
};

TEST_F(AlbumWindowOpeners, TheWindowIsPlacedByItsOwnSection)
{
    startAlbum();
    placeMainWindow();
    const struct {
        const char* keys;
        QSize window;
        QPoint expected;
    } cases[] = {
        {"align=auto2", {303, 200}, {360, 284}},  // 512 - 151.5 = 360.5, to the even 360
        {"align=auto2", {301, 201}, {362, 284}},  // 361.5 to 362; 384 - 100.5 to 284
        {"align=auto1", {200, 100}, {200, 150}},
        {"align=alnone", {200, 100}, {100, 50}},
        {"align=alnone\r\ntop=-10\r\nleft=30", {200, 100}, {130, 40}},
        // A word of no rule, or none, gives the window no place of its own: it opens centred
        // on the main window rather than wherever it stood.
        {"align=Auto1", {200, 100}, {200, 150}},
        {"", {200, 100}, {200, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ini().writeString("form15", "align", QString());
        writeKeys(QStringLiteral("[form15]\r\n") + c.keys + "\r\n");
        Form15->setBounds(7, 8, c.window.width(), c.window.height());
        Form3->SpeedButtons[47]->click();
        EXPECT_EQ(QPoint(Form15->left(), Form15->top()), c.expected);
        EXPECT_TRUE(Form15->visible());
    }
}

TEST_F(AlbumWindowOpeners, AWindowNotActiveWithTheAlbumKeepsTheAlbumWaiting)
{
    startAlbum(QString::fromUtf8(kPlay) + "[form14]\r\nchecked=1\r\n");
    Form3->Labels[47]->click();
    EXPECT_TRUE(Form14->visible());
    EXPECT_TRUE(Form3->enabled());
    EXPECT_TRUE(Form29->enabled());

    // The system-settings window is not checked: the about window, which is, closes.
    Form3->Images[57]->click();
    EXPECT_TRUE(Form15->visible());
    EXPECT_FALSE(Form14->visible());
    EXPECT_FALSE(Form3->enabled());
    EXPECT_FALSE(Form29->enabled());

    // The unchecked one stays when the other opens.
    Form3->setEnabled(true);
    Form3->SpeedButtons[45]->click();
    EXPECT_TRUE(Form15->visible());
    EXPECT_TRUE(Form14->visible());
}

// However the about or system-settings window is closed (close(), the window manager's close,
// Alt+F4), the main window and the sprite window its opener disabled are usable again.
TEST_F(AlbumWindowOpeners, AWindowClosedAnyWayGivesTheAlbumBack)
{
    startAlbum();
    const struct {
        const char* how;
        Form* window;
        SpeedButton* opener;
        std::function<void(Form*)> close;
    } cases[] = {
        {"system-settings window, close()", Form15, Form3->SpeedButtons[47], [](Form* w) { w->close(); }},
        {"about window, close()", Form14, Form3->SpeedButtons[45], [](Form* w) { w->close(); }},
        {"system-settings window, the desktop's close", Form15, Form3->SpeedButtons[47],
         [](Form* w) {
             QCloseEvent event;
             QCoreApplication::sendEvent(w, &event);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.opener->click();
        ASSERT_TRUE(c.window->visible());
        ASSERT_FALSE(Form3->enabled());

        c.close(c.window);

        EXPECT_FALSE(c.window->visible());
        EXPECT_TRUE(Form3->enabled());
        EXPECT_TRUE(Form29->enabled());
    }
}

TEST_F(AlbumWindowOpeners, TitlesPlayNoSoundAndDesignModeOpensNothing)
{
    writeSound("sys.wav");
    const QString sounds =
        "[sysforbutton]\r\nsound=\\sound\\sys.wav\r\n[sysforlabel]\r\nsound=\\sound\\sys.wav\r\n"
        "[aboutforpic]\r\nsound=\\sound\\sys.wav\r\n[form14]\r\nchecked=1\r\n";
    startAlbum(QString::fromUtf8(kPlay) + sounds);
    Form3->Labels[46]->click();
    EXPECT_TRUE(played().isEmpty());
    EXPECT_TRUE(Form15->visible());

    TearDown();
    SetUp();
    startAlbum(QString::fromUtf8(kDesign) + sounds);
    Form14->show();
    Form3->SpeedButtons[47]->click();
    Form3->Images[55]->click();
    EXPECT_EQ(played(), QStringList({"sys.wav", "sys.wav"}));
    EXPECT_FALSE(Form14->visible()) << "the checked about window closes in design mode too";
    EXPECT_FALSE(Form15->visible());
    EXPECT_TRUE(Form3->enabled());
}

}  // namespace
