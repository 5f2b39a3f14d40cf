/*
 * Drives the viewer's picture converter (Form47) through its buttons, timers and scripted
 * services, and checks what ends up on disk, in the trash and in the message log. ConverterTest's
 * helpers open the converter from the picture manager, queue the files the open dialog returns,
 * pick a target type and fire a run timer until it turns itself off. A run follows a fixed order:
 * open files, choose a type, press a save button, then each timer tick advances the count by one
 * file. reports and trashQuestions split the scripted message log by one text prefix, so the
 * end-of-run trash question is counted apart from problem reports. Further cases cover password
 * prompts pausing the run, unreadable inputs, EXIF blocks carried into new files, and the designer
 * giving way while the converter is open.
 */
#include "viewer_tools_fixture.h"

#include "designer/designer_fixture.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/exif_block.h"
#include "platform/file_filter.h"
#include "platform/jpeg_codec.h"
#include "platform/picture_orientation.h"
#include "support/photo_picture.h"
#include "support/picture_kinds.h"
#include "support/screenshot.h"
#include "viewer/picture_checks.h"
#include "viewer/tform47.h"
#include "viewer/tform48.h"

#include <QFile>
#include <QtEndian>

#include <utility>

namespace {

// The converter opened from the picture manager of the viewer.
class ConverterTest : public ViewerToolsTest {
protected:
    // Without a start picture it opens the viewer on the first name onDisk lists, so a test
    // passing none writes a picture beforehand; the manager's button then shows the converter.
    void openConverter(const QString& startPicture = QString())
    {
        startViewer(startPicture.isEmpty() ? pic(onDisk().value(0)) : startPicture);
        openManager();
        Form42->XP_Button8Click();
    }
    // The paths must be queued before the open button is pressed, because that button's file
    // dialog answers with the queued list; names are joined under sub, so one test can use several
    // folders.
    void open(const QStringList& names, const QString& sub = "pics")
    {
        QStringList paths;
        for (const QString& name : names)
            paths.append(folder.filePath(sub + "/" + name));
        services->queueOpenFiles(paths);
        Form47->XP_Button1Click();
    }
    // Finds the item by its text and then calls the change handler directly, as a user's choice
    // would, so the form updates its password controls and caption.
    static void chooseType(const QString& type)
    {
        Form47->FlatComboBox1->setItemIndex(Form47->FlatComboBox1->items().indexOf(type));
        Form47->FlatComboBox1Change();
    }
    // Fires at most 100 ticks while the timer stays on; it returns true only if the run switched
    // its own timer off, so a run that never ends fails an assertion instead of looping.
    static bool tickToEnd(Timer* timer)
    {
        for (int i = 0; i < 100 && timer->enabled(); ++i)
            timer->fire();
        return !timer->enabled();
    }
    // Button 2 starts the in-place run, which is driven by Timer1.
    static bool saveInPlace()
    {
        Form47->XP_Button2Click();
        return tickToEnd(Form47->Timer1);
    }
    // Button 3 opens the folder chooser; if the folder cannot be selected, false is returned
    // before anything is confirmed; otherwise button 1 confirms and the run goes on Timer2.
    bool saveAs(const QString& sub)
    {
        Form47->XP_Button3Click();
        if (!Form48->ShellTreeView1->selectPath(folder.filePath(sub)))
            return false;
        Form48->XP_Button1Click();
        return tickToEnd(Form47->Timer2);
    }
    // The picture of a file of the viewer's kinds, read as the viewer reads it.
    static QImage read(const QString& path) { return pictureFileLoader().LoadPictureFile(path).image; }
    // JPEG is lossy: a picture of one colour comes back close to it.
    static bool near(QRgb a, QRgb b)
    {
        // The tolerance of less than 8 per channel absorbs JPEG's loss on a flat colour.
        return qAbs(qRed(a) - qRed(b)) < 8 && qAbs(qGreen(a) - qGreen(b)) < 8 && qAbs(qBlue(a) - qBlue(b)) < 8;
    }

