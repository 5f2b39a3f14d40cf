#include "pages_fixture.h"

#include "forms/shared_variables.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_job.h"
#include "support/photo_picture.h"

#include <QDeadlineTimer>
#include <QTimer>

#include <condition_variable>
#include <mutex>

namespace {

const QColor kOld(Qt::blue);
const QColor kRed(Qt::red);
const QColor kGreen(Qt::green);

// Holds the decodes of the files whose names contain one of the given parts until the test lets
// go; each for a few seconds at most, so that code which waits for one on the window's thread
// comes back to fail the test.
class HeldDecodes {
public:
    explicit HeldDecodes(QStringList parts) : parts_(std::move(parts))
    {
        setPictureJobGate([this](const QString& path) { hold(path); });
    }
    ~HeldDecodes()
    {
        letGo();
        setPictureJobGate({});
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return holding_ == 0; });
    }

    void letGo()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // Whether the decodes are still held: neither let go nor come back on their own.
    bool holds() const
    {
        const std::lock_guard lock(mutex_);
        return !released_ && !timedOut_;
    }
    // Whether every decode held has gone on.
    bool left() const
    {
        const std::lock_guard lock(mutex_);
        return holding_ == 0;
    }

private:
    void hold(const QString& path)
    {
        if (std::none_of(parts_.cbegin(), parts_.cend(), [&](const QString& part) { return path.contains(part); }))
            return;
        std::unique_lock lock(mutex_);
        ++holding_;
        if (!changed_.wait_for(lock, std::chrono::seconds(5), [this] { return released_; }))
            timedOut_ = true;
        --holding_;
        changed_.notify_all();
    }

    const QStringList parts_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    bool timedOut_ = false;
    int holding_ = 0;
};

class PageApplication : public PagesTest {
protected:
    // Every sub element starts with the caption "old" and a blue picture or glyph.
    void giveOldLooks() const
    {
        writePicture(QStringLiteral("\\pics\\old.bmp"), kOld);
        const Picture old = Picture::load(folder.filePath(QStringLiteral("\\pics\\old.bmp")));
        for (int row = 1; row <= kPageRows; ++row) {
            Form3->Labels[10 + row]->setCaption(QStringLiteral("old"));
            Form3->Images[17 + row]->setPicture(old);
            Form3->SpeedButtons[10 + row]->setGlyph(old);
            Form3->SpeedButtons[10 + row]->setCaption(QStringLiteral("old"));
        }
    }
    static QColor image(int row) { return colourOf(Form3->Images[17 + row]->picture()); }
    static QColor glyph(int row) { return colourOf(Form3->SpeedButtons[10 + row]->glyph()); }
    static QString title(int row) { return Form3->Labels[10 + row]->caption(); }
    static QString button(int row) { return Form3->SpeedButtons[10 + row]->caption(); }
};

