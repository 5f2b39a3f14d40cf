#include "viewer_tools_fixture.h"

#include "designer/designer_fixture.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform47.h"
#include "forms/tform48.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "platform/jpeg_codec.h"
#include "support/screenshot.h"
#include "viewer/picture_checks.h"

#include <QFile>

namespace {

// The converter opened from the picture manager of the viewer.
class ConverterTest : public ViewerToolsTest {
protected:
    void openConverter(const QString& startPicture = QString())
    {
        startViewer(startPicture.isEmpty() ? pic(onDisk().value(0)) : startPicture);
        openManager();
        Form42->XP_Button8Click();
    }
    void open(const QStringList& names, const QString& sub = "pics")
    {
        QStringList paths;
        for (const QString& name : names)
            paths.append(folder.filePath(sub + "/" + name));
        services->queueOpenFiles(paths);
        Form47->XP_Button1Click();
    }
    static void chooseType(const QString& type)
    {
        Form47->FlatComboBox1->setItemIndex(Form47->FlatComboBox1->items().indexOf(type));
        Form47->FlatComboBox1Change();
    }
    static bool tickToEnd(Timer* timer)
    {
        for (int i = 0; i < 100 && timer->enabled(); ++i)
            timer->fire();
        return !timer->enabled();
    }
    static bool saveInPlace()
    {
        Form47->XP_Button2Click();
        return tickToEnd(Form47->Timer1);
    }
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
        return qAbs(qRed(a) - qRed(b)) < 8 && qAbs(qGreen(a) - qGreen(b)) < 8 && qAbs(qBlue(a) - qBlue(b)) < 8;
    }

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
    EXPECT_FALSE(Form42->isEnabled());
    EXPECT_FALSE(Form47->XP_Button2->isEnabled());

    open({"a.bmp", "b.jpg"});
    EXPECT_EQ(services->callsOf("openFiles").first().args.value(1),
              "Picture File  (*.jpg;*.bmp;*.ptt;*.pst)|*.jpg;*.bmp;*.ptt;*.pst");
    EXPECT_EQ(services->callsOf("openFiles").first().args.value(3), folder.filePath("pics"));
    EXPECT_EQ(Form47->Memo2->lines(), QStringList({"a.bmp", "b.jpg"}));
    EXPECT_TRUE(Form47->XP_Button2->isEnabled());
    EXPECT_TRUE(Form47->XP_Button3->isEnabled());
    chooseType("Jpg");
    EXPECT_EQ(Form47->Label3->caption(), "当前打开图片2个，将转换为Jpg格式！");

    Form47->XP_Button2Click();
    EXPECT_EQ(Form47->Label4->caption(), "0/2");
    EXPECT_TRUE(Form47->FlatProgressBar1->visible());
    EXPECT_EQ(Form42->Edit2->text(), "Orvanel") << "the manager's folder changes";
    Form47->Timer1->fire();
    EXPECT_EQ(Form47->Label4->caption(), "1/2");
    EXPECT_EQ(Form47->Image1->picture().image(), red);
    saveScreenshot(Form47, "format_converter");
    ASSERT_TRUE(tickToEnd(Form47->Timer1));

    EXPECT_EQ(onDisk(), QStringList({"a.jpg", "b.jpg", "z.jpg"}));
    EXPECT_TRUE(near(read(pic("a.jpg")).pixel(5, 5), red.pixel(0, 0)));
    EXPECT_TRUE(near(read(pic("b.jpg")).pixel(5, 5), green.pixel(0, 0)));
    EXPECT_FALSE(Form47->XP_Button2->isEnabled()) << "until files are opened again";
    EXPECT_FALSE(Form47->XP_Button3->isEnabled());
    EXPECT_TRUE(Form47->Label4->isHidden());
    EXPECT_TRUE(Form47->FlatProgressBar1->isHidden());
    EXPECT_EQ(shared().ConverterIndex, 0);
    EXPECT_TRUE(services->messages().isEmpty());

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
        const QString sub = QStringLiteral("case%1").arg(++n);
        SCOPED_TRACE(sub.toStdString());
        folder.writeBytes(sub + "/p.BMP", pictureFileBytes("bmp", photo));
        open({"p.BMP"}, sub);
        chooseType(c.type);
        if (c.passwordOption)
            Form47->XP_CheckBox1->setChecked(true);
        if (*c.password)
            Form47->Edit1->setText(c.password);
        ASSERT_TRUE(saveInPlace());
        EXPECT_TRUE(services->messages().isEmpty()) << services->messages().join('\n').toStdString();
        const QString written = folder.filePath(sub + "/" + c.written);
        EXPECT_EQ(onDisk(sub), QStringList({c.written}));

        const QByteArray bytes = folder.readBytes(sub + "/" + c.written);
        if (QString(c.type) == "Ptt") {
            const QByteArray kind = bytes.split(',').value(2);
            EXPECT_EQ(kind.left(1), c.passwordOption ? "1" : "2");
            if (c.passwordOption) {
                EXPECT_EQ(pttPasswordFromCheck(kind.mid(1).toInt()), 4321);
            }
            PttReadOptions anyPassword;
            anyPassword.acceptPassword = [](qint32) { return true; };
            EXPECT_EQ(decodePttPicture(bytes, anyPassword).image, photo);
        } else if (QString(c.type) == "Pst") {
            EXPECT_FALSE(decodePstPicture(bytes, QString(c.password).toInt()).isNull());
        } else if (QString(c.type) == "Bmp") {
            EXPECT_EQ(read(written).convertToFormat(QImage::Format_RGB32), photo);
        } else {
            EXPECT_EQ(jpegImageSize(bytes), photo.size());
        }
    }
}

