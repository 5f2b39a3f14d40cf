// The album wizard's stages: the sample list and its choice, the step button that leads from
// one stage to the next, and the close that puts the wizard back to its introduction.
#include "canvas/placement.h"
#include "design/file_copy.h"
#include "design/kept_pages.h"
#include "design/menu_dialogs.h"
#include "designer/interface_files.h"
#include "designer/tform32.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "model/interface_mode.h"

#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

const QString kOpenGuard = QStringLiteral("Orvanel");
const QString kNext = QStringLiteral("下一步");
const QString kFinish = QStringLiteral("完  成");
const QString kDefaultAlbumName = QStringLiteral("我的影集");
constexpr int kSampleCount = 8;

QString programFolder()
{
    return Form1->Edit4->text();
}

QString sampleSection(int k)
{
    return QStringLiteral("skins%1").arg(k);
}

void setShown(const QList<QWidget*>& controls, bool shown)
{
    for (QWidget* control : controls)
        control->setVisible(shown);
}

// A picture that cannot be loaded is reported and leaves the control empty; the step that loads
// it goes on.
void loadReported(Image* image, const QString& path)
{
    try {
        image->loadPicture(path);
    } catch (const PlatformError& error) {
        services().reportError(error.message());
    }
}

}  // namespace

void TForm6::N136Click()
{
    disarmPalette(QStringLiteral("clear"));
    setAsideForMenuDialog();
    Form32->showForm();
    Form32->activateForm();
}

void TForm32::FormActivate()
{
    if (Edit5->text().isEmpty()) {
        WizardListPath = programFolder() + QStringLiteral("\\data\\Guide\\link.ini");
        WizardListIni = std::make_unique<IniFile>(WizardListPath);
        QStringList names;
        for (int k = 1; k <= kSampleCount; ++k) {
            const QString name = WizardListIni->readString(sampleSection(k), QStringLiteral("name"), QString());
            if (!name.isEmpty())
                names.append(name);
        }
        ComboBox1->setItems(names);
        ComboBox1->setItemIndex(0);
        // The first sample is the choice until another one is selected, even when it has no
        // name and the list shows another sample first.
        ShowSample(1);
        WizardPagePictures = 0;
        WizardPage = 1;
        Shape1->hide();
        Shape2->hide();
    }
    Edit5->setText(kOpenGuard);
}

void TForm32::ShowSample(int k)
{
    const IniFile& list = openedIni(WizardListIni);
    const QString section = sampleSection(k);
    WizardChoice = k;
    WizardAbout = list.readInteger(section, QStringLiteral("about"), 0);
    Label19->setCaption(list.readString(section, QStringLiteral("pic1"), QString()));
    Label20->setCaption(list.readString(section, QStringLiteral("pic2"), QString()));
    // The preview of another sample must not stay in place of a picture that cannot be shown.
    Image2->clearPicture();
    const QString preview = list.readString(section, QStringLiteral("pic"), QString());
    if (!preview.isEmpty())
        loadReported(Image2, programFolder() + preview);
}

void TForm32::ComboBox1Change()
{
    const IniFile& list = openedIni(WizardListIni);
    const QString chosen = ComboBox1->text();
    for (int k = 1; k <= kSampleCount; ++k) {
        if (list.readString(sampleSection(k), QStringLiteral("name"), QString()) == chosen)
            ShowSample(k);
    }
    WizardPicturesPerPage = list.readInteger(sampleSection(WizardChoice), QStringLiteral("num"), 0);
}

void TForm32::Button1Click()
{
    if (Edit3->visible())
        FinishWindowPictures();
    if (Edit1->visible())
        FinishAlbumName();
    if (ComboBox1->visible())
        LoadChosenSample();
    if (Label1->visible() && visible())
        LeaveIntroduction();
}