    // The run's reports, without the question at the end of a save in place.
    QStringList reports() const
    {
        // Messages with the prefix that trashQuestions collects are dropped, so only problem
        // reports are left.
        QStringList texts = services->messages();
        texts.removeIf([](const QString& text) { return text.startsWith(QStringLiteral("已转换")); });
        return texts;
    }
    QStringList trashQuestions() const
    {
        // Only messageBox calls whose first argument has the prefix are kept, which counts how
        // often the trash question was asked.
        QStringList texts;
        for (const auto& call : services->callsOf("messageBox")) {
            if (call.args.value(0).startsWith(QStringLiteral("已转换")))
                texts << call.args.value(0);
        }
        return texts;
    }
    // The names of the files in the trash, without the number the scripted trash puts before them.
    QStringList inTrash() const
    {
        // The scripted trash puts a number and a dash before each name; mid after the first dash
        // strips it, and sorting makes the result independent of the order of the run.
        QStringList names;
        for (const QString& name : QDir(services->trashFolder()).entryList(QDir::Files, QDir::Name))
            names << name.mid(name.indexOf(u'-') + 1);
        names.sort();
        return names;
    }
    QByteArray trashed(const QString& name) const
    {
        // Returns the bytes of the first trash file named with a dash and then name; otherwise a
        // marker text, so a byte comparison with an original fails visibly.
        for (const QFileInfo& file : QDir(services->trashFolder()).entryInfoList(QDir::Files)) {
            QFile kept(file.absoluteFilePath());
            if (file.fileName().endsWith(u'-' + name) && kept.open(QIODevice::ReadOnly))
                return kept.readAll();
        }
        return QByteArray("<not in the trash>");
    }

