#include "pages_fixture.h"

namespace {

class PageCommands : public PagesTest {
protected:
    // A designed album whose page picture list has a picture for pages 1 to 5, each of its own
    // colour.
    void startPages(const QString& keys = {})
    {
        startAlbum(keys, false);
        for (int page = 1; page <= 5; ++page) {
            const QString stored = QStringLiteral("\\pics\\page%1.bmp").arg(page);
            writePicture(stored, pageColour(page));
            ini().writeString(QStringLiteral("pages"), QStringLiteral("page%1").arg(page), stored);
        }
    }
    static QColor pageColour(int page) { return QColor::fromHsv(page * 60, 255, 255).toRgb(); }
    static QColor pagePicture() { return colourOf(Form3->Images[56]->picture()); }

    // A page file of the kind with the count and, on every page, the caption "p<page>" in row 1.
    void writePages(PageKind kind, int count) const
    {
        QString text =
            QStringLiteral("[%1]\r\nline=%2\r\n[%3]\r\n").arg(countSection(kind)).arg(count).arg(rowSection(kind, 1));
        for (int page = 1; page <= 5; ++page)
            text += QStringLiteral("font%1=p%1\r\n").arg(page);
        writePageFile(kind, text);
    }
    static void run(Page command, Form form = Form::Button) { Form3->PageCommandClick(command, form); }
};

TEST_F(PageCommands, NextPageMovesEachFollowedFamilyUpToItsOwnCount)
{
    startPages();
    writePages(PageKind::Title, 5);
    writePages(PageKind::Button, 2);
    selectPageSet(PageKind::Title);
    selectPageSet(PageKind::Button);
    walk(PageKind::Title);
    shared().TitlePage = 3;
    giveSound(QStringLiteral("pagebutton3"));

    // Both move; the indicator ends with the sub buttons, the page picture follows the titles.
    run(Page::Next);
    EXPECT_EQ(shared().TitlePage, 4);
    EXPECT_EQ(shared().ButtonPage, 2);
    EXPECT_EQ(indicator(), "第2页");
    EXPECT_EQ(pagePicture(), pageColour(4));
    EXPECT_EQ(Form3->Labels[11]->caption(), "p4");
    EXPECT_EQ(Form3->SpeedButtons[11]->caption(), "p2");

    Form3->Edit2->setText(QStringLiteral("6"));
    run(Page::Next);
    EXPECT_EQ(shared().TitlePage, 5);
    EXPECT_EQ(shared().ButtonPage, 2);
    EXPECT_EQ(indicator(), "第5页");
    EXPECT_EQ(Form3->Edit2->text(), "0");

    // On the last page of every family nothing moves, but the sound plays and the page is
    // applied again.
    Form3->Edit2->setText(QStringLiteral("6"));
    Form3->Labels[11]->setCaption(QStringLiteral("changed"));
    run(Page::Next);
    EXPECT_EQ(shared().TitlePage, 5);
    EXPECT_EQ(Form3->Edit2->text(), "6");
    EXPECT_EQ(indicator(), "第5页");
    EXPECT_EQ(pagePicture(), pageColour(5));
    EXPECT_EQ(Form3->Labels[11]->caption(), "p5");
    EXPECT_EQ(sounds(), QStringList(3, QStringLiteral("pagebutton3.wav")));
}

TEST_F(PageCommands, TheLastPicturePageHidesSubImagesWithoutAPictureAndEarlierPagesShowThemAgain)
{
    startPages(
        QStringLiteral("[picture1]\r\nvisible=true\r\n[picture2]\r\nvisible=true\r\n[picture3]\r\nvisible=true\r\n"));
    writePicture(QStringLiteral("\\pics\\a.bmp"), Qt::red);
    writePageFile(PageKind::Picture,
                  QStringLiteral("[picture]\r\nline=3\r\n"
                                 "[picture1]\r\npic1=\\pics\\a.bmp\r\npic2=\\pics\\a.bmp\r\npic3=\\pics\\a.bmp\r\n"
                                 "[picture2]\r\npic1=\\pics\\a.bmp\r\npic2=\\pics\\a.bmp\r\n"
                                 "[picture3]\r\npic1=\\pics\\a.bmp\r\n"));
    selectPageSet(PageKind::Picture);
    walk(PageKind::Picture);
    for (int image : {18, 19, 20})
        Form3->Images[image]->show();

    // Only the last page hides, and only pictures; sub titles and buttons are never hidden.
    Form3->Labels[11]->show();
    run(Page::Next);
    EXPECT_FALSE(Form3->Images[20]->isHidden());
    run(Page::Next);
    EXPECT_FALSE(Form3->Images[18]->isHidden());
    EXPECT_TRUE(Form3->Images[19]->isHidden());
    EXPECT_TRUE(Form3->Images[20]->isHidden());
    EXPECT_FALSE(Form3->Labels[11]->isHidden());

    // Previous page leaves the current item and shows what page 2 uses.
    Form3->Edit2->setText(QStringLiteral("3"));
    run(Page::Previous);
    EXPECT_EQ(shared().PicturePage, 2);
    EXPECT_FALSE(Form3->Images[19]->isHidden());
    EXPECT_TRUE(Form3->Images[20]->isHidden());
    EXPECT_EQ(indicator(), "第2页");
    EXPECT_EQ(pagePicture(), pageColour(2));
    EXPECT_EQ(Form3->Edit2->text(), "3");

    // Last page hides them again whatever page it comes from; first page brings all back.
    run(Page::Last);
    EXPECT_EQ(shared().PicturePage, 3);
    EXPECT_TRUE(Form3->Images[19]->isHidden());
    run(Page::First);
    EXPECT_EQ(shared().PicturePage, 1);
    EXPECT_FALSE(Form3->Images[19]->isHidden());
    EXPECT_FALSE(Form3->Images[20]->isHidden());
    EXPECT_EQ(indicator(), "第1页");
    EXPECT_EQ(pagePicture(), pageColour(1));
    EXPECT_EQ(Form3->Edit2->text(), "0");
}

// The page-turn reference [form10] "page" chooses the page set next page and last page turn.
// Only the sub titles follow; the button page file object is open on a page set of 4 pages.
TEST_F(PageCommands, ThePageTurnReferenceChoosesThePageSetThatTurns)
{
    struct Case {
        const char* reference;
        int titleAfterNext;
        int titleAfterLast;
        int buttonAfterLast;
        const char* indicatorAfterLast;
    } cases[] = {
        {"0", 2, 3, 1, "第3页"},
        {"", 2, 3, 1, "第3页"},
        {"x", 2, 3, 1, "第3页"},
        {"3", 2, 3, 1, "第3页"},
        // The button page set is not followed: next leaves it, last turns it all the same.
        {"1", 1, 1, 4, "第4页"},
        {"2", 1, 1, 1, "第1页"},
        {"7", 1, 1, 1, "-"},
        {"-1", 1, 1, 1, "-"},
    };
    startPages();
    writePages(PageKind::Title, 3);
    writePages(PageKind::Button, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reference);
        ini().writeString(QStringLiteral("form10"), QStringLiteral("page"), QLatin1String(c.reference));
        for (Page command : {Page::Next, Page::Last}) {
            selectPageSet(PageKind::Title);
            shared().ButtonPageIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\data\\sbutton1.ini")));
            shared().ButtonPage = 1;
            shared().PagedButtonKind.clear();
            walk(PageKind::Title);
            Form3->Labels[11]->show();
            Form3->Labels[11]->setCaption(QStringLiteral("changed"));
            Form3->Labels[45]->setCaption(QStringLiteral("-"));

            run(command);

            // The page is applied again whatever turned.
            EXPECT_EQ(Form3->Labels[11]->caption(), QStringLiteral("p%1").arg(shared().TitlePage));
            if (command == Page::Next) {
                EXPECT_EQ(shared().TitlePage, c.titleAfterNext);
                EXPECT_EQ(shared().ButtonPage, 1);
            } else {
                EXPECT_EQ(shared().TitlePage, c.titleAfterLast);
                EXPECT_EQ(shared().ButtonPage, c.buttonAfterLast);
                EXPECT_EQ(indicator(), QString::fromUtf8(c.indicatorAfterLast));
            }
        }
    }
}

