/*
 * Checks the bulk arrangement command. arrange fills Form24's kind, top, left, count per row and
 * two gaps, then presses Button4. Each test compares the left and top stored in the working file
 * with the live position of the matching Form3 component. Sections written by sized or by hand
 * give each member a stored size, and those stored sizes, not the live ones, space the rows and
 * columns.
 */
#include "dialogs_fixture.h"

#include "dialogs/tform24.h"

namespace {

class BulkArrangement : public DialogsTest {
protected:
    // A kind of -1 leaves ComboBox6 with no item chosen. The numbers go in as text so tests can
    // feed fields that are not whole numbers.
    static void arrange(int kind, const char* top, const char* left, const char* perRow, const char* gapY,
                        const char* gapX)
    {
        Form24->ComboBox6->setItemIndex(kind);
        Form24->Edit6->setText(QLatin1String(top));
        Form24->Edit5->setText(QLatin1String(left));
        Form24->ComboBox8->setText(QLatin1String(perRow));
        Form24->Edit8->setText(QLatin1String(gapY));
        Form24->Edit7->setText(QLatin1String(gapX));
        Form24->Button4->click();
    }

    // Sections of the first count members of a kind, each with the same stored size.
    static QString sized(const char* prefix, int count, int width, int height)
    {
        QString text;
        // Members run from 1 to count. sized("spicture", 2, 58, 33) gives [spicture1] and
        // [spicture2], each with width=58 and height=33, on CRLF lines like the rest of the file.
        for (int n = 1; n <= count; ++n)
            text += QStringLiteral("[%1%2]\r\nwidth=%3\r\nheight=%4\r\n")
                        .arg(QLatin1String(prefix))
                        .arg(n)
                        .arg(width)
                        .arg(height);
        return text;
    }