    // Flat pictures of two distinct colours; read-back pixels are compared with pixel (0, 0) of
    // these.
    const QImage red = filled(qRgb(220, 30, 30), 40, 30);
    const QImage green = filled(qRgb(30, 200, 30), 40, 30);
};

TEST_F(ConverterTest, SavingInPlaceReplacesEachPictureByItsConvertedForm)
{
    picture("a.bmp", red);
    picture("b.jpg", green);
    picture("z.jpg");
    openConverter(pic("z.jpg"));
    EXPECT_TRUE(Form47->visible());
    // While the converter is open, the manager is disabled, and saving stays disabled until files
    // are opened.
    EXPECT_FALSE(Form42->isEnabled());
    EXPECT_FALSE(Form47->XP_Button2->isEnabled());

    open({"a.bmp", "b.jpg"});
    // The first filter the open dialog offered must list each kind the converter reads.
    const QStringList offered = qtNameFilters(services->callsOf("openFiles").first().args.value(1));
    for (const char* pattern : {"*.jpg", "*.bmp", "*.webp", "*.svg", "*.ptt", "*.pst"})
        EXPECT_TRUE(offered.value(0).contains(pattern)) << pattern;
    EXPECT_EQ(services->callsOf("openFiles").first().args.value(3), folder.filePath("pics"));
    EXPECT_EQ(Form47->Memo2->lines(), QStringList({"a.bmp", "b.jpg"}));
    EXPECT_TRUE(Form47->XP_Button2->isEnabled());
    EXPECT_TRUE(Form47->XP_Button3->isEnabled());
    chooseType("Jpg");
    // The caption counts the opened files and names the chosen type.
    EXPECT_EQ(Form47->Label3->caption(), "当前打开图片2个，将转换为Jpg格式！");

    Form47->XP_Button2Click();
    // Before the first tick the counter reads 0 of 2; one tick converts one file and shows it.
    EXPECT_EQ(Form47->Label4->caption(), "0/2");
    EXPECT_TRUE(Form47->FlatProgressBar1->visible());
    EXPECT_EQ(Form42->Edit2->text(), "Orvanel") << "the manager's folder changes";
    Form47->Timer1->fire();
    EXPECT_EQ(Form47->Label4->caption(), "1/2");
    EXPECT_EQ(Form47->Image1->picture().image(), red);
    saveScreenshot(Form47, "format_converter");
    ASSERT_TRUE(tickToEnd(Form47->Timer1));

    // In place, a.bmp became a.jpg and b.jpg was rewritten under its own name.
    EXPECT_EQ(onDisk(), QStringList({"a.jpg", "b.jpg", "z.jpg"}));
    EXPECT_TRUE(near(read(pic("a.jpg")).pixel(5, 5), red.pixel(0, 0)));
    EXPECT_TRUE(near(read(pic("b.jpg")).pixel(5, 5), green.pixel(0, 0)));
    EXPECT_FALSE(Form47->XP_Button2->isEnabled()) << "until files are opened again";
    EXPECT_FALSE(Form47->XP_Button3->isEnabled());
    EXPECT_TRUE(Form47->Label4->isHidden());
    EXPECT_TRUE(Form47->FlatProgressBar1->isHidden());
    // The end of a run resets the shared index to the first file.
    EXPECT_EQ(shared().ConverterIndex, 0);
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_EQ(inTrash(), QStringList({"a.bmp", "b.jpg"})) << "the originals, after one question";

    Form47->XP_Button6Click();
    EXPECT_TRUE(Form42->isEnabled());
    EXPECT_EQ(visibleCaptions(), QStringList({"a.jpg", "b.jpg", "z.jpg"})) << "the manager reloads";
}

TEST_F(ConverterTest, EachTargetKindIsWrittenAsItsFormatWants)
{
    picture("start.jpg");
    openConverter(pic("start.jpg"));
    const QImage photo = photoLikePicture(64, 48);
    const struct {
        const char* type;
        bool passwordOption;
        const char* password;
        const char* written;
    } cases[] = {
        {"Jpg", false, "", "p.jpg"},    {"Bmp", false, "", "p.BMP"},       {"Ptt", false, "", "p.ptt"},
        {"Ptt", true, "4321", "p.ptt"}, {"Pst", false, "975310", "p.pst"}, {"Pst", false, "77", "p.pst"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case writes into its own folder, so the files written by earlier cases never meet
        // later ones.
        const QString sub = QStringLiteral("case%1").arg(++n);
        SCOPED_TRACE(sub.toStdString());
        folder.writeBytes(sub + "/p.BMP", pictureFileBytes("bmp", photo));
        open({"p.BMP"}, sub);
        chooseType(c.type);
        if (c.passwordOption)
            Form47->XP_CheckBox1->setChecked(true);
        // An empty password leaves the box as the chosen type set it.
        if (*c.password)
            Form47->Edit1->setText(c.password);
        ASSERT_TRUE(saveInPlace());
        EXPECT_TRUE(reports().isEmpty()) << reports().join('\n').toStdString();
        const QString written = folder.filePath(sub + "/" + c.written);
        EXPECT_EQ(onDisk(sub), QStringList({c.written}));

        const QByteArray bytes = folder.readBytes(sub + "/" + c.written);
        if (QString(c.type) == "Ptt") {
            // The third comma field of a PTT file starts with 1 when it has a password and 2 when
            // it has none; the rest is a check from which the password is recovered.
            const QByteArray kind = bytes.split(',').value(2);
            EXPECT_EQ(kind.left(1), c.passwordOption ? "1" : "2");
            if (c.passwordOption) {
                EXPECT_EQ(pttPasswordFromCheck(kind.mid(1).toInt()), 4321);
            }
            PttReadOptions anyPassword;
            // Accepting any password lets the picture be compared without answering a prompt.
            anyPassword.acceptPassword = [](qint32) { return true; };
            EXPECT_EQ(decodePttPicture(bytes, anyPassword).image, photo);
        } else if (QString(c.type) == "Pst") {
            // A PST decodes only with its password, so a non-null picture proves it was written
            // with this one.
            EXPECT_FALSE(decodePstPicture(bytes, QString(c.password).toInt()).isNull());
        } else if (QString(c.type) == "Bmp") {
            EXPECT_EQ(read(written).convertToFormat(QImage::Format_RGB32), photo);
        } else {
            EXPECT_EQ(jpegImageSize(bytes), photo.size());
        }
    }
}

// Converting a file to its own kind keeps its name, including an extension in capitals.
TEST_F(ConverterTest, AnOwnKindKeepsItsNameAlsoInCapitals)
{
    picture("c.ptt", green);
    picture("D.PTT", red);
    openConverter();
    open({"c.ptt", "D.PTT"});
    chooseType("Ptt");
    ASSERT_TRUE(saveInPlace());
    // D.PTT sorts before c.ptt because capital letters come first in the sorted listing.
    EXPECT_EQ(onDisk(), QStringList({"D.PTT", "c.ptt"}));
    EXPECT_EQ(read(pic("c.ptt")), green);
    EXPECT_EQ(read(pic("D.PTT")), red);
}

TEST_F(ConverterTest, SaveAsWritesBesideTheSourcesAndReplacesNothing)
{
    picture("a.bmp", red);
    picture("b.jpg", green);
    openConverter();
    open({"a.bmp", "b.jpg"});
    chooseType("Jpg");
    const QByteArray b = folder.readBytes("pics/b.jpg");

    // Nothing chosen: the chooser says so and stays.
    Form47->XP_Button3Click();
    EXPECT_FALSE(Form47->isEnabled());
    EXPECT_TRUE(Form48->ShellTreeView1->selectedPath().isEmpty());
    saveScreenshot(Form48, "converter_save_folder");
    Form48->XP_Button1Click();
    EXPECT_TRUE(Form48->visible());
    EXPECT_EQ(services->messages().size(), 1);
    Form48->XP_Button2Click();
    EXPECT_TRUE(Form47->isEnabled());
    // Clearing the log makes the later message counts start from zero.
    services->clear();

    // Into the source folder, a.jpg is new, but b.jpg would land on its own source, so it is
    // skipped with one message naming it.
    ASSERT_TRUE(saveAs("pics"));
    EXPECT_EQ(onDisk(), QStringList({"a.bmp", "a.jpg", "b.jpg"}));
    EXPECT_EQ(folder.readBytes("pics/b.jpg"), b) << "a save as leaves its source alone";
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages().first().contains("b.jpg"));
    EXPECT_TRUE(Form47->XP_Button3->isEnabled()) << "another save as may follow";
    EXPECT_EQ(Form42->Edit2->text(), "Orvanel");

    // Into another folder every picture is written.
    QDir().mkpath(folder.filePath("out"));
    services->clear();
    // A folder without same-named files takes every converted picture and produces no messages.
    ASSERT_TRUE(saveAs("out"));
    EXPECT_EQ(onDisk("out"), QStringList({"a.jpg", "b.jpg"}));
    EXPECT_TRUE(services->messages().isEmpty());
}

TEST_F(ConverterTest, APictureIsNeverWrittenOverAnotherPicture)
{
    picture("a.bmp", red);
    picture("a.jpg", green);
    openConverter();
    open({"a.bmp", "a.jpg"});
    chooseType("Jpg");
    // a.bmp would become a.jpg, which is another opened picture, so the bitmap stays as it is and
    // is reported; a.jpg itself is converted in place.
    ASSERT_TRUE(saveInPlace());
    EXPECT_EQ(onDisk(), QStringList({"a.bmp", "a.jpg"}));
    EXPECT_EQ(read(pic("a.bmp")), red);
    EXPECT_TRUE(near(read(pic("a.jpg")).pixel(3, 3), green.pixel(0, 0)));
    ASSERT_EQ(reports().size(), 1);
    EXPECT_TRUE(reports().first().contains("a.bmp"));
}

TEST_F(ConverterTest, TheTargetTypeSetsUpThePasswordBox)
{
    picture("a.jpg");
    openConverter();
    open({"a.jpg"});
    // Before a choice, the index is -1 and the caption's type is empty, while the placeholder
    // shows Jpg.
    EXPECT_EQ(Form47->FlatComboBox1->placeholderText(), "Jpg") << "shown before a type is chosen";
    EXPECT_EQ(Form47->FlatComboBox1->itemIndex(), -1);
    EXPECT_EQ(Form47->Label3->caption(), "当前打开图片1个，将转换为格式！");

    chooseType("Pst");
    EXPECT_TRUE(Form47->XP_CheckBox1->isHidden());
    EXPECT_TRUE(Form47->Edit1->visible());
    EXPECT_TRUE(Form47->Edit1->isEnabled());
    // PST requires a password, so the box is filled with a default of at most 8 characters.
    EXPECT_EQ(Form47->Edit1->text(), "975310");
    EXPECT_EQ(Form47->Edit1->maxLength(), 8);
    EXPECT_EQ(Form47->Label3->caption(), "当前打开图片1个，将转换为Pst格式！");

    chooseType("Ptt");
    EXPECT_TRUE(Form47->XP_CheckBox1->visible());
    EXPECT_FALSE(Form47->XP_CheckBox1->checked());
    EXPECT_TRUE(Form47->Edit1->text().isEmpty());
    // The box keeps the enabled state it had under Pst until the PTT option is toggled.
    EXPECT_TRUE(Form47->Edit1->isEnabled()) << "the box keeps its state until the option is clicked";
    Form47->XP_CheckBox1->setChecked(true);
    EXPECT_TRUE(Form47->Edit1->isEnabled());
    Form47->XP_CheckBox1->setChecked(false);
    EXPECT_FALSE(Form47->Edit1->isEnabled());

    chooseType("Jpg");
    EXPECT_TRUE(Form47->XP_CheckBox1->isHidden());
    EXPECT_TRUE(Form47->Edit1->isHidden());
    // The chosen type is also kept in the shared state.
    EXPECT_EQ(shared().ConverterTargetType, "Jpg");
}

TEST_F(ConverterTest, WithoutATargetTypeNothingIsWrittenAndTheUserIsTold)
{
    picture("a.bmp", red);
    picture("b.jpg", green);
    openConverter();
    const QStringList before = onDisk();
    const QByteArray a = folder.readBytes("pics/a.bmp");
    open({"a.bmp", "b.jpg"});
    // The run still ends by itself; it writes nothing, shows one message and disables saving.
    ASSERT_TRUE(saveInPlace());
    EXPECT_EQ(onDisk(), before);
    EXPECT_EQ(folder.readBytes("pics/a.bmp"), a);
    EXPECT_EQ(services->messages(), QStringList({"没有选择保存类型，图片没有转换。"}));
    EXPECT_FALSE(Form47->XP_Button2->isEnabled());
}

// The services of a test that also note whether the converter's run timer was running whenever
// a prompt or message was open.
class TimerWatchingServices : public ScriptedServices {
public:
    // Records whether the run timer is on at the moment each prompt opens, then answers as the
    // scripted services would.
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& text) override
    {
        timerStates.append(Form47->Timer1->enabled());
        return ScriptedServices::inputBox(caption, prompt, text);
    }
    // Same record for each message shown.
    void showMessage(const QString& text) override
    {
        timerStates.append(Form47->Timer1->enabled());
        ScriptedServices::showMessage(text);
    }
    QList<bool> timerStates;
};