TEST_F(PageApplication, EachFollowedFamilyTakesItsOwnPageRowByRow)
{
    startAlbum();
    writePicture(QStringLiteral("\\pics\\red.png"), kRed);
    writePicture(QStringLiteral("\\pics\\green.bmp"), kGreen);
    writePageFile(PageKind::Title,
                  QStringLiteral("[label1]\r\nfont1=page one\r\nfont2=second\r\n[label2]\r\nfont1=only on one\r\n"));
    writePageFile(PageKind::Picture,
                  QStringLiteral("[picture1]\r\npic1=\\pics\\red.png\r\n[picture2]\r\npic1=\\pics\\missing.jpg\r\n"));
    writePageFile(PageKind::Button, QStringLiteral("[button1]\r\npic3=\\pics\\green.bmp\r\nfont3=third\r\n"
                                                   "[button2]\r\nfont3=caption only\r\n"
                                                   "[button3]\r\npic3=\\pics\\green.bmp\r\n"));
    for (PageKind kind : {PageKind::Title, PageKind::Picture, PageKind::Button})
        selectPageSet(kind);
    shared().TitlePage = 2;
    shared().ButtonPage = 3;
    Form3->Edit2->setText(QStringLiteral("7"));
    Form3->Labels[45]->setCaption(QStringLiteral("第9页"));
    giveOldLooks();

    Form3->Button1Click();
    landPagePictures();

    EXPECT_EQ(title(1), "second");
    EXPECT_EQ(title(2), "");
    EXPECT_EQ(title(20), "");
    EXPECT_EQ(image(1), kRed);
    EXPECT_EQ(image(2), kOld);
    EXPECT_EQ(image(20), kOld);
    EXPECT_EQ(glyph(1), kGreen);
    EXPECT_EQ(button(1), "third");
    EXPECT_EQ(glyph(2), kOld);
    EXPECT_EQ(button(2), "caption only");
    EXPECT_EQ(glyph(3), kGreen);
    EXPECT_EQ(button(3), "");
    // Hidden elements take their page like shown ones, and stay hidden; nothing else moves.
    EXPECT_TRUE(Form3->Labels[11]->isHidden());
    EXPECT_TRUE(Form3->Images[18]->isHidden());
    EXPECT_EQ(shared().TitlePage, 2);
    EXPECT_EQ(Form3->Edit2->text(), "7");
    EXPECT_EQ(indicator(), "第9页");
    EXPECT_TRUE(services->errors().isEmpty());
}

TEST_F(PageApplication, OnlyAGateHoldingItsKindExactlyAppliesTheFamily)
{
    startAlbum({}, false);
    writePicture(QStringLiteral("\\pics\\red.bmp"), kRed);
    writePageFile(PageKind::Title, QStringLiteral("[label1]\r\nfont1=new\r\n"));
    writePageFile(PageKind::Picture, QStringLiteral("[picture1]\r\npic1=\\pics\\red.bmp\r\n"));
    writePageFile(PageKind::Button, QStringLiteral("[button1]\r\nfont1=new\r\n"));
    for (const char* gate : {"", "Slabel", "button", "spicture "}) {
        SCOPED_TRACE(gate);
        for (PageKind kind : {PageKind::Title, PageKind::Picture, PageKind::Button})
            selectPageSet(kind);
        shared().PagedTitleKind = shared().PagedPictureKind = shared().PagedButtonKind = QLatin1String(gate);
        giveOldLooks();

        Form3->Button1Click();

        EXPECT_EQ(title(1), "old");
        EXPECT_EQ(image(1), kOld);
        EXPECT_EQ(button(1), "old");
    }
}

TEST_F(PageApplication, PageZeroEmptiesTheCaptionsAndKeepsThePictures)
{
    startAlbum();
    writePicture(QStringLiteral("\\pics\\red.bmp"), kRed);
    writePageFile(PageKind::Title, QStringLiteral("[label]\r\nline=0\r\n[label1]\r\nfont1=one\r\n"));
    writePageFile(PageKind::Button, QStringLiteral("[button1]\r\npic1=\\pics\\red.bmp\r\nfont1=one\r\n"));
    selectPageSet(PageKind::Title);
    selectPageSet(PageKind::Button);
    shared().TitlePage = shared().ButtonPage = 0;
    giveOldLooks();

    Form3->Button1Click();

    EXPECT_EQ(title(1), "");
    EXPECT_EQ(button(1), "");
    EXPECT_EQ(glyph(1), kOld);
}

