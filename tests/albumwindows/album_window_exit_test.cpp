// The ways out of the album windows of a played album: a window left undesigned has no place and
// no button of its own, and must neither open off the album nor keep the album waiting.
#include "album_fixture.h"

#include "forms/tform29.h"

#include <QApplication>
#include <QKeyEvent>

#include <functional>

namespace {

class AlbumWindowExit : public AlbumWindowsTest {
protected:
    // A played album whose main window stands at 100, 50, 400 x 300 on a 1024 x 768 screen; the
    // start-up window counts its closes, each of which ends the program.
    void startAlbum(const QString& more = {})
    {
        programEnds = 0;
        startPlay(playFile(more));
        Form3->setBounds(100, 50, 400, 300);
        Form2->Label1->setCaption("1024");
        Form2->Label2->setCaption("768");
        auto previous = Form1->onClose;
        Form1->onClose = [this, previous](Form::CloseAction& action) {
            ++programEnds;
            if (previous)
                previous(action);
        };
    }

    static void pressKey(QWidget* window, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }

    // Centred on the main window, to the pixel that rounding leaves.
    static void expectCentredOnAlbum(const QWidget* window, QPoint albumCentre)
    {
        const QPoint centre = window->geometry().center();
        EXPECT_NEAR(centre.x(), albumCentre.x(), 1);
        EXPECT_NEAR(centre.y(), albumCentre.y(), 1);
    }

    int programEnds = 0;
};

struct AlbumWindowCase {
    const char* name;
    Form* window;
    std::function<void()> open;
    Image* surface;
    SpeedButton* ok;
};

QList<AlbumWindowCase> albumWindowCases()
{
    return {
        {"system-settings window", Form15, [] { Form3->SpeedButtons[47]->click(); }, Form15->Image2,
         Form15->SpeedButton1},
        {"about window", Form14, [] { Form3->Images[55]->click(); }, Form14->Image2, Form14->SpeedButton1},
    };
}

TEST_F(AlbumWindowExit, AnUndesignedWindowOpensOverTheAlbumAndEscapeOrAClickClosesIt)
{
    startAlbum();
    for (const AlbumWindowCase& c : albumWindowCases()) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(c.window->visible());
        expectCentredOnAlbum(c.window, Form3->geometry().center());
        EXPECT_FALSE(Form3->enabled());

        open(c.window);
        pressKey(c.window, Qt::Key_Escape);
        EXPECT_FALSE(c.window->visible());
        EXPECT_TRUE(Form3->enabled());
        EXPECT_TRUE(Form29->enabled());

        c.open();
        open(c.window);
        click(c.surface, {30, 30});
        EXPECT_FALSE(c.window->visible());
        EXPECT_TRUE(Form3->enabled());
    }
}

// A window with its OK button shown closes by that button only; a press that drags a movable
// window is no click.
TEST_F(AlbumWindowExit, AWindowWithItsOkOrDraggedStaysOpen)
{
    startAlbum("[form15]\r\ncango=1\r\n[form14]\r\ncango=1\r\n");
    for (const AlbumWindowCase& c : albumWindowCases()) {
        SCOPED_TRACE(c.name);
        c.ok->show();  // as the loader shows a designed OK button
        c.open();
        open(c.window);
        pressKey(c.window, Qt::Key_Escape);
        click(c.surface, {30, 30});
        EXPECT_TRUE(c.window->visible());

        c.ok->hide();
        const QPoint before = c.window->pos();
        press(c.surface, {30, 30});
        moveBy(c.surface, {40, 25});
        release(c.surface);
        EXPECT_EQ(c.window->pos(), before + QPoint(40, 25));
        EXPECT_TRUE(c.window->visible()) << "the drag's release is no click";
        c.window->hideForm();
    }
}

TEST_F(AlbumWindowExit, InDesignModeEscapeAndAClickCloseNothing)
{
    startDesign();
    for (const AlbumWindowCase& c : albumWindowCases()) {
        SCOPED_TRACE(c.name);
        open(c.window);
        pressKey(c.window, Qt::Key_Escape);
        click(c.surface, {30, 30});
        EXPECT_TRUE(c.window->visible());
    }
}

// An end window without a placement of its own stands where the album stood; it has no button,
// so Escape or a click ends the closing album at once.
TEST_F(AlbumWindowExit, AnUnplacedEndWindowStandsOverTheAlbumAndEscapeOrAClickEndsIt)
{
    const std::function<void()> ways[] = {
        [] { pressKey(Form13, Qt::Key_Escape); },
        [this] {
            click(Form13->Image1, {10, 10});
        },
    };
    for (const auto& way : ways) {
        startAlbum("[form5]\r\nvisible=1\r\ntimer1=5000\r\n");
        const QPoint albumCentre = Form3->geometry().center();
        Form3->SpeedButtons[36]->click();
        ASSERT_TRUE(Form13->visible());
        expectCentredOnAlbum(Form13, albumCentre);
        EXPECT_EQ(programEnds, 0);
        way();
        EXPECT_EQ(programEnds, 1);
        TearDown();
        SetUp();
    }
}

// Without a close element of its own the played main window closes at Escape, as its close
// element would; a preview of an empty design is such a window.
TEST_F(AlbumWindowExit, AMainWindowWithoutCloseElementClosesAtEscape)
{
    startAlbum();
    pressKey(Form3, Qt::Key_A);
    EXPECT_EQ(programEnds, 0);
    pressKey(Form3, Qt::Key_Escape);
    EXPECT_EQ(programEnds, 1);

    TearDown();
    SetUp();
    startDesign();
    pressKey(Form3, Qt::Key_Escape);
    EXPECT_TRUE(Form3->visible());
}

// A designed close element of any of its three kinds is the album's way out: Escape closes
// nothing then.
TEST_F(AlbumWindowExit, AMainWindowWithACloseElementStaysOpenAtEscape)
{
    const struct {
        const char* section;
        std::function<bool()> shown;
    } cases[] = {
        {"closeforbutton", [] { return Form3->SpeedButtons[36]->visible(); }},
        {"closeforpic", [] { return Form3->Images[40]->visible(); }},
        {"closeforlabel", [] { return Form3->Labels[32]->visible(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        folder.copyProgramResources();
        // The album shows its small elements, of which the close button and title are.
        startAlbum(QStringLiteral("[form25]\r\ndown=1\r\n[%1]\r\nvisible=true\r\n").arg(QLatin1String(c.section)));
        Form1->Button1Click();
        ASSERT_TRUE(c.shown());
        pressKey(Form3, Qt::Key_Escape);
        EXPECT_EQ(programEnds, 0);
        EXPECT_TRUE(Form3->visible());
        TearDown();
        SetUp();
    }
}

}  // namespace