TEST_F(ConverterTest, PstPicturesAskTheirPasswordWithTheRunPaused)
{
    const QImage photo = photoLikePicture(64, 48);
    picture("a.pst", photo, 1234);
    picture("b.pst", photo, 1234);
    picture("c.pst", photo, 1234);
    openConverter();
    open({"a.pst", "b.pst", "c.pst"});
    chooseType("Bmp");

    // The watching services replace the scripted ones for this run only; results are copied out
    // before the old services are put back, because the returned pointer is discarded then and
    // watch dies with it.
    auto watching = std::make_unique<TimerWatchingServices>();
    TimerWatchingServices* watch = watching.get();
    std::unique_ptr<Services> previous = installServices(std::move(watching));
    // Answers are taken in file order, one per PST file.
    watch->queueInput(QStringLiteral("99"));    // wrong: a.pst is skipped
    watch->queueInput(std::nullopt);            // no number: b.pst is skipped
    watch->queueInput(QStringLiteral("1234"));  // c.pst converts
    Form47->XP_Button2Click();
    const bool ended = tickToEnd(Form47->Timer1);
    const QList<bool> states = watch->timerStates;
    const QStringList messages = watch->messages();
    const int prompts = int(watch->callsOf("inputBox").size());
    installServices(std::move(previous));

    ASSERT_TRUE(ended);
    EXPECT_EQ(prompts, 3);
    EXPECT_EQ(onDisk(), QStringList({"a.pst", "b.pst", "c.bmp"}));
    EXPECT_EQ(read(pic("c.bmp")).size(), photo.size());
    // The wrong password gives its own message first; the last message names both skipped files.
    EXPECT_EQ(messages.value(0), "密码错误！");
    EXPECT_TRUE(messages.last().contains("a.pst") && messages.last().contains("b.pst"));
    ASSERT_FALSE(states.isEmpty());
    // Every dialog but the last must have seen the run's timer stopped; the last entry is not
    // checked.
    for (int i = 0; i + 1 < states.size(); ++i)
        EXPECT_FALSE(states[i]) << "the run waits while dialog " << i << " is open";
}

