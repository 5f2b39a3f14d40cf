// The click of a main button: it selects the button's page set, with the image and title page
// sets of the same number when the association settings tie them to it, and puts every page set
// it opens on page 1. The same in both modes; the start element presses it too.
#include "elements/buttons/button_elements.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/button_section.h"

namespace {

// A page file of main element n, in the program folder's "\data\" whatever the base folder.
QString pageFilePath(const QString& stem, int n)
{
    return Form1->Edit4->text() + QStringLiteral("\\data\\") + stem + QString::number(n) + QStringLiteral(".ini");
}

QString textPagePrefix(const char* letter, int n)
{
    return QLatin1String(letter) + QString::number(n) + QStringLiteral("0000");
}

// The family the item commands step through: exactly one of the three edits names it.
void stepThrough(Edit* family)
{
    for (Edit* edit : {Form3->Edit1, Form3->Edit7, Form3->Edit8}) {
        if (edit != family)
            edit->clear();
    }
}

}  // namespace

void TForm3::MainButtonClick(int n)
{
    SharedVariables& v = shared();
    const IniFile& ini = buttonelements::canvas();
    const QString section = QStringLiteral("sbutton%1").arg(n);

    v.TextPagePrefix = textPagePrefix("b", n);
    Edit1->setText(QStringLiteral("button"));
    stepThrough(Edit1);
    Edit5->setText(QStringLiteral("sbutton"));
    Edit2->setText(QStringLiteral("0"));
    if (ini.readString(QStringLiteral("wallforpic"), QStringLiteral("visible"), QStringLiteral("false"))
        == QLatin1String("true"))
        Images[49]->show();

    v.OpenedIniPath = pageFilePath(QStringLiteral("sbutton"), n);
    v.ButtonPageIni = std::make_unique<IniFile>(v.OpenedIniPath);
    playElementSound(section, buttonkeys::sound);

    v.SelectedMain = section;
    v.ButtonPage = 1;
    v.PagedButtonKind = QStringLiteral("sbutton");
    v.PagedPictureKind.clear();
    v.PagedTitleKind.clear();
    const QString associations = QStringLiteral("form10");
    if (ini.readBool(associations, QStringLiteral("checkbox1"), false)) {
        v.OpenedIniPath = pageFilePath(QStringLiteral("spicture"), n);
        v.PicturePageIni = std::make_unique<IniFile>(v.OpenedIniPath);
        v.TextPagePrefix = textPagePrefix("c", n);
        v.PagedPictureKind = QStringLiteral("spicture");
        Edit7->setText(QStringLiteral("pic"));
        stepThrough(Edit7);
        v.PicturePage = 1;
    }
    if (ini.readBool(associations, QStringLiteral("checkbox2"), false)) {
        v.OpenedIniPath = pageFilePath(QStringLiteral("slabel"), n);
        v.TitlePageIni = std::make_unique<IniFile>(v.OpenedIniPath);
        v.TextPagePrefix = textPagePrefix("l", n);
        v.PagedTitleKind = QStringLiteral("slabel");
        Edit8->setText(QStringLiteral("label"));
        stepThrough(Edit8);
        v.TitlePage = 1;
    }

    Button7Click();
    Labels[45]->setCaption(QStringLiteral("第%1页").arg(v.ButtonPage));
    Button1Click();
    Button3Click();
    Button4Click();
    // An album window that stays active beside the main window gives way to the new choice.
    if (ini.readBool(QStringLiteral("form14"), QStringLiteral("checked"), false))
        Form14->closeForm();
    if (ini.readBool(QStringLiteral("form15"), QStringLiteral("checked"), false))
        Form15->closeForm();
}