    QPoint stored(const QString& section) const
    {
        // A missing key reads as -999, so an element the command never placed cannot pass for one
        // placed at 0. The point is built as (left, top).
        return {ini().readInteger(section, QStringLiteral("left"), -999),
                ini().readInteger(section, QStringLiteral("top"), -999)};
    }
};

TEST_F(BulkArrangement, OnePerRowStacksTheMainImagesByTheirStoredHeights)
{
    startDesign(sized("spicture", 10, 58, 33));
    Form3->Images[9]->setBounds(0, 0, 200, 200);  // the live size plays no part
    // Kind 2 is the ten main images, reached as Images[n + 7]. With one per row, each step down is
    // the stored height 33 plus the vertical gap 6, so member 3 stands at 106 + 2 * 39 = 184.
    arrange(2, "106", "518", "1", "6", "518");
    for (int n = 1; n <= 10; ++n) {
        const QPoint place(518, 106 + (n - 1) * 39);
        EXPECT_EQ(stored(QStringLiteral("spicture%1").arg(n)), place) << n;
        EXPECT_EQ(Form3->Images[n + 7]->pos(), place) << n;
    }
    // Member 10 is Images[17]: 106 + 9 * 39 = 457.
    EXPECT_EQ(Form3->Images[17]->pos(), QPoint(518, 457));
    EXPECT_FALSE(undoCopyTaken());
}

TEST_F(BulkArrangement, RowsFillLeftToRightAndTheLastRowMayBeShort)
{
    startDesign(sized("button", 20, 80, 40));
    Form3->SpeedButtons[30]->hide();
    // Arranging twice gives the same places.
    for (int run = 0; run < 2; ++run) {
        arrange(1, "20", "10", "3", "5", "5");
        for (int n = 1; n <= 20; ++n) {
            // The column step is width 80 plus gap 5 = 85, and the row step is height 40 plus gap
            // 5 = 45. Member 20 is in column 19 % 3 = 1 and row 19 / 3 = 6, so it lands at (95,
            // 290).
            const QPoint place(10 + ((n - 1) % 3) * 85, 20 + ((n - 1) / 3) * 45);
            EXPECT_EQ(stored(QStringLiteral("button%1").arg(n)), place) << n;
            EXPECT_EQ(Form3->SpeedButtons[n + 10]->pos(), place) << n;
        }
    }
    // Button 20 is SpeedButtons[30]. It is moved to its place but stays hidden.
    EXPECT_EQ(Form3->SpeedButtons[30]->pos(), QPoint(95, 290));
    EXPECT_FALSE(Form3->SpeedButtons[30]->visible());
}

TEST_F(BulkArrangement, EachElementFollowsTheSizesOfItsNeighbours)
{
    // Ten main buttons in one row; button 2 has no stored width and button 3 a wide one.
    startDesign(QStringLiteral("[sbutton1]\r\nwidth=80\r\n[sbutton2]\r\nheight=40\r\n[sbutton3]\r\nwidth=200\r\n"));
    arrange(0, "7", "3", "10", "0", "4");
    EXPECT_EQ(stored("sbutton1"), QPoint(3, 7));
    // Button 2 starts after button 1 at 3 + 80 + 4 = 87. Button 3 follows button 2's missing width
    // as 0, at 87 + 0 + 4 = 91. Button 4 follows the wide one, at 91 + 200 + 4 = 295.
    EXPECT_EQ(stored("sbutton2"), QPoint(87, 7));
    EXPECT_EQ(stored("sbutton3"), QPoint(91, 7));
    EXPECT_EQ(stored("sbutton4"), QPoint(295, 7));
    // Missing widths count 0: member 10 stands nine gaps and the widths of 1 and 3 from L0.
    EXPECT_EQ(stored("sbutton10"), QPoint(3 + 80 + 200 + 9 * 4, 7));
    EXPECT_FALSE(ini().sectionExists(QStringLiteral("sbutton11")));

    // Two per row: the element below stands under its own column's element.
    arrange(0, "0", "0", "2", "1", "1");
    // Button 3 opens row two: left 0, and top 0 plus button 1's missing height plus gap 1. Button
    // 4 stands under button 2: left 200 + 1 = 201 after button 3, top 40 + 1 = 41.
    EXPECT_EQ(stored("sbutton3"), QPoint(0, 1));
    EXPECT_EQ(stored("sbutton4"), QPoint(201, 41));
}

TEST_F(BulkArrangement, ACountPerRowOutsideTheListPutsEveryElementWhereItsSectionSays)
{
    startDesign(QStringLiteral("[slabel2]\r\nleft=30\r\ntop=40\r\n"));
    for (const char* perRow : {"12", "0", "-1"}) {
        SCOPED_TRACE(perRow);
        const QString before = working();
        Form3->Labels[2]->move(1, 1);
        Form3->Labels[5]->move(9, 9);
        arrange(4, "10", "10", perRow, "5", "5");
        EXPECT_EQ(working(), before);
        EXPECT_EQ(Form3->Labels[2]->pos(), QPoint(30, 40));
        // Labels[5] has no section, so its stored place reads as 0, 0.
        EXPECT_EQ(Form3->Labels[5]->pos(), QPoint(0, 0));
        EXPECT_TRUE(services->messages().isEmpty());
    }
}

TEST_F(BulkArrangement, AFieldThatIsNoWholeNumberGivesOneMessageAndChangesNothing)
{
    startDesign();
    const QString before = working();
    const struct {
        const char* top;
        const char* perRow;
        const char* gapX;
    } cases[] = {{"1O", "3", "5"}, {"", "3", "5"}, {"10", "个数", "5"}, {"10", "3", "x"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        services->clear();
        Form3->SpeedButtons[1]->move(4, 4);
        arrange(0, c.top, "10", c.perRow, "5", c.gapX);
        EXPECT_EQ(working(), before);
        EXPECT_EQ(Form3->SpeedButtons[1]->pos(), QPoint(4, 4));
        // Each bad field gives exactly one beep and one message, and nothing goes through the
        // error reporter.
        EXPECT_EQ(services->callsOf(QStringLiteral("beep")).size(), 1);
        EXPECT_EQ(services->messages(), QStringList({"设置有错误！"}));
        EXPECT_TRUE(services->errors().isEmpty());
    }
    // Without a kind nothing happens, and nothing is said, once the fields convert.
    services->clear();
    arrange(-1, "10", "10", "3", "5", "5");
    EXPECT_EQ(working(), before);
    EXPECT_TRUE(services->calls().isEmpty());
}

}  // namespace