TEST_F(ConverterTest, APasswordBoxWithoutANumberStopsTheRunOnce)
{
    picture("a.bmp", red);
    picture("b.bmp", green);
    openConverter();
    open({"a.bmp", "b.bmp"});
    chooseType("Ptt");
    Form47->XP_CheckBox1->setChecked(true);
    // Letters in the password box give one message and one beep for the whole run of two files,
    // and nothing is written.
    Form47->Edit1->setText("abc");
    ASSERT_TRUE(saveInPlace());
    EXPECT_EQ(onDisk(), QStringList({"a.bmp", "b.bmp"}));
    ASSERT_GE(services->messages().size(), 1);
    EXPECT_EQ(services->messages().first(), "密码错误：密码只能输入数字！");
    EXPECT_EQ(services->messages().count("密码错误：密码只能输入数字！"), 1);
    EXPECT_EQ(services->callsOf("beep").size(), 1);
}

TEST_F(ConverterTest, FilesThatCannotBeConvertedAreReportedAndTheRunGoesOn)
{
    // Five inputs fail in different ways: a PTT header without rows, a 1 x 1 bitmap, a file that
    // does not exist, a text file and a JPEG cut short; ok.bmp is the only one converted.
    folder.writeText("pics/bad.ptt", "3,3,2x,\r\n");
    picture("tiny.bmp", filled(qRgb(1, 1, 1), 1, 1));
    picture("ok.bmp", photoLikePicture(64, 48));
    folder.writeText("pics/notes.txt", "text");
    folder.writeBytes("pics/cut.jpg", cutJpeg(pictureFileBytes("jpg", photoLikePicture(64, 48))));
    openConverter(pic("ok.bmp"));
    open({"bad.ptt", "tiny.bmp", "gone.jpg", "notes.txt", "cut.jpg", "ok.bmp"});
    chooseType("Pst");
    ASSERT_TRUE(saveInPlace());

    EXPECT_EQ(onDisk(), QStringList({"bad.ptt", "cut.jpg", "notes.txt", "ok.pst", "tiny.bmp"}));
    // Failures are reported as one message, not as errors.
    EXPECT_TRUE(services->errors().isEmpty());
    ASSERT_EQ(reports().size(), 1);
    for (const char* name : {"bad.ptt", "tiny.bmp", "gone.jpg", "notes.txt", "cut.jpg"})
        EXPECT_TRUE(reports().first().contains(name)) << name;
}

