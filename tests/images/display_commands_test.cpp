/*
 * Tests the display switches of the canvas's element menu. Each test places or loads an element,
 * picks a Form3 menu item through chooseFrom, and then checks the element's Image, the key stored
 * for its section, and whether an undo copy was taken. SetUp starts the canvas after the shared
 * fixture's setup, so every test runs on a live canvas.
 */
#include "images_fixture.h"

#include "platform/jpeg_codec.h"
#include "support/photo_picture.h"

namespace {

class DisplayCommands : public ImagesTest {
protected:
    void SetUp() override
    {
        ImagesTest::SetUp();
        startCanvas();
    }
};

TEST_F(DisplayCommands, EachSwitchSetsItsPropertyAndStoresWhatTheComponentHolds)
{
    place(QStringLiteral("picture4"));
    Image* picture = image(QStringLiteral("picture4"));
    // Each row pairs a switch with the key it writes and the text stored when on or off; the
    // cursor row stores -21 for the hand cursor.
    const struct {
        MenuItem* item;
        const char* key;
        std::function<bool(const Image&)> property;
        const char* on;
        const char* off;
    } cases[] = {
        {Form3->N11, "transparent", &Image::transparent, "1", "0"},
        {Form3->N28, "proportional", &Image::proportional, "1", "0"},
        {Form3->N84, "Stretch", &Image::stretch, "1", "0"},
        {Form3->N25, "cursor", [](const Image& i) { return i.cursorId() == cursors::HandPoint; }, "-21", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each switch is tried in both directions. The first argument of chooseFrom is the
        // negation of the state expected after the choice, and the undo flag is cleared first so
        // that each choice must take its own copy.
        for (bool on : {true, false}) {
            forgetUndoCopy();
            chooseFrom(!on, QStringLiteral("picture4"), c.item);
            EXPECT_EQ(c.property(*picture), on);
            EXPECT_EQ(key(QStringLiteral("picture4"), QLatin1String(c.key)), QLatin1String(on ? c.on : c.off));
            EXPECT_TRUE(undoCopyTaken());
        }
    }
}

TEST_F(DisplayCommands, AutoSizeOffGivesBackTheStoredSizeOrTheFamilysDefault)
{
    writePicture(QStringLiteral("\\pic\\big.bmp"), QSize(30, 20), kNormal);
    // Two families default to 58x58 and two to 84x41. allpic's stored height is not a number, so
    // it falls back to the default, and picture9 gets its stored 90x70 back.
    const struct {
        const char* section;
        const char* stored;
        QSize restored;
    } cases[] = {
        {"spicture1", "", {58, 58}},
        {"pic3", "", {58, 58}},
        {"pagepic2", "", {84, 41}},
        {"allpic", "height=abc\r\n", {84, 41}},
        {"picture9", "height=70\r\nwidth=90\r\n", {90, 70}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QLatin1String(c.section);
        writeKeys(QStringLiteral("[%1]\r\n%2").arg(section, QLatin1String(c.stored)));
        place(section);
        image(section)->loadPicture(folder.filePath(QStringLiteral("\\pic\\big.bmp")));

        // Turning auto size on shows the 30x20 bitmap at its own size.
        chooseFrom(false, section, Form3->N12);
        EXPECT_EQ(image(section)->size(), QSize(30, 20));
        EXPECT_EQ(key(section, QStringLiteral("autosize")), QStringLiteral("1"));

        chooseFrom(true, section, Form3->N12);
        EXPECT_FALSE(image(section)->autoSize());
        EXPECT_EQ(image(section)->size(), c.restored);
        EXPECT_EQ(key(section, QStringLiteral("autosize")), QStringLiteral("0"));
        // The stored size is only read.
        EXPECT_EQ(key(section, QStringLiteral("width")),
                  c.restored == QSize(90, 70) ? QStringLiteral("90") : QStringLiteral("<none>"));
    }
}

// The loader decodes a picture that an element stretches small at about the size it is shown;
// the switches that then show it at its natural size show it whole, pixel for pixel.
TEST_F(DisplayCommands, ALoadedPictureShowsWholeWhenASwitchShowsItsNaturalSize)
{
    folder.writeBytes(QStringLiteral("\\pic\\photo.jpg"), encodeJpeg(photoPicture(QSize(200, 150)), 90));
    const QImage whole = decodeJpegFile(folder.filePath(QStringLiteral("\\pic\\photo.jpg")));
    for (const char* section : {"spicture1", "spicture2"})
        writeKeys(
            QStringLiteral("[%1]\r\nvisible=true\r\nwidth=40\r\nheight=30\r\nStretch=1\r\npicture=\\pic\\photo.jpg\r\n")
                .arg(QLatin1String(section)));
    Form1->Button1Click();
    auto shown = [](const QString& section) {
        return image(section)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    // Auto size drops the 40x30 stretch, and the element shows the full decode, so the picture was
    // not kept at the smaller size it was decoded at.
    chooseFrom(false, QStringLiteral("spicture1"), Form3->N12);
    EXPECT_EQ(image(QStringLiteral("spicture1"))->size(), QSize(200, 150));
    EXPECT_EQ(shown(QStringLiteral("spicture1")), whole);

    // Without stretch the picture is centred at its natural size in the element.
    chooseFrom(true, QStringLiteral("spicture2"), Form3->N84);
    EXPECT_EQ(image(QStringLiteral("spicture2"))->size(), QSize(40, 30));
    // A centred crop: (200 - 40) / 2 = 80 and (150 - 30) / 2 = 60.
    EXPECT_EQ(shown(QStringLiteral("spicture2")), whole.copy(80, 60, 40, 30));
}

TEST_F(DisplayCommands, TheSharedImagesTransparencySwitchCentresItAndStretchIsItsOwn)
{
    place(QStringLiteral("allpic"));
    Image* shared = image(QStringLiteral("allpic"));
    shared->setCenter(false);

    // On allpic, the transparency switch turns centring on and leaves transparent off, yet it
    // still stores 1 under transparent.
    chooseFrom(false, QStringLiteral("allpic"), Form3->N11);
    EXPECT_TRUE(shared->center());
    EXPECT_FALSE(shared->transparent());
    EXPECT_EQ(key(QStringLiteral("allpic"), QStringLiteral("transparent")), QStringLiteral("1"));

    chooseFrom(false, QStringLiteral("allpic"), Form3->N84);
    EXPECT_TRUE(shared->stretch());
    EXPECT_TRUE(shared->center());
    EXPECT_EQ(key(QStringLiteral("allpic"), QStringLiteral("Stretch")), QStringLiteral("1"));

    chooseFrom(true, QStringLiteral("allpic"), Form3->N11);
    EXPECT_FALSE(shared->center());
    EXPECT_EQ(key(QStringLiteral("allpic"), QStringLiteral("transparent")), QStringLiteral("0"));
}

TEST_F(DisplayCommands, TheHandCursorIsOnlyForPicturesWithAClickAndNothingIsForOthers)
{
    // These sections take no hand cursor: choosing it keeps the default cursor and stores no key,
    // but an undo copy is still taken.
    for (const char* section : {"pic1", "changeforpic", "wallforpic"}) {
        SCOPED_TRACE(section);
        forgetUndoCopy();
        shared().CurrentElement = QLatin1String(section);
        Form3->N25->setChecked(true);
        Form3->N25Click();
        EXPECT_TRUE(undoCopyTaken());
        EXPECT_EQ(image(QLatin1String(section))->cursorId(), cursors::Default);
        EXPECT_EQ(key(QLatin1String(section), QStringLiteral("cursor")), QStringLiteral("<none>"));
    }
    // The title bar has switches of its own.
    chooseFrom(false, QStringLiteral("picforcaption"), Form3->N12);
    // Auto size stays off for the title bar picture and no autosize key is written, though an undo
    // copy is taken.
    EXPECT_FALSE(Form3->Images[38]->autoSize());
    EXPECT_EQ(key(QStringLiteral("picforcaption"), QStringLiteral("autosize")), QStringLiteral("<none>"));
    EXPECT_TRUE(undoCopyTaken());
}

}  // namespace
