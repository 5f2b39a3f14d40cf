/*
 * Tests the hover fonts of the main window's titles. A mouse move over a title that is armed in
 * shared().HoverArmed replaces its font with the section's "2"-suffixed font keys and sets the
 * flag back to 0, so later moves read nothing until a restore re-arms it. moveOver sends a real
 * mouse-move event so that the widget's own event handling runs, unlike the direct handler calls
 * of the other tests.
 */
#include "specials_fixture.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using TitleHover = CanvasSpecialsTest;

// buttons are the buttons held during the move. The button that changed is always NoButton, as for
// any move.
void moveOver(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    // The global position is mapped from the widget-local point so that both agree.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

struct HoverCase {
    const char* keys;
    int charset;
    int color;
    QString name;  // empty: the face the title had
    int size;
    // The expected font after the armed move, one field per key the section may hold.
    bool bold, italic, underline, strikeOut;
};

TEST_F(TitleHover, ArmedTitleTakesItsHoverFontOnceInEitherMode)
{
    // In the second row, fsitalic2=5 is read as true: any non-zero value turns the style on.
    const HoverCase cases[] = {
        // No hover key at all: character set 0, black, the face kept, 8 points, no styles.
        {"", 0, 0, {}, 8, false, false, false, false},
        {"font.charset2=134\r\nfont.color2=255\r\nfont.name2=黑体\r\nfont.size2=16\r\nfont.style.fsbold2=1\r\n"
         "font.style.fsitalic2=5\r\nfont.style.fsunderline2=0\r\nfont.style.fsstrikeout2=1\r\n",
         134, 255, QStringLiteral("黑体"), 16, true, true, false, true},
        // The height alone does not decide: the missing size is 8, set after it.
        {"font.height2=-40\r\n", 0, 0, {}, 8, false, false, false, false},
    };
    startCanvas();
    for (const char* keep : {"false", "true"}) {
        for (const HoverCase& c : cases) {
            SCOPED_TRACE(std::string(keep) + " " + c.keys);
            // A played album shows no designer.
            ini().writeString(QStringLiteral("sys"), QStringLiteral("keep"), QLatin1String(keep));
            Form6->setVisible(QLatin1String(keep) == QLatin1String("false"));
            // The section is erased so that hover keys from the previous row cannot remain.
            ini().eraseSection(QStringLiteral("shellforlabel"));
            writeKeys(QStringLiteral("[shellforlabel]\r\n") + QString::fromUtf8(c.keys));
            shared().HoverArmed[QStringLiteral("shellforlabel")] = 0;
            Label* title = Form3->Labels[37];
            FontDef before = title->font();
            // A face and italic are given first so that the rows can show the face kept and italic
            // cleared when no key sets them.
            before.name = QStringLiteral("仿宋");
            before.italic = true;
            title->setFont(before);

            // Not armed yet at start: the move applies nothing.
            moveOver(title, {3, 3});
            EXPECT_EQ(title->font(), before);

            shared().HoverArmed[QStringLiteral("shellforlabel")] = 1;
            moveOver(title, {4, 4});
            const FontDef font = title->font();
            EXPECT_EQ(font.charset, c.charset);
            EXPECT_EQ(font.color, c.color);
            EXPECT_EQ(font.name, c.name.isEmpty() ? before.name : c.name);
            EXPECT_EQ(font.size(), c.size);
            EXPECT_EQ(font.bold, c.bold);
            EXPECT_EQ(font.italic, c.italic);
            EXPECT_EQ(font.underline, c.underline);
            EXPECT_EQ(font.strikeOut, c.strikeOut);
            EXPECT_EQ(shared().HoverArmed.value(QStringLiteral("shellforlabel")), 0);

            // Showing its hover font, the title reads nothing more until the restore re-arms it.
            ini().writeInteger(QStringLiteral("shellforlabel"), QStringLiteral("font.size2"), 30);
            moveOver(title, {5, 5});
            EXPECT_EQ(title->font().size(), c.size);
        }
    }
}

TEST_F(TitleHover, TitlesKeepTheirHoverFontsUntilTheRestoreRuns)
{
    startCanvas(
        QStringLiteral("[sys]\r\nkeep=false\r\n"
                       "[formlabel]\r\nfont.size=10\r\nfont.size2=20\r\n"
                       "[seelabel]\r\nfont.size=10\r\nfont.size2=20\r\n"));
    // After Button2Click, one move over each title is enough for it to take its size2.
    Form3->Button2Click();
    Label* formLabel = Form3->Labels[48];
    Label* seeLabel = Form3->Labels[49];
    moveOver(formLabel, {2, 2});
    moveOver(seeLabel, {2, 2});
    EXPECT_EQ(formLabel->font().size(), 20);
    EXPECT_EQ(seeLabel->font().size(), 20);

    // Moving over Images[2] puts both titles back to their font.size of 10.
    moveOver(Form3->Images[2], {200, 200});
    EXPECT_EQ(formLabel->font().size(), 10);
    EXPECT_EQ(seeLabel->font().size(), 10);
}

}  // namespace
