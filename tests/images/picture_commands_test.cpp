/*
 * Drives the image menu's picture commands through the shared ImagesTest fixture: N9 sets an
 * element's picture key and N56 its picture2 key. Each test places an element, sets up a pick
 * (pickInFolder, or queueOpenFile with a message-box answer) and then calls chooseFrom with the
 * item's check state before the click. The test then checks the stored key, the colour the element
 * shows, the messages asked and whether an undo copy was taken. SetUp writes the stored default
 * pictures before the canvas starts, so an unticked command has a default file to show.
 */
#include "images_fixture.h"

#include "platform/file_filter.h"
#include "platform/picture_format.h"
#include "support/picture_kinds.h"

namespace {

// The one question before a file from outside comes into the album's "\pic" folder.
QString copyQuestion(const ProgramFolder& folder)
{
    // Built from the fixture's folder path, so the expected text matches whichever temporary
    // folder the test runs in; tests compare it whole against services->messages().
    return QStringLiteral("复制 1 个文件到相册文件夹？\n它们将复制到“%1/pic”，保留原来的文件名。").arg(folder.path());
}

class PictureCommands : public ImagesTest {
protected:
    void SetUp() override
    {
        ImagesTest::SetUp();
        // These are the defaults the unticked case expects: s3.jpg for spicture3 and pic.bmp for
        // pic2. They are filled with kDefault so a shown default can be told apart from kNormal
        // and kHover.
        for (const char* stored : {"\\DATA\\pic\\s3.jpg", "\\DATA\\pic\\pic.bmp"})
            writePicture(QLatin1String(stored), QSize(8, 8), kDefault);
        startCanvas();
    }
    // A temporary folder outside the program folder, so a pick from it goes through the copy-in
    // question instead of being stored as it is.
    QTemporaryDir elsewhere;
    // Writes a 4x4 kHover bitmap named far.bmp into elsewhere on each call and returns its full
    // path; once copied in, the stored key becomes \pic\far.bmp.
    QString outsideFile() const
    {
        const QString path = elsewhere.filePath(QStringLiteral("far.bmp"));
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(kHover);
        picture.save(path);
        return path;
    }
    // Counts the openFile calls the services double has recorded; zero means no file picker was
    // shown.
    int pickers() const { return int(services->callsOf(QStringLiteral("openFile")).size()); }
};

TEST_F(PictureCommands, TickedPicksAFileOfTheProgramFolderAndShowsItAtOnce)
{
    place(QStringLiteral("spicture3"));
    image(QStringLiteral("spicture3"))->clearPicture();
    pickInFolder(QStringLiteral("\\pic\\hover.bmp"));

    // false: the item was unticked before the click, which is the case that opens the picker.
    chooseFrom(false, QStringLiteral("spicture3"), Form3->N9);

    EXPECT_EQ(key(QStringLiteral("spicture3"), QStringLiteral("picture")), QStringLiteral("\\pic\\hover.bmp"));
    EXPECT_EQ(colour(QStringLiteral("spicture3")), kHover);
    EXPECT_TRUE(services->messages().isEmpty());
    EXPECT_TRUE(undoCopyTaken());
    const auto picker = services->callsOf(QStringLiteral("openFile")).value(0);
    // The first openFile call's second argument is the filter, which must equal
    // pictureFileFilter() exactly.
    EXPECT_EQ(picker.args.value(1), pictureFileFilter()) << "every kind the desktop's readers take";
    // The next pick starts without a file name, and no earlier pick reaches the save-file helper.
    EXPECT_TRUE(Form3->OpenPictureDialog1.fileName().isEmpty());
}

// Every kind the desktop's readers take shows in the element as it is picked; a file of a kind
// no reader here takes says so.
TEST_F(PictureCommands, EveryKindTheReadersTakeShowsInTheElement)
{
    place(QStringLiteral("spicture3"));
    const QColor colour(30, 140, 200);
    // Each sample is an 8x8 picture of this colour in one kind; a kind this build cannot read is
    // still stored, but must report exactly one error.
    for (const picturekinds::Sample& sample : picturekinds::samples(QSize(8, 8), colour.rgb())) {
        SCOPED_TRACE(sample.name.toStdString());
        const QString stored = QStringLiteral("\\pic\\") + sample.name;
        folder.writeBytes(stored, sample.bytes);
        // The element is reset to the normal picture before each pick, so a kind that fails to
        // show cannot pass on the previous sample's colour.
        image(QStringLiteral("spicture3"))->loadPicture(folder.filePath(QStringLiteral("\\pic\\normal.bmp")));
        // Cleared so the error checks below count this sample alone.
        services->clear();
        pickInFolder(stored);
        chooseFrom(false, QStringLiteral("spicture3"), Form3->N9);
        EXPECT_EQ(key(QStringLiteral("spicture3"), QStringLiteral("picture")), stored);
        // The expectation follows canReadPictureFormat, so the test holds whichever image readers
        // the platform offers.
        if (canReadPictureFormat(sample.format)) {
            EXPECT_TRUE(shows(QStringLiteral("spicture3"), sample.colour));
            EXPECT_TRUE(services->errors().isEmpty()) << services->errors().join('\n').toStdString();
        } else {
            ASSERT_EQ(services->errors().size(), 1);
            EXPECT_TRUE(services->errors().first().contains(QStringLiteral("无法显示这种格式的图片")));
        }
    }
}

// A cancelled pick changes nothing: neither the key, whether or not its picture is there, nor
// the picture shown; no undo copy is taken.
TEST_F(PictureCommands, ACancelledPickChangesNothing)
{
    place(QStringLiteral("spicture3"));
    // One stored picture exists and one does not, showing that a cancel keeps the key even when
    // its file is gone.
    for (const char* stored : {"\\pic\\hover.bmp", "\\pic\\gone.bmp"}) {
        SCOPED_TRACE(stored);
        ini().writeString(QStringLiteral("spicture3"), QStringLiteral("picture"), QLatin1String(stored));
        image(QStringLiteral("spicture3"))->loadPicture(folder.filePath(QStringLiteral("\\pic\\normal.bmp")));
        // Nothing is queued, so the picker returns no file; the name left in the dialog must not
        // be taken as a pick.
        Form3->OpenPictureDialog1.setFileName(folder.filePath(QStringLiteral("\\pic\\normal.bmp")));

        chooseFrom(false, QStringLiteral("spicture3"), Form3->N9);

        EXPECT_EQ(key(QStringLiteral("spicture3"), QStringLiteral("picture")), QLatin1String(stored));
        EXPECT_EQ(colour(QStringLiteral("spicture3")), kNormal);
        EXPECT_TRUE(services->messages().isEmpty());
        EXPECT_FALSE(undoCopyTaken());
        // The item stays ticked until a mouse move sets it again.
        EXPECT_TRUE(Form3->N9->checked());
    }
}

TEST_F(PictureCommands, AFileFromElsewhereIsCopiedInOrChangesNothing)
{
    place(QStringLiteral("pic2"));
    const QString picked = outsideFile();
    services->queueOpenFile(picked);
    // First pass: the copy is accepted, so the file lands in \pic under its own name and the
    // element shows kHover.
    services->queueMessageBoxAnswer(mb::IdYes);
    chooseFrom(false, QStringLiteral("pic2"), Form3->N9);
    // One outside file gives exactly one question.
    EXPECT_EQ(services->messages(), QStringList({copyQuestion(folder)}));
    const QString copy = "\\pic\\" + QFileInfo(picked).fileName();
    EXPECT_EQ(key(QStringLiteral("pic2"), QStringLiteral("picture")), copy);
    EXPECT_EQ(colour(QStringLiteral("pic2")), kHover);

    services->clear();
    // Second pass: the copy in the folder is overwritten with text and the copy is then declined.
    // The key and the colour stay as the first pass left them, so a declined copy neither rewrites
    // the key nor reloads the changed file.
    folder.writeText(copy, "changed since");
    services->queueOpenFile(picked);
    services->queueMessageBoxAnswer(mb::IdNo);
    chooseFrom(false, QStringLiteral("pic2"), Form3->N9);
    EXPECT_EQ(services->messages(), QStringList({copyQuestion(folder)}));
    EXPECT_EQ(key(QStringLiteral("pic2"), QStringLiteral("picture")), copy);
    EXPECT_EQ(colour(QStringLiteral("pic2")), kHover);
}

TEST_F(PictureCommands, UntickedPutsBackTheDefaultAndShowsItAtOnceOnlyForSomePictures)
{
    const struct {
        const char* section;
        const char* defaultPicture;
        bool shownAtOnce;
    } cases[] = {{"spicture3", "\\DATA\\pic\\s3.jpg", false}, {"pic2", "\\DATA\\pic\\pic.bmp", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QLatin1String(c.section);
        place(section);
        ini().writeString(section, QStringLiteral("picture"), QStringLiteral("\\pic\\normal.bmp"));

        // true: the item was ticked, so the click resets the key to the default without a picker;
        // pickers() staying 0 across both cases confirms it.
        chooseFrom(true, section, Form3->N9);

        EXPECT_EQ(key(section, QStringLiteral("picture")), QLatin1String(c.defaultPicture));
        EXPECT_EQ(colour(section), c.shownAtOnce ? kDefault : kNormal);
        EXPECT_EQ(pickers(), 0);
    }
}

TEST_F(PictureCommands, HoverPictureIsStoredWithoutChangingTheLookAndResetToItsOwnDefault)
{
    place(QStringLiteral("spicture4"));
    pickInFolder(QStringLiteral("\\pic\\hover.bmp"));
    // N56 stores into picture2 and leaves the shown picture alone, so the colour stays kNormal.
    chooseFrom(false, QStringLiteral("spicture4"), Form3->N56);
    EXPECT_EQ(key(QStringLiteral("spicture4"), QStringLiteral("picture2")), QStringLiteral("\\pic\\hover.bmp"));
    EXPECT_EQ(colour(QStringLiteral("spicture4")), kNormal);

    const struct {
        const char* section;
        bool checkedBefore;
        const char* before;
        const char* after;
    } cases[] = {
        // Ticked and cancelled: nothing changes, whether or not there was a hover picture.
        {"seepic", false, "\\pic\\hover.bmp", "\\pic\\hover.bmp"},
        {"htmforpic", false, nullptr, nullptr},
        // Unticked: the default, which for the close picture is a stock hover picture.
        {"closeforpic", true, "\\pic\\hover.bmp", "\\DATA\\pic\\close2.bmp"},
        {"spicture3", true, "\\pic\\hover.bmp", "\\DATA\\pic\\s3.jpg"},
        // No hover picture command for the sub images and the passive pictures.
        {"picture3", true, "\\pic\\hover.bmp", "\\pic\\hover.bmp"},
        {"allpic", true, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QLatin1String(c.section);
        if (c.before)
            ini().writeString(section, QStringLiteral("picture2"), QLatin1String(c.before));
        // false with nothing queued is a cancelled pick; true is the reset to the default.
        chooseFrom(c.checkedBefore, section, Form3->N56);
        EXPECT_EQ(key(section, QStringLiteral("picture2")),
                  c.after ? QLatin1String(c.after) : QStringLiteral("<none>"));
    }
}

TEST_F(PictureCommands, AnElementOutsideTheMenuChangesNothing)
{
    // The whole sys.dat text is kept so the end can show that no command wrote anything for these
    // sections.
    const QString before = folder.readText(QStringLiteral("\\sys.dat"));
    for (const char* section : {"picforcaption", "sbutton1", "Spicture1", ""}) {
        SCOPED_TRACE(section);
        // Cleared before each section, so undoCopyTaken reflects only that section's two clicks.
        forgetUndoCopy();
        chooseFrom(false, QLatin1String(section), Form3->N9);
        chooseFrom(false, QLatin1String(section), Form3->N56);
        EXPECT_FALSE(undoCopyTaken());
    }
    EXPECT_EQ(pickers(), 0);
    EXPECT_EQ(folder.readText(QStringLiteral("\\sys.dat")), before);
}

}  // namespace
