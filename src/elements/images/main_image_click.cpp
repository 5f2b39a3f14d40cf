// The click of a main image, in both modes: it selects the image's picture page set and turns
// the sub images to its page 1, and, as the association settings ask, the button and title page
// sets of the same number.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/image_section.h"
#include "model/page_file.h"

namespace {

bool flag(const IniFile& ini, const char* section, const char* key)
{
    return ini.readBool(QLatin1String(section), QLatin1String(key), false);
}

// Each selection opens its page file anew; the object it replaces is not used again. The file
// need not exist: a missing one reads as empty pages.
void openPageFile(std::unique_ptr<IniFile>& pageIni, const MainElement& element)
{
    SharedVariables& v = shared();
    v.OpenedIniPath = pageFilePath(Form1->Edit4->text(), element);
    pageIni = std::make_unique<IniFile>(v.OpenedIniPath);
}

}  // namespace

void TForm3::MainImageClick(int n)
{
    SharedVariables& v = shared();
    const MainElement own{PageKind::Picture, n};
    const QString section = mainElementSection(own);

    v.TextPagePrefix = textPagePrefixOf(own);
    // The item navigation steps through the sub images from before the first; the page
    // navigation shows the page picture of the picture pages.
    Edit1->clear();
    Edit7->setText(QStringLiteral("pic"));
    Edit8->clear();
    Edit5->setText(QStringLiteral("spicture"));
    Edit2->setText(QStringLiteral("0"));
    if (openedIni(v.CanvasIni).readString(QStringLiteral("wallforpic"), imagekeys::visible, QStringLiteral("false"))
        == QLatin1String("true"))
        Images[49]->show();
    openPageFile(v.PicturePageIni, own);

    playElementSound(section, imagekeys::sound);
    if (n == 1 && flag(openedIni(v.CanvasIni), "form14", "checked"))
        Form14->closeForm();

    v.SelectedMain = section;
    v.PagedPictureKind = QStringLiteral("spicture");
    v.PicturePage = 1;
    v.PagedButtonKind.clear();
    v.PagedTitleKind.clear();

    // Both associations may apply, the button one first; the families that follow a page set
    // add up, while the text-page prefix and the item navigation end with the last one.
    if (flag(openedIni(v.CanvasIni), "form10", "checkbox3")) {
        const MainElement buttons{PageKind::Button, n};
        openPageFile(v.ButtonPageIni, buttons);
        v.TextPagePrefix = textPagePrefixOf(buttons);
        v.PagedButtonKind = QStringLiteral("sbutton");
        Edit1->setText(QStringLiteral("button"));
        Edit7->clear();
        Edit8->clear();
        v.ButtonPage = 1;
    }
    if (flag(openedIni(v.CanvasIni), "form10", "checkbox4")) {
        const MainElement titles{PageKind::Title, n};
        openPageFile(v.TitlePageIni, titles);
        v.TextPagePrefix = textPagePrefixOf(titles);
        v.PagedTitleKind = QStringLiteral("slabel");
        Edit1->clear();
        Edit7->clear();
        Edit8->setText(QStringLiteral("label"));
        v.TitlePage = 1;
    }

    Button7Click();
    Labels[45]->setCaption(QStringLiteral("第%1页").arg(v.PicturePage));
    Button1Click();
    Button4Click();
    if (flag(openedIni(v.CanvasIni), "form14", "checked"))
        Form14->closeForm();
    if (flag(openedIni(v.CanvasIni), "form15", "checked"))
        Form15->closeForm();
}
