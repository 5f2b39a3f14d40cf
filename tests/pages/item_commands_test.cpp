/*
 * Tests the next and previous item commands. Each press steps the item index in Form3->Edit2
 * through the walked family's sub elements, and either clicks the one it lands on or turns the
 * family's page when the step meets a hidden or last item. The ItemCommands fixture prepares one
 * family and replaces each sub element's click with a recorder. A test then sets the shown and
 * placed rows, the page and the index, presses a command, and compares the clicks, page, index,
 * sounds and errors that follow.
 */
#include "pages_fixture.h"

#include "platform/core/platform_error.h"

#include <set>

namespace {

// A played album whose walked family has three pages; every sub element's click is recorded as
// "<row>@<page of its family>".
class ItemCommands : public PagesTest {
protected:
    // With play false the album opens unplayed, the design mode case of
    // InDesignModeOnlyTheSoundPlays.
    void startItems(PageKind family, bool play = true)
    {
        startAlbum({}, play);
        useFamily(family);
    }
    // Only the family follows its page set, and it is walked.
    void useFamily(PageKind family)
    {
        family_ = family;
        shared().PagedButtonKind.clear();
        shared().PagedPictureKind.clear();
        shared().PagedTitleKind.clear();
        // The family's count section gets line=3, the three pages the step tables run into; on
        // page 3 a next step does nothing.
        writePageFile(family, QStringLiteral("[%1]\r\nline=3\r\n").arg(countSection(family)));
        selectPageSet(family);
        walk(family);
        // A row equal to failingRow throws a PlatformError; any other row appends its row and
        // current page, e.g. "3@1" for row 3 clicked while on page 1.
        for (int row = 1; row <= kPageRows; ++row) {
            auto* item = static_cast<VclControl<QWidget>*>(subElement(row));
            item->events.onClick = [this, row] {
                if (row == failingRow)
                    throw PlatformError(QStringLiteral("链接文件无法读取。"));
                clicks << QStringLiteral("%1@%2").arg(row).arg(page());
            };
        }
    }

    QWidget* subElement(int row) const
    {
        // Row 1 is SpeedButtons[11] for buttons, Images[18] for pictures and Labels[11] for
        // titles; Title breaks out to the label return after the switch.
        switch (family_) {
        case PageKind::Button:
            return Form3->SpeedButtons[10 + row];
        case PageKind::Picture:
            return Form3->Images[17 + row];
        case PageKind::Title:
            break;
        }
        return Form3->Labels[10 + row];
    }
    int page() const
    {
        const SharedVariables& v = shared();
        return family_ == PageKind::Button ? v.ButtonPage : family_ == PageKind::Picture ? v.PicturePage : v.TitlePage;
    }
    // The conditional yields a reference to the family's own counter, so the assignment writes
    // only that field.
    void setPage(int page) const
    {
        SharedVariables& v = shared();
        (family_ == PageKind::Button    ? v.ButtonPage
         : family_ == PageKind::Picture ? v.PicturePage
                                        : v.TitlePage) = page;
    }
    // Shows exactly the rows given, and places (visible "true") exactly the rows given.
    void showRows(const std::set<int>& rows) const
    {
        for (int row = 1; row <= kPageRows; ++row)
            subElement(row)->setVisible(rows.contains(row));
    }
    // A placed row gets visible=true in its row section and every other row an empty value; the
    // previous command wraps to the highest placed row.
    void designRows(const std::set<int>& rows) const
    {
        for (int row = 1; row <= kPageRows; ++row)
            ini().writeString(rowSection(family_, row), QStringLiteral("visible"),
                              rows.contains(row) ? QStringLiteral("true") : QString());
    }
    // Returns {1..last}; a last below 1 gives an empty set.
    static std::set<int> rowsUpTo(int last)
    {
        std::set<int> rows;
        for (int row = 1; row <= last; ++row)
            rows.insert(row);
        return rows;
    }
    static QString index() { return Form3->Edit2->text(); }