TEST_F(ConverterTest, ClosingStopsTheRunAndGivesTheManagerBack)
{
    pictures(3);
    openConverter();
    open({"00.jpg", "01.jpg", "02.jpg"});
    chooseType("Bmp");
    Form47->XP_Button2Click();
    // After one tick only the first file is converted; closing stops the timer, hides the progress
    // and enables the manager again.
    Form47->Timer1->fire();
    Form47->XP_Button6Click();
    EXPECT_FALSE(Form47->Timer1->enabled());
    EXPECT_TRUE(Form47->FlatProgressBar1->isHidden());
    EXPECT_TRUE(Form42->isEnabled());
    EXPECT_EQ(onDisk(), QStringList({"00.bmp", "01.jpg", "02.jpg"}));
}

// Converting in place destroys nothing: every original stays until the whole run is written,
// then one question, naming how many, sends the originals to the trash and the pictures of
// their names take their places.
TEST_F(ConverterTest, InPlaceTheOriginalsGoToTheTrashAfterOneQuestion)
{
    picture("a.bmp", red);
    picture("b.jpg", green);
    picture("c.bmp", red);
    const QByteArray a = folder.readBytes("pics/a.bmp");
    const QByteArray b = folder.readBytes("pics/b.jpg");
    openConverter(pic("c.bmp"));
    open({"a.bmp", "b.jpg"});
    chooseType("Jpg");
    Form47->XP_Button2Click();
    // After one tick the original is still there and its converted form stands beside it; nothing
    // goes to the trash before the run ends.
    Form47->Timer1->fire();
    EXPECT_EQ(folder.readBytes("pics/a.bmp"), a) << "kept while the run goes on";
    EXPECT_EQ(onDisk(), QStringList({"a.bmp", "a.jpg", "b.jpg", "c.bmp"}));
    EXPECT_TRUE(trashQuestions().isEmpty());
    ASSERT_TRUE(tickToEnd(Form47->Timer1));

    ASSERT_EQ(trashQuestions().size(), 1);
    EXPECT_TRUE(trashQuestions().first().contains(QStringLiteral("这2张原图片")))
        << trashQuestions().first().toStdString();
    EXPECT_EQ(inTrash(), QStringList({"a.bmp", "b.jpg"}));
    EXPECT_EQ(trashed("a.bmp"), a);
    EXPECT_EQ(trashed("b.jpg"), b);
    // Listing hidden files too shows that no temporary file stays beside the results.
    EXPECT_EQ(QDir(folder.filePath("pics")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"a.jpg", "b.jpg", "c.bmp"}))
        << "nothing left beside them";
    // b.jpg now holds the converted picture, while its original is in the trash.
    EXPECT_TRUE(near(read(pic("b.jpg")).pixel(5, 5), green.pixel(0, 0)));
}