void TForm32::FinishWindowPictures()
{
    IniFile working(workingInterfacePath());
    const struct {
        Edit* field;
        const char* section;
        Image* picture;
    } windows[] = {{Edit3, "form14", Form14->Image1}, {Edit4, "form15", Form15->Image1}};
    for (const auto& window : windows) {
        const QString path = programFolder() + window.field->text();
        if (!fileExists(path))
            continue;
        working.writeString(QLatin1String(window.section), QStringLiteral("picline"), window.field->text());
        loadReported(window.picture, path);
    }
    closeForm();
}

void TForm32::FinishAlbumName()
{
    Shape1->hide();
    Shape2->hide();
    IniFile working(workingInterfacePath());
    const QString section = QStringLiteral("sbutton1");
    working.writeString(section, QStringLiteral("caption"), Edit1->text());
    Form3->SpeedButtons[1]->setCaption(working.readString(section, QStringLiteral("caption"), kDefaultAlbumName));
    if (WizardAbout == 0) {
        closeForm();
        return;
    }
    setShown(AlbumControls(), false);
    setShown(WindowPictureControls(), true);
    Label19->setVisible(!Label19->caption().isEmpty());
    Label20->setVisible(!Label20->caption().isEmpty());
    Button1->setCaption(kFinish);
}

void TForm32::LoadChosenSample()
{
    const QString sample =
        programFolder()
        + openedIni(WizardListIni).readString(sampleSection(WizardChoice), QStringLiteral("sys"), QString());
    if (!fileExists(sample))
        return;
    Label9->setCaption(sample);
    // A refused sample keeps the wizard here, so that the album is not built into the
    // interface that was designed before; the load says why.
    if (!isInterfaceFile(sample)) {
        Form6->N5Click();
        return;
    }
    if (!askToSaveFirst(QStringLiteral("此操作会使你丢失现有的介面，\n\r"
                                       "主图像1的连接设置也将被替换，\n\r"
                                       "建议您先保存介面再进行此操作！\n\r"
                                       "您是否保存当前介面？")))
        return;
    // One undo brings back the design and the picture page file of main image 1 that the album
    // made on the sample replaces. The empty page file is there before the sample is shown, so
    // that the canvas shows none of the pictures of the album before.
    WizardPagePath = programFolder() + QStringLiteral("\\data\\spicture1.ini");
    {
        const UndoCopyScope oneUndoCopy;
        PagesToKeep pages;
        pages.names = QStringList{QStringLiteral("spicture1.ini")};
        TakeUndoCopy(pages);
        writeFileLines(WizardPagePath, Memo1->lines());
        Form6->N5Click();
    }
    WizardPageIni = std::make_unique<IniFile>(WizardPagePath);
    Shape1->show();
    Shape2->show();
    setShown(SampleControls(), false);
    setShown(AlbumControls(), true);
    if (WizardAbout == 0)
        Button1->setCaption(kFinish);
}

// Leaving the introduction writes nothing: the picture page file is started only when the user
// goes on with a sample.
void TForm32::LeaveIntroduction()
{
    WizardPicturesPerPage = openedIni(WizardListIni).readInteger(sampleSection(1), QStringLiteral("num"), 0);
    setShown(IntroductionControls(), false);
    setShown(SampleControls(), true);
}

void TForm32::FormClose()
{
    // Pictures still being added belong to the album the user finished: they go in first. A
    // failing one is reported and the wizard still closes.
    try {
        while (Timer1->enabled())
            Timer1Timer();
    } catch (const PlatformError& error) {
        services().reportError(error.message());
    }
    Edit5->clear();
    Button1->setCaption(kNext);
    Button1->show();
    setShown(SampleControls(), false);
    setShown(AlbumControls(), false);
    setShown(WindowPictureControls(), false);
    Shape1->hide();
    Shape2->hide();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    Edit1->setText(kDefaultAlbumName);
    Label15->setCaption(QStringLiteral("0"));
    Label16->setCaption(QStringLiteral("0"));
    setShown(IntroductionControls(), true);
    returnFromMenuDialog();
}
