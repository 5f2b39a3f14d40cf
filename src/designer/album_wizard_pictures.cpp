// The album wizard's pictures: the album's pictures written as pages of sub images into the
// picture page file, and the pictures of the about and the system-settings window.
#include "design/save_file_helper.h"
#include "designer/tform32.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "forms/tform5.h"

#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "platform/file_filter.h"
#include "platform/services.h"

namespace {

const QString kPageSection = QStringLiteral("picture");

QString programFolder()
{
    return Form1->Edit4->text();
}

}  // namespace

void TForm32::SpeedButton1Click()
{
    OpenPictureDialog1.setFileName(QString());
    OpenPictureDialog1.request.filter = pictureFileFilter();
    // A CD album's dialog opens where it was left.
    if (shared().CdAlbumFlag != 1)
        OpenPictureDialog1.request.initialDir = programFolder();
    const std::optional<QStringList> picked = services().openFiles(OpenPictureDialog1.request);
    if (!picked || picked->isEmpty())
        return;
    OpenPictureDialog1.setFileName(picked->first());
    Memo2->setLines(*picked);
    Edit2->setText(picked->join(QStringLiteral("; ")));
}

void TForm32::SpeedButton2Click()
{
    // Pictures from outside the program folder come in together, after one question; those
    // that do not come are left out of the adding.
    const bool single = Memo2->lines().size() < 2;
    QStringList pictures = bringIntoProgramFolder(single ? QStringList{OpenPictureDialog1.fileName()} : Memo2->lines(),
                                                  PickedFileKind::Picture);
    pictures.removeAll(QString());
    if (single) {
        AddPickedPicture(pictures.value(0));
        return;
    }
    Memo2->setLines(pictures);
    WizardAddIndex = 0;
    Timer1->setEnabled(true);
}

void TForm32::Timer1Timer()
{
    const QStringList pictures = Memo2->lines();
    if (WizardAddIndex >= pictures.size()) {
        Timer1->setEnabled(false);
        return;
    }
    // A failing picture ends the adding; ticking on would report it again every tick.
    try {
        AddPickedPicture(pictures.at(WizardAddIndex));
    } catch (const PlatformError&) {
        Timer1->setEnabled(false);
        throw;
    }
    WizardAddIndex += 1;
}

void TForm32::AddPickedPicture(const QString& picked)
{
    if (picked.isEmpty() || !fileExists(picked) || !insideProgramFolder(picked))
        return;
    SharedVariables& v = shared();
    v.PickedRelativePath = cutToStoredPath(picked);
    Form5->Edit31->setText(picked);
    if (!v.PickedRelativePath.isEmpty())
        AddPicture(v.PickedRelativePath);
}

void TForm32::AddPicture(const QString& storedPath)
{
    IniFile& page = openedIni(WizardPageIni);
    if (WizardPagePictures >= WizardPicturesPerPage) {
        WizardPagePictures = 0;
        WizardPage += 1;
    }
    Label16->setCaption(QString::number(WizardPage));
    page.writeInteger(kPageSection, QStringLiteral("fontpic"), WizardPage);
    page.writeInteger(kPageSection, QStringLiteral("line"), WizardPage);
    WizardPagePictures += 1;
    const QString section = kPageSection + QString::number(WizardPagePictures);
    page.writeString(section, QStringLiteral("line") + QString::number(WizardPage), storedPath);
    page.writeString(section, QStringLiteral("pic") + QString::number(WizardPage), storedPath);
    Label15->setCaption(QString::number(Label15->caption().toInt() + 1));
}

void TForm32::SpeedButton3Click()
{
    PickWindowPicture(Edit3);
}

void TForm32::SpeedButton4Click()
{
    PickWindowPicture(Edit4);
}

void TForm32::PickWindowPicture(Edit* field)
{
    Form3->Edit10->setText(QStringLiteral("form"));
    FileDialog& dialog = Form3->OpenPictureDialog1;
    dialog.setFileName(QString());
    dialog.request.filter = pictureFileFilter();
    if (!dialog.execute())
        return;
    Form5->Edit31->setText(dialog.fileName());
    Form3->Button9Click();
    if (!Form5->Edit31->text().isEmpty())
        field->setText(cutToStoredPath(Form5->Edit31->text()));
}