// Without a yes, or where the trash takes nothing, every original stays as it was; a converted
// picture of another name stays beside it, one of the same name is not kept.
TEST_F(ConverterTest, WithoutAYesOrATrashTheOriginalsStay)
{
    const struct {
        const char* when;
        int answer;
        bool trashTakes;
    } cases[] = {{"no", mb::IdNo, true}, {"no trash", mb::IdYes, false}};
    bool firstCase = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // The folder name comes from the bool, pics-1 or pics-0, so the two cases never share
        // files.
        const QString sub = QString("pics-%1").arg(c.trashTakes);
        folder.writeBytes(sub + "/a.bmp", pictureFileBytes("bmp", red));
        folder.writeBytes(sub + "/b.jpg", pictureFileBytes("jpg", green));
        const QByteArray a = folder.readBytes(sub + "/a.bmp");
        const QByteArray b = folder.readBytes(sub + "/b.jpg");
        // Only the first pass opens the converter; later passes reuse the open one.
        if (std::exchange(firstCase, false))
            openConverter(folder.filePath(sub + "/a.bmp"));
        open({"a.bmp", "b.jpg"}, sub);
        chooseType("Jpg");
        services->clear();
        services->queueMessageBoxAnswer(c.answer);
        // One trash result is queued for each original.
        services->queueTrashResult(c.trashTakes);
        services->queueTrashResult(c.trashTakes);
        ASSERT_TRUE(saveInPlace());

        EXPECT_EQ(trashQuestions().size(), 1);
        EXPECT_EQ(folder.readBytes(sub + "/a.bmp"), a);
        EXPECT_EQ(folder.readBytes(sub + "/b.jpg"), b);
        // a.jpg stays beside its original; b.jpg is still the original, since its converted form
        // shares its name and is not kept.
        EXPECT_EQ(QDir(folder.filePath(sub)).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  QStringList({"a.bmp", "a.jpg", "b.jpg"}));
        ASSERT_EQ(reports().size(), 1);
        EXPECT_TRUE(reports().first().contains("b.jpg"));
        // a.bmp is named in the report only when the trash refused it.
        EXPECT_EQ(reports().first().contains("a.bmp"), !c.trashTakes) << reports().first().toStdString();
    }
}