// A file that is there but cannot be shown keeps the old look of its row, and the application
// goes on with the rows and families after it. The file is said once in the run, not at every
// page turn.
TEST_F(PageApplication, AFileThatCannotBeShownIsPassedOverAndSaidOnce)
{
    struct Case {
        const char* name;
        PageKind damaged;
        int row;
    } cases[] = {{"sub image", PageKind::Picture, 3}, {"glyph", PageKind::Button, 2}};
    startAlbum();
    writePicture(QStringLiteral("\\pics\\red.bmp"), kRed);
    folder.writeText(QStringLiteral("\\pics\\broken.jpg"), QStringLiteral("no picture"));
    writePicture(QStringLiteral("\\pics\\photo.png"), kRed);
    QString pictures, buttons;
    for (int row = 1; row <= kPageRows; ++row) {
        pictures += QStringLiteral("[picture%1]\r\npic1=\\pics\\red.bmp\r\n").arg(row);
        buttons += QStringLiteral("[button%1]\r\npic1=\\pics\\red.bmp\r\nfont1=new\r\n").arg(row);
    }
    writePageFile(PageKind::Title, QStringLiteral("[label1]\r\nfont1=new\r\n"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services->clear();
        writePageFile(PageKind::Picture, pictures);
        writePageFile(PageKind::Button, buttons);
        IniFile damaged(folder.filePath(pageFileName({c.damaged, 1})));
        // A glyph is a bitmap whatever its file is called, so a PNG fails as one.
        damaged.writeString(rowSection(c.damaged, c.row), QStringLiteral("pic1"),
                            c.damaged == PageKind::Picture ? QStringLiteral("\\pics\\broken.jpg")
                                                           : QStringLiteral("\\pics\\photo.png"));
        for (PageKind kind : {PageKind::Title, PageKind::Picture, PageKind::Button})
            selectPageSet(kind);
        for (int turn = 0; turn < 2; ++turn) {
            giveOldLooks();
            Form3->Button1->click();
            landPagePictures();
        }

        ASSERT_EQ(services->errors().size(), 1);
        EXPECT_TRUE(services->errors().first().contains(c.damaged == PageKind::Picture ? "broken.jpg" : "photo.png"));
        EXPECT_EQ(title(1), "new");
        EXPECT_EQ(image(c.damaged == PageKind::Picture ? c.row + 1 : 20), kRed);
        EXPECT_EQ(button(20), "new");
        EXPECT_EQ(glyph(20), kRed);
        if (c.damaged == PageKind::Picture) {
            EXPECT_EQ(image(2), kRed);
            EXPECT_EQ(image(3), kOld);
        } else {
            EXPECT_EQ(glyph(1), kRed);
            EXPECT_EQ(glyph(2), kOld);
            EXPECT_EQ(button(2), "new");
        }
    }
}

// A page of photos turns without decoding them whole: each sub image takes its row's photo at
// about the size it shows it, one that sizes itself to its picture the whole photo; whatever
// reads a picture's pixels later gets the whole photo of its own row.
TEST_F(PageApplication, EachSubImageTakesItsRowsPhotoAtTheSizeItShowsIt)
{
    startAlbum();
    QString pictures;
    for (int row = 1; row <= 4; ++row) {
        const QString stored = QStringLiteral("\\pics\\%1.jpg").arg(row);
        folder.writeBytes(stored, encodeJpeg(photoPicture(QSize(640 + 16 * row, 480)), 90));
        pictures += QStringLiteral("[picture%1]\r\npic1=%2\r\n").arg(row).arg(stored);
        Image* image = Form3->Images[17 + row];
        image->setBounds(0, 0, 136, 88);
        image->setStretch(true);
    }
    Form3->Images[19]->setAutoSize(true);
    writePageFile(PageKind::Picture, pictures);
    selectPageSet(PageKind::Picture);

    Form3->Button1Click();
    landPagePictures();

    for (int row = 1; row <= 4; ++row) {
        SCOPED_TRACE(row);
        const Picture& picture = Form3->Images[17 + row]->picture();
        const QImage whole = decodeJpegFile(folder.filePath(QStringLiteral("\\pics\\%1.jpg").arg(row)));
        EXPECT_EQ(picture.size(), whole.size());
        EXPECT_EQ(picture.frameToDraw(0, QSize(1, 1)).size(), row == 2 ? whole.size() : QSize(136, 88));
        EXPECT_EQ(picture.image(), whole);
    }
    EXPECT_TRUE(services->errors().isEmpty());
}

// The window's event loop goes on while a sub image's picture is decoded: a timer due before the
// page was applied fires while the decode is held back. Each row lands on its own, and a row
// whose picture takes a while shows the blank slot meanwhile; a file that cannot be shown then
// gives its row back what it showed before.
TEST_F(PageApplication, TheWindowGoesOnWhileAPictureIsDecodedAndEachRowLandsOnItsOwn)
{
    startAlbum();
    writePicture(QStringLiteral("\\pics\\red.bmp"), kRed);
    writePicture(QStringLiteral("\\pics\\green.bmp"), kGreen);
    folder.writeText(QStringLiteral("\\pics\\broken.jpg"), QStringLiteral("no picture"));
    writePageFile(PageKind::Picture, QStringLiteral("[picture1]\r\npic1=\\pics\\red.bmp\r\n"
                                                    "[picture2]\r\npic1=\\pics\\green.bmp\r\n"
                                                    "[picture3]\r\npic1=\\pics\\broken.jpg\r\n"));
    selectPageSet(PageKind::Picture);
    giveOldLooks();
    HeldDecodes held({QStringLiteral("green"), QStringLiteral("broken")});
    bool fired = false;
    bool heldWhenFired = false;
    QTimer::singleShot(10, [&] {
        fired = true;
        heldWhenFired = held.holds();
    });

    Form3->Button1Click();

    ASSERT_TRUE(runEventsUntil([&] { return fired; }));
    EXPECT_TRUE(heldWhenFired);
    // Each held row turns blank a moment after its decode began, the rows not all in one pass.
    ASSERT_TRUE(runEventsUntil([] {
        return image(1) == kRed && Form3->Images[19]->picture().isNull() && Form3->Images[20]->picture().isNull();
    }));
    EXPECT_TRUE(held.holds());
    EXPECT_TRUE(services->errors().isEmpty());

    held.letGo();
    landPagePictures();

    EXPECT_EQ(image(1), kRed);
    EXPECT_EQ(image(2), kGreen);
    EXPECT_EQ(image(3), kOld);
    ASSERT_EQ(services->errors().size(), 1);
    EXPECT_TRUE(services->errors().first().contains("broken.jpg"));
}

// A page turned again before its pictures landed: a row the new page gives a picture drops the
// one on its way, also when that one lands last; a row the new page leaves alone takes it, as it
// keeps the picture of the page before. A sub image given its hover picture meanwhile keeps it.
TEST_F(PageApplication, APageTurnedAgainDropsThePicturesStillOnTheirWay)
{
    startAlbum(QStringLiteral("[two]\r\nline=1\r\n[picture4]\r\npicture2=\\pics\\hover.bmp\r\n"));
    writePicture(QStringLiteral("\\pics\\late.bmp"), kRed);
    writePicture(QStringLiteral("\\pics\\first.bmp"), kRed);
    writePicture(QStringLiteral("\\pics\\second.bmp"), kGreen);
    writePicture(QStringLiteral("\\pics\\hover.bmp"), Qt::yellow);
    QString pages = QStringLiteral(
        "[picture1]\r\npic1=\\pics\\late.bmp\r\npic2=\\pics\\second.bmp\r\n"
        "[picture2]\r\npic1=\\pics\\first.bmp\r\npic2=\\pics\\second.bmp\r\n");
    for (int row = 3; row <= 4; ++row)
        pages += QStringLiteral("[picture%1]\r\npic1=\\pics\\first.bmp\r\n").arg(row);
    writePageFile(PageKind::Picture, pages);
    selectPageSet(PageKind::Picture);
    giveOldLooks();
    HeldDecodes held({QStringLiteral("late")});

    // Nothing lands before the event loop runs again.
    Form3->Button1Click();
    shared().PicturePage = 2;
    Form3->Button1Click();
    shared().HoverArmed[QStringLiteral("picture4")] = 1;
    Form3->ImageMouseMove(21, {}, 1, 1);

    ASSERT_TRUE(runEventsUntil([] { return image(1) == kGreen && image(2) == kGreen; }));
    EXPECT_TRUE(held.holds());
    held.letGo();
    landPagePictures();
    // The late decode ends a moment after it goes on; what it would bring lands by then.
    ASSERT_TRUE(runEventsUntil([&] { return held.left(); }));
    QDeadlineTimer settle(200);
    runEventsUntil([&] { return settle.hasExpired(); });

    EXPECT_EQ(image(1), kGreen);
    EXPECT_EQ(image(2), kGreen);
    EXPECT_EQ(image(3), kRed);
    EXPECT_EQ(image(4), QColor(Qt::yellow));
    EXPECT_TRUE(services->errors().isEmpty());
}

class ShowStep : public PagesTest {};

TEST_F(ShowStep, APlacedSubElementAppearsWhenItsPageNamesAnExistingFile)
{
    struct Row {
        const char* section;
        const char* visible;
        const char* pageKeys;  // of its row in the page file, page 1
        bool shownBefore;
        bool shownAfter;
    } rows[] = {
        {"button1", "true", "line1=\\files\\a.txt", false, true},
        {"button2", "true", "line1=\\files\\missing.txt", false, false},
        {"button3", "true", "line1=\\files\\missing.txt", true, true},
        {"button4", "True", "line1=\\files\\a.txt", false, false},
        {"button5", "1", "line1=\\files\\a.txt", false, false},
        {"button6", "true", "line1=", false, false},
        {"button7", "true", "line1=\\files", false, false},
        // A sub image is judged by its picture, not by its link.
        {"picture1", "true", "pic1=\\files\\a.bmp", false, true},
        {"picture2", "true", "line1=\\files\\a.txt", false, false},
        {"label1", "true", "line1=\\files\\a.txt", false, true},
        {"label2", "false", "line1=\\files\\a.txt", false, false},
    };
    startAlbum({}, false);
    folder.writeText(QStringLiteral("\\files\\a.txt"), QStringLiteral("text"));
    writePicture(QStringLiteral("\\files\\a.bmp"), Qt::red);
    for (const Row& row : rows) {
        const QString section = QLatin1String(row.section);
        ini().writeString(section, QStringLiteral("visible"), QLatin1String(row.visible));
        const PageKind kind = section.startsWith(QLatin1String("button"))    ? PageKind::Button
                              : section.startsWith(QLatin1String("picture")) ? PageKind::Picture
                                                                             : PageKind::Title;
        IniFile page(folder.filePath(pageFileName({kind, 1})));
        const QString key = QString::fromUtf8(row.pageKeys);
        page.writeString(section, key.section(QLatin1Char('='), 0, 0), key.section(QLatin1Char('='), 1));
        Form3->elementComponent(section)->setVisible(row.shownBefore);
    }
    selectPageSet(PageKind::Button);
    selectPageSet(PageKind::Picture);
    // The title family does not follow; it is shown from its page file all the same.
    shared().TitlePage = 1;
    shared().PagedTitleKind.clear();

    Form3->Button7->click();

    for (const Row& row : rows) {
        SCOPED_TRACE(row.section);
        EXPECT_EQ(!Form3->elementComponent(QLatin1String(row.section))->isHidden(), row.shownAfter);
    }
    EXPECT_TRUE(services->errors().isEmpty());
}

// Before a played album's first main element click only the button page file is open; the
// placed sub images and titles are then judged as if their page files were empty.
TEST_F(ShowStep, APlayedAlbumBeforeItsFirstMainClickShowsOnlyFromTheButtonPageFile)
{
    startAlbum(
        QStringLiteral("[button1]\r\nvisible=true\r\n[picture1]\r\nvisible=true\r\n[label1]\r\nvisible=true\r\n"));
    folder.writeText(QStringLiteral("\\files\\a.txt"), QStringLiteral("text"));
    writePageFile(PageKind::Button, QStringLiteral("[button1]\r\nline1=\\files\\a.txt\r\n"));
    ASSERT_FALSE(shared().PicturePageIni);
    shared().ButtonPage = 1;

    Form3->Button7->click();

    EXPECT_TRUE(services->errors().isEmpty());
    EXPECT_FALSE(Form3->SpeedButtons[11]->isHidden());
    EXPECT_TRUE(Form3->Images[18]->isHidden());
    EXPECT_TRUE(Form3->Labels[11]->isHidden());
}

}  // namespace