TEST_F(PageCommands, FirstPageBeforeAnyMainElementClickOnlySetsThePageNumbers)
{
    startPages(QStringLiteral("[button1]\r\nvisible=true\r\n"));
    folder.writeText(QStringLiteral("\\files\\a.txt"), QStringLiteral("text"));
    writePageFile(PageKind::Button, QStringLiteral("[button1]\r\nline1=\\files\\a.txt\r\nfont1=one\r\n"));
    Form3->Labels[45]->setCaption(QStringLiteral("页     数"));

    run(Page::First);

    EXPECT_EQ(shared().ButtonPage, 1);
    EXPECT_EQ(shared().PicturePage, 1);
    EXPECT_EQ(shared().TitlePage, 1);
    EXPECT_EQ(Form3->Edit2->text(), "0");
    EXPECT_EQ(indicator(), "页     数");
    EXPECT_TRUE(Form3->SpeedButtons[11]->isHidden());
    EXPECT_NE(Form3->SpeedButtons[11]->caption(), "one");
}

TEST_F(PageCommands, PreviousPageOnPageOneShowsThatPageAgain)
{
    startPages(QStringLiteral("[label2]\r\nvisible=true\r\n"));
    folder.writeText(QStringLiteral("\\files\\a.txt"), QStringLiteral("text"));
    writePageFile(PageKind::Title, QStringLiteral("[label2]\r\nline1=\\files\\a.txt\r\n"));
    selectPageSet(PageKind::Title);
    walk(PageKind::Title);
    Form3->Edit2->setText(QStringLiteral("4"));

    run(Page::Previous);

    EXPECT_EQ(shared().TitlePage, 1);
    EXPECT_EQ(indicator(), "第1页");
    EXPECT_EQ(pagePicture(), pageColour(1));
    EXPECT_FALSE(Form3->Labels[12]->isHidden());
    EXPECT_EQ(Form3->Edit2->text(), "4");
}