// A photo's EXIF block (camera, date, orientation) goes with its picture into every kind that
// holds one: a JPEG or a PST from a JPEG, a PST or a PNG; the orientation is then upright, as the
// picture written is.
TEST_F(ConverterTest, TheExifBlockGoesWithThePictureIntoKindsThatHoldOne)
{
    const QImage upright = photoLikePicture(48, 64);
    const QByteArray camera = withExifOrientation(encodeJpeg(storedForOrientation(upright, 6), 95), 6);
    // The first ten bytes of the JPEG's EXIF segment are dropped, leaving the block that a PNG
    // chunk carries.
    const QByteArray block = jpegExifSegment(camera).mid(10);
    QByteArray png = pictureFileOf(storedForOrientation(upright, 6), "png");
    QByteArray chunk = "eXIf" + block;
    QByteArray length(4, '\0');
    // A PNG chunk's length is big-endian and counts only its data, while its check covers the type
    // and data.
    qToBigEndian<quint32>(quint32(block.size()), length.data());
    QByteArray check(4, '\0');
    qToBigEndian<quint32>(pngChunkCheck(chunk), check.data());
    // At 33, after the 8-byte signature and the 25-byte header chunk, the EXIF chunk comes first
    // after the header.
    png.insert(33, length + chunk + check);

    const struct {
        const char* source;
        QByteArray bytes;
        const char* type;
        const char* written;
    } cases[] = {
        {"photo.jpg", camera, "Jpg", "photo.jpg"},
        {"photo.jpg", camera, "Pst", "photo.pst"},
        {"photo.pst", PstTransform(camera, 975310), "Jpg", "photo.jpg"},
        {"photo.png", png, "Jpg", "photo.jpg"},
        {"photo.png", png, "Bmp", "photo.bmp"},
    };
    int n = 0;
    bool firstCase = true;
    for (const auto& c : cases) {
        const QString sub = QStringLiteral("exif%1").arg(++n);
        SCOPED_TRACE(sub.toStdString());
        folder.writeBytes(sub + "/" + c.source, c.bytes);
        if (std::exchange(firstCase, false))
            openConverter(folder.filePath(sub + "/" + c.source));
        open({c.source}, sub);
        chooseType(c.type);
        if (QString(c.type) == "Pst")
            Form47->Edit1->setText("975310");
        // Answers the password prompt that a PST source asks.
        services->queueInput(QStringLiteral("975310"));
        ASSERT_TRUE(saveInPlace());
        EXPECT_TRUE(reports().isEmpty()) << reports().join('\n').toStdString();
        QByteArray written = folder.readBytes(sub + "/" + c.written);
        if (QString(c.type) == "Bmp") {
            EXPECT_TRUE(exifSegmentOf(written).isEmpty()) << "a bitmap holds none";
            continue;
        }
        // The same transform with the same password turns the written PST back into JPEG bytes.
        if (QString(c.type) == "Pst")
            written = PstTransform(written, 975310);
        const QByteArray kept = jpegExifSegment(written);
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_TRUE(kept.contains("Morphalux Camera"));
        // The orientation is reset to upright, and the size matches the upright 48 x 64 picture,
        // so the pixels themselves were turned.
        EXPECT_EQ(jpegExifOrientation(written).value, 1);
        EXPECT_EQ(jpegImageSize(written), upright.size()) << "upright, and shown so";
    }
}

class ConverterFromDesignerTest : public DesignerTest {};

TEST_F(ConverterFromDesignerTest, TheDesignerGivesWayUntilTheConverterCloses)
{
    startDesigner();
    Form3->showForm();
    // The top is set before the converter opens, so its value after closing can be checked.
    Form6->setTop(-5);
    Form47->ShowFromDesigner();
    EXPECT_TRUE(Form47->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form29->isEnabled());
    EXPECT_FALSE(Form14->isEnabled());
    EXPECT_FALSE(Form15->isEnabled());
    // While the converter is open, these designer forms are disabled and the other two are hidden.
    EXPECT_TRUE(Form6->isHidden());
    EXPECT_TRUE(Form7->isHidden());

    Form47->closeForm();
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form29->isEnabled());
    EXPECT_TRUE(Form14->isEnabled());
    EXPECT_TRUE(Form15->isEnabled());
    EXPECT_TRUE(Form6->visible());
    // On closing, everything is given back and Form6 is shown again at this top.
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_TRUE(Form7->visible());
}

}  // namespace