TEST_F(ConverterTest, AnOwnKindKeepsItsNameAlsoInCapitals)
{
    picture("c.ptt", green);
    picture("D.PTT", red);
    openConverter();
    open({"c.ptt", "D.PTT"});
    chooseType("Ptt");
    ASSERT_TRUE(saveInPlace());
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
    services->clear();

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
    ASSERT_TRUE(saveInPlace());
    EXPECT_EQ(onDisk(), QStringList({"a.bmp", "a.jpg"}));
    EXPECT_EQ(read(pic("a.bmp")), red);
    EXPECT_TRUE(near(read(pic("a.jpg")).pixel(3, 3), green.pixel(0, 0)));
    ASSERT_EQ(services->messages().size(), 1);
    EXPECT_TRUE(services->messages().first().contains("a.bmp"));
}

TEST_F(ConverterTest, TheTargetTypeSetsUpThePasswordBox)
{
    picture("a.jpg");
    openConverter();
    open({"a.jpg"});
    EXPECT_EQ(Form47->FlatComboBox1->placeholderText(), "Jpg") << "shown before a type is chosen";
    EXPECT_EQ(Form47->FlatComboBox1->itemIndex(), -1);
    EXPECT_EQ(Form47->Label3->caption(), "当前打开图片1个，将转换为格式！");

    chooseType("Pst");
    EXPECT_TRUE(Form47->XP_CheckBox1->isHidden());
    EXPECT_TRUE(Form47->Edit1->visible());
    EXPECT_TRUE(Form47->Edit1->isEnabled());
    EXPECT_EQ(Form47->Edit1->text(), "975310");
    EXPECT_EQ(Form47->Edit1->maxLength(), 8);
    EXPECT_EQ(Form47->Label3->caption(), "当前打开图片1个，将转换为Pst格式！");

    chooseType("Ptt");
    EXPECT_TRUE(Form47->XP_CheckBox1->visible());
    EXPECT_FALSE(Form47->XP_CheckBox1->checked());
    EXPECT_TRUE(Form47->Edit1->text().isEmpty());
    EXPECT_TRUE(Form47->Edit1->isEnabled()) << "the box keeps its state until the option is clicked";
    Form47->XP_CheckBox1->setChecked(true);
    EXPECT_TRUE(Form47->Edit1->isEnabled());
    Form47->XP_CheckBox1->setChecked(false);
    EXPECT_FALSE(Form47->Edit1->isEnabled());

    chooseType("Jpg");
    EXPECT_TRUE(Form47->XP_CheckBox1->isHidden());
    EXPECT_TRUE(Form47->Edit1->isHidden());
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
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& text) override
    {
        timerStates.append(Form47->Timer1->enabled());
        return ScriptedServices::inputBox(caption, prompt, text);
    }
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

    auto watching = std::make_unique<TimerWatchingServices>();
    TimerWatchingServices* watch = watching.get();
    std::unique_ptr<Services> previous = installServices(std::move(watching));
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
    EXPECT_EQ(messages.value(0), "密码错误！");
    EXPECT_TRUE(messages.last().contains("a.pst") && messages.last().contains("b.pst"));
    ASSERT_FALSE(states.isEmpty());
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
    EXPECT_TRUE(services->errors().isEmpty());
    ASSERT_EQ(services->messages().size(), 1);
    for (const char* name : {"bad.ptt", "tiny.bmp", "gone.jpg", "notes.txt", "cut.jpg"})
        EXPECT_TRUE(services->messages().first().contains(name)) << name;
}

TEST_F(ConverterTest, ClosingStopsTheRunAndGivesTheManagerBack)
{
    pictures(3);
    openConverter();
    open({"00.jpg", "01.jpg", "02.jpg"});
    chooseType("Bmp");
    Form47->XP_Button2Click();
    Form47->Timer1->fire();
    Form47->XP_Button6Click();
    EXPECT_FALSE(Form47->Timer1->enabled());
    EXPECT_TRUE(Form47->FlatProgressBar1->isHidden());
    EXPECT_TRUE(Form42->isEnabled());
    EXPECT_EQ(onDisk(), QStringList({"00.bmp", "01.jpg", "02.jpg"}));
}

class ConverterFromDesignerTest : public DesignerTest {};

TEST_F(ConverterFromDesignerTest, TheDesignerGivesWayUntilTheConverterCloses)
{
    startDesigner();
    Form3->showForm();
    Form6->setTop(-5);
    Form47->ShowFromDesigner();
    EXPECT_TRUE(Form47->visible());
    EXPECT_FALSE(Form3->isEnabled());
    EXPECT_FALSE(Form29->isEnabled());
    EXPECT_FALSE(Form14->isEnabled());
    EXPECT_FALSE(Form15->isEnabled());
    EXPECT_TRUE(Form6->isHidden());
    EXPECT_TRUE(Form7->isHidden());

    Form47->closeForm();
    EXPECT_TRUE(Form3->isEnabled());
    EXPECT_TRUE(Form29->isEnabled());
    EXPECT_TRUE(Form14->isEnabled());
    EXPECT_TRUE(Form15->isEnabled());
    EXPECT_TRUE(Form6->visible());
    EXPECT_EQ(Form6->top(), -63);
    EXPECT_TRUE(Form7->visible());
}

}  // namespace