    QStringList clicks;
    // Zero matches no row, since rows start at 1, so by default no click fails.
    int failingRow = 0;

private:
    PageKind family_ = PageKind::Button;
};

struct Step {
    const char* name;
    const char* index;
    std::set<int> shown;
    int page;
    QStringList clicks;
    int pageAfter;
    const char* indexAfter;
};

TEST_F(ItemCommands, NextItemClicksTheItemAfterTheCurrentOneAndTurnsThePageAfterTheLast)
{
    // Example, "past the last shown item": index 2 with rows 1 and 2 shown on page 1. Item 3 is
    // hidden, so the page turns to 2 and its row 1 is clicked, giving "1@2" and index 1. An empty
    // index moves nothing.
    const Step steps[] = {
        {"from the start of a page", "0", {1, 2}, 1, {"1@1"}, 1, "1"},
        {"to a shown item", "2", {1, 2, 3}, 1, {"3@1"}, 1, "3"},
        {"past the last shown item", "2", {1, 2}, 1, {"1@2"}, 2, "1"},
        {"a hidden item ends the page", "4", {1, 2, 3, 4, 6}, 1, {"1@2"}, 2, "1"},
        {"past item 20", "20", rowsUpTo(20), 2, {"1@3"}, 3, "1"},
        {"from 21", "21", rowsUpTo(20), 1, {"1@2"}, 2, "1"},
        {"item 1 hidden at the start", "0", {}, 1, {}, 2, "0"},
        {"item 1 hidden on the new page", "2", {2}, 1, {}, 3, "0"},
        {"the last page", "2", {1, 2}, 3, {}, 3, "2"},
        {"no index yet", "", {1, 2}, 1, {}, 1, ""},
    };
    startItems(PageKind::Button);
    giveSound(QStringLiteral("next2"));
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        showRows(s.shown);
        setPage(s.page);
        Form3->Edit2->setText(QLatin1String(s.index));
        clicks.clear();
        services->clear();

        // SpeedButtons[44] is the button form's next command; next2.wav plays even on steps that
        // click nothing.
        Form3->SpeedButtons[44]->click();

        EXPECT_EQ(clicks, s.clicks);
        EXPECT_EQ(page(), s.pageAfter);
        EXPECT_EQ(index(), QLatin1String(s.indexAfter));
        EXPECT_EQ(sounds().value(0), "next2.wav");
        EXPECT_TRUE(services->errors().isEmpty());
    }
}

TEST_F(ItemCommands, PreviousItemClicksTheItemBeforeAndFromItemOneWrapsToTheHighestPlacedItem)
{
    struct Case {
        Step step;
        std::set<int> designed;
    } cases[] = {
        {{"right after a main element click", "0", {1, 2}, 2, {}, 2, "0"}, {1, 2}},
        {{"to a shown item", "3", {1, 2, 3}, 2, {"2@2"}, 2, "2"}, {1, 2, 3}},
        {{"to a hidden item", "3", {1, 3}, 2, {}, 1, "3"}, {1, 2, 3}},
        {{"from item 1 of page 1", "1", rowsUpTo(5), 1, {"5@1"}, 1, "5"}, rowsUpTo(5)},
        {{"from item 1 with twenty items", "1", rowsUpTo(20), 2, {"20@1"}, 1, "20"}, rowsUpTo(20)},
        // The highest placed item is hidden on the page turned to: one page more, no click.
        {{"to a hidden highest item", "1", rowsUpTo(4), 3, {}, 1, "6"}, rowsUpTo(5)},
        {{"nothing placed", "1", {1}, 2, {}, 1, "1"}, {}},
        {{"no index yet", "", {1, 2}, 2, {}, 2, ""}, {1, 2}},
    };
    // From item 1 on page 2 the step turns back to page 1 and clicks the highest placed row, e.g.
    // "20@1"; on page 1 the page stays. In "to a hidden highest item" the landed row is hidden, so
    // one more page turns and the index ends at 6, one past the five placed rows.
    startItems(PageKind::Button);
    for (const Case& c : cases) {
        const Step& s = c.step;
        SCOPED_TRACE(s.name);
        showRows(s.shown);
        designRows(c.designed);
        setPage(s.page);
        Form3->Edit2->setText(QLatin1String(s.index));
        clicks.clear();

        // SpeedButtons[43] is the button form's previous command.
        Form3->SpeedButtons[43]->click();

        EXPECT_EQ(clicks, s.clicks);
        EXPECT_EQ(page(), s.pageAfter);
        EXPECT_EQ(index(), QLatin1String(s.indexAfter));
        EXPECT_TRUE(services->errors().isEmpty());
    }
}

// Each family turns its pages with the page commands of its own form; a previous step from item
// 1 first turns back with the button form whatever family is walked.
TEST_F(ItemCommands, EachFamilyTurnsPagesWithItsOwnForm)
{
    const struct {
        PageKind family;
        Form form;
        const char* next;
        QStringList nextSounds;
        QStringList previousSounds;
    } families[] = {
        {PageKind::Button,
         Form::Button,
         "next2",
         {"next2.wav", "pagebutton3.wav"},
         {"next1.wav", "pagebutton2.wav", "pagebutton2.wav"}},
        {PageKind::Picture,
         Form::Picture,
         "next2forpic",
         {"next2forpic.wav", "pagepic3.wav"},
         {"next1forpic.wav", "pagebutton2.wav", "pagepic2.wav"}},
        {PageKind::Title,
         Form::Title,
         "next2forlabel",
         {"next2forlabel.wav", "pagelabel3.wav"},
         {"next1forlabel.wav", "pagebutton2.wav", "pagelabel2.wav"}},
    };
    startAlbum();
    for (const char* section : {"next1", "next2", "next1forpic", "next2forpic", "next1forlabel", "next2forlabel",
                                "pagebutton2", "pagebutton3", "pagepic2", "pagepic3", "pagelabel2", "pagelabel3"})
        giveSound(QLatin1String(section));
    for (const auto& f : families) {
        SCOPED_TRACE(f.next);
        useFamily(f.family);
        clicks.clear();
        services->clear();
        designRows({1, 2});
        showRows({1});
        Form3->Edit2->setText(QStringLiteral("1"));

        // Row 2 is placed but hidden, so next from index 1 turns to page 2 and clicks its row 1;
        // the page sound follows the step sound.
        Form3->ItemCommandClick(Item::Next, f.form);
        EXPECT_EQ(sounds(), f.nextSounds);
        EXPECT_EQ(page(), 2);
        EXPECT_EQ(clicks, QStringList{"1@2"});

        services->clear();
        setPage(3);
        // From page 3 at index 1 the step back turns twice, first with the button form and then
        // with the family's own form, because the highest placed row 2 is hidden. It ends on page
        // 1 with index 3.
        Form3->ItemCommandClick(Item::Previous, f.form);
        EXPECT_EQ(sounds(), f.previousSounds);
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(index(), "3");
    }
}