TEST_F(PageCommands, LastPageNeedsAShownFirstRowAndMayLandOnPageZero)
{
    startPages();
    giveSound(QStringLiteral("pagepic4"));
    writePageFile(PageKind::Title, QStringLiteral("[label]\r\nline=0\r\n[label1]\r\nfont0=zero\r\nfont1=one\r\n"));
    selectPageSet(PageKind::Title);
    walk(PageKind::Title);
    Form3->Edit2->setText(QStringLiteral("2"));
    Form3->Labels[11]->setCaption(QStringLiteral("one"));
    Form3->Labels[45]->setCaption(QStringLiteral("-"));

    // Row 1 of every family hidden: only the sound.
    run(Page::Last, Form::Picture);
    EXPECT_EQ(sounds(), QStringList{"pagepic4.wav"});
    EXPECT_EQ(shared().TitlePage, 1);
    EXPECT_EQ(Form3->Edit2->text(), "2");
    EXPECT_EQ(indicator(), "-");

    Form3->Labels[11]->show();
    run(Page::Last, Form::Picture);
    EXPECT_EQ(shared().TitlePage, 0);
    EXPECT_EQ(indicator(), "第0页");
    EXPECT_EQ(Form3->Edit2->text(), "0");
    EXPECT_EQ(Form3->Labels[11]->caption(), "zero");
}

// The button, picture and title forms of one command give the same result on the same state;
// only the section of their click sound differs, and none sounds while the full-screen browser
// shows.
TEST_F(PageCommands, TheThreeFormsDifferOnlyInTheirSound)
{
    startPages();
    writePages(PageKind::Picture, 4);
    const struct {
        Form form;
        const char* stem;
    } forms[] = {{Form::Button, "pagebutton"}, {Form::Picture, "pagepic"}, {Form::Title, "pagelabel"}};
    for (const auto& f : forms) {
        for (int n = 1; n <= 4; ++n)
            giveSound(QStringLiteral("%1%2").arg(QLatin1String(f.stem)).arg(n));
    }
    for (bool browserShown : {false, true}) {
        Form27->setVisible(browserShown);
        for (int n = 1; n <= 4; ++n) {
            QStringList results;
            for (const auto& f : forms) {
                SCOPED_TRACE(testing::Message() << f.stem << n << " browser " << browserShown);
                selectPageSet(PageKind::Picture);
                walk(PageKind::Picture);
                shared().PicturePage = 2;
                Form3->Images[18]->show();
                services->clear();

                run(Page(n), f.form);

                results << QStringLiteral("%1 %2 %3").arg(shared().PicturePage).arg(indicator(), Form3->Edit2->text());
                EXPECT_EQ(sounds(), browserShown
                                        ? QStringList()
                                        : QStringList{QStringLiteral("%1%2.wav").arg(QLatin1String(f.stem)).arg(n)});
            }
            EXPECT_EQ(results.count(results.first()), 3) << results.join(QLatin1String(" | ")).toStdString();
        }
    }
    Form27->hide();
}

// A page picture that cannot be shown keeps the picture before; the command goes on to apply
// the page, and the file is said once in the run, however often the page is turned to.
TEST_F(PageCommands, APagePictureThatCannotBeShownIsPassedOverAndSaidOnce)
{
    startPages();
    folder.writeText(QStringLiteral("\\pics\\broken.jpg"), QStringLiteral("no picture"));
    ini().writeString(QStringLiteral("pages"), QStringLiteral("page2"), QStringLiteral("\\pics\\broken.jpg"));
    writePages(PageKind::Title, 3);
    selectPageSet(PageKind::Title);
    walk(PageKind::Title);
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        Form3->Labels[35]->click();
        Form3->Edit2->setText(QStringLiteral("5"));
        Form3->Labels[11]->setCaption(QStringLiteral("p1"));

        Form3->Labels[34]->click();

        EXPECT_EQ(shared().TitlePage, 2);
        EXPECT_EQ(Form3->Edit2->text(), "0");
        EXPECT_EQ(indicator(), "第2页");
        EXPECT_EQ(Form3->Labels[11]->caption(), "p2");
    }
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().contains("broken.jpg"));
}

// A played album opens the picture and title page files only with a main element click; a page
// set referenced before that turns as an empty page file would.
TEST_F(PageCommands, APlayedAlbumTurnsPagesBeforeItsPageFilesAreOpen)
{
    startAlbum(QStringLiteral("[form10]\r\npage=2\r\n"));
    ASSERT_FALSE(shared().PicturePageIni);
    ASSERT_FALSE(shared().TitlePageIni);
    writePages(PageKind::Button, 3);
    selectPageSet(PageKind::Button);
    walk(PageKind::Button);
    Form3->SpeedButtons[11]->show();

    for (int n = 1; n <= 4; ++n)
        run(Page(n));
    ini().writeString(QStringLiteral("form10"), QStringLiteral("page"), QStringLiteral("3"));
    run(Page::Last);

    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_EQ(shared().PicturePage, 1);
    EXPECT_EQ(shared().TitlePage, 1);
}

}  // namespace
