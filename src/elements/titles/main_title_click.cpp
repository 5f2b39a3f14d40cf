// The click of a main title: its page set becomes the one the sub titles follow, and page 1 of
// it is shown. The association settings can make the same click select the button and picture
// page sets of the same number too.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/page_file.h"

namespace {

const QString kAssociations = QStringLiteral("form10");

std::unique_ptr<IniFile> openPageFile(PageKind kind, int n)
{
    // Page files always lie in the program folder, also when stored paths have another base.
    return std::make_unique<IniFile>(pageFilePath(Form1->Edit4->text(), MainElement{kind, n}));
}

}  // namespace

void TForm3::MainTitleClick(int n)
{
    SharedVariables& v = shared();
    const IniFile& ini = openedIni(v.CanvasIni);
    const MainElement title{PageKind::Title, n};

    v.TextPagePrefix = textPagePrefixOf(title);
    Edit1->clear();
    Edit7->clear();
    Edit8->setText(QStringLiteral("label"));
    Edit5->setText(QStringLiteral("slabel"));
    Edit2->setText(QStringLiteral("0"));
    if (ini.readString(QStringLiteral("wallforpic"), QStringLiteral("visible"), QStringLiteral("false"))
        == QLatin1String("true"))
        Images[49]->show();

    // A page file that does not exist is selected all the same; its reads are empty.
    v.TitlePageIni = openPageFile(PageKind::Title, n);
    playElementSound(mainElementSection(title), QStringLiteral("sound"));

    v.SelectedMain = mainElementSection(title);
    v.TitlePage = 1;
    v.PagedTitleKind = QStringLiteral("slabel");
    v.PagedButtonKind.clear();
    v.PagedPictureKind.clear();

    // The associations are read after the title's own set is chosen, so they decide which
    // family item navigation walks and whose text pages the sub elements show; the picture
    // association, read last, wins.
    if (ini.readBool(kAssociations, QStringLiteral("checkbox5"), false)) {
        v.ButtonPageIni = openPageFile(PageKind::Button, n);
        v.TextPagePrefix = textPagePrefixOf(MainElement{PageKind::Button, n});
        v.PagedButtonKind = QStringLiteral("sbutton");
        Edit1->setText(QStringLiteral("button"));
        Edit7->clear();
        Edit8->clear();
        v.ButtonPage = 1;
    }
    if (ini.readBool(kAssociations, QStringLiteral("checkbox6"), false)) {
        v.PicturePageIni = openPageFile(PageKind::Picture, n);
        v.TextPagePrefix = textPagePrefixOf(MainElement{PageKind::Picture, n});
        v.PagedPictureKind = QStringLiteral("spicture");
        Edit1->clear();
        Edit7->setText(QStringLiteral("pic"));
        Edit8->clear();
        v.PicturePage = 1;
    }

    Button7Click();
    Labels[45]->setCaption(QStringLiteral("第%1页").arg(v.TitlePage));
    Button1Click();
    Button4Click();

    if (ini.readBool(QStringLiteral("form14"), QStringLiteral("checked"), false))
        Form14->closeForm();
    if (ini.readBool(QStringLiteral("form15"), QStringLiteral("checked"), false))
        Form15->closeForm();
}