TEST_F(ItemCommands, InDesignModeOnlyTheSoundPlays)
{
    startItems(PageKind::Picture, false);
    giveSound(QStringLiteral("next2forpic"));
    giveSound(QStringLiteral("next1forpic"));
    showRows(rowsUpTo(3));
    for (Item command : {Item::Next, Item::Previous}) {
        Form3->Edit2->setText(QStringLiteral("1"));
        // Each command starts from index 1 and leaves the index and page as they were.
        Form3->ItemCommandClick(command, Form::Picture);
    }
    EXPECT_EQ(sounds(), (QStringList{"next2forpic.wav", "next1forpic.wav"}));
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(index(), "1");
    EXPECT_EQ(page(), 1);
}

TEST_F(ItemCommands, WhileTheFullScreenBrowserShowsTheStepsRunWithoutSounds)
{
    startItems(PageKind::Title);
    giveSound(QStringLiteral("next2forlabel"));
    giveSound(QStringLiteral("pagelabel3"));
    showRows({1});
    Form3->Edit2->setText(QStringLiteral("1"));
    // With Form27 shown, Labels[44] runs the title family's next step. Row 2 is hidden, so page
    // 2's row 1 is clicked, yet neither given sound plays.
    Form27->setVisible(true);

    Form3->Labels[44]->click();

    Form27->hide();
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_EQ(clicks, QStringList{"1@2"});
}

TEST_F(ItemCommands, AnItemClickThatFailsEndsTheCommandBeforeTheIndexMoves)
{
    startItems(PageKind::Button);
    showRows(rowsUpTo(3));
    // Row 2 throws when clicked, so both SpeedButtons[44] and Images[52] stop there with one error
    // each, before index or page change.
    failingRow = 2;
    Form3->Edit2->setText(QStringLiteral("1"));

    Form3->SpeedButtons[44]->click();
    Form3->Images[52]->click();

    EXPECT_EQ(services->errors().size(), 2);
    EXPECT_EQ(index(), "1");
    EXPECT_EQ(page(), 1);
}

// The walk clicks the items themselves: with the shared image shown, a row that links a document
// is followed like any other and the walk moves on to the next row.
TEST_F(ItemCommands, NextItemMovesOnPastLinksTheSharedImageCannotShow)
{
    // The ini captions match those set on Form15's buttons 39 and 40. The page file has one page
    // whose row 1 links an existing document and row 2 a missing one.
    startAlbum(QStringLiteral("[lines]\r\ncaption=关闭连接\r\n[ende]\r\ncaption=非自动激活\r\n"));
    Form15->SpeedButton39->setCaption(QStringLiteral("关闭连接"));
    Form15->SpeedButton40->setCaption(QStringLiteral("非自动激活"));
    folder.writeText(QStringLiteral("\\docs\\note.txt"), QStringLiteral("a document\r\n"));
    writePageFile(PageKind::Button, QStringLiteral("[button]\r\nline=1\r\n[button1]\r\nline1=\\docs\\note.txt\r\n"
                                                   "[button2]\r\nline1=\\docs\\gone.txt\r\n"));
    selectPageSet(PageKind::Button);
    walk(PageKind::Button);
    for (int row = 1; row <= kPageRows; ++row)
        Form3->SpeedButtons[10 + row]->setVisible(row <= 3);
    // Images[54] is the shared image, shown while the rows are walked.
    Form3->Images[54]->show();
    Form3->Edit2->setText(QStringLiteral("0"));

    Form3->SpeedButtons[44]->click();
    EXPECT_EQ(index(), "1");
    // The existing document goes to shellOpen once.
    EXPECT_EQ(services->callsOf(QStringLiteral("shellOpen")).size(), 1);
    Form3->SpeedButtons[44]->click();
    EXPECT_EQ(index(), "2");
    // The missing link only ends up named in Edit6 with no error, and the third step still reaches
    // row 3.
    EXPECT_TRUE(Form3->Edit6->text().endsWith(QLatin1String("gone.txt")));
    Form3->SpeedButtons[44]->click();
    EXPECT_EQ(index(), "3");
    EXPECT_TRUE(services->errors().isEmpty());
}

}  // namespace
