// The interface loader: applies the current interface file to the main window, the album
// windows and the sprite window. It only reads the file, and it only shows and adds: apart from
// the three window borders it hides nothing, so a caller that applies a second interface hides
// every element first.
#include "app/loader_album_windows.h"
#include "app/loader_run.h"
#include "app/loader_templates.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "platform/controls/double_buffer.h"

namespace {

// Re-opens CurrentInterfaceIni on the current interface file. A CD album's file is named whole
// ("\sys.dat" of the program folder excepted), and a CD album reads "cdrom" of every interface
// anew: an interface without it ends the CD album, although the base folder stays empty.
IniFile& reopenInterfaceFile()
{
    SharedVariables& v = shared();
    if (v.CdAlbumFlag == 1) {
        if (Form1->Edit2->text() == QLatin1String("\\sys.dat"))
            Form1->Edit2->setText(Form1->Edit4->text() + Form1->Edit2->text());
        v.CurrentInterfacePath = Form1->Edit2->text();
        v.CurrentInterfaceIni = std::make_unique<IniFile>(v.CurrentInterfacePath);
        if (v.CurrentInterfaceIni->readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false)) {
            v.CdAlbumFlag = 1;
            Form1->Edit1->setText(QString());
            v.InterfaceCutLength = 0;
        } else {
            v.CdAlbumFlag = 0;
            v.InterfaceCutLength = int(Form1->Edit4->text().size());
        }
    } else {
        v.CurrentInterfacePath = Form1->Edit1->text() + Form1->Edit2->text();
        v.CurrentInterfaceIni = std::make_unique<IniFile>(v.CurrentInterfacePath);
    }
    return *v.CurrentInterfaceIni;
}

void applyAll(LoaderRun& run, std::initializer_list<const char*> sections)
{
    for (const char* section : sections)
        applyMainWindowElement(run, QString::fromLatin1(section));
}

void applyNumbered(LoaderRun& run, const char* prefix, int from)
{
    for (int n = from; n >= 1; --n)
        applyMainWindowElement(run, QString::fromLatin1(prefix) + QString::number(n));
}

// The sections in the loader's fixed order.
void applySections(LoaderRun& run)
{
    applyPictureBrowserSection(run);
    applyAll(run, {"formpic", "formlabel", "formbutton", "seepic", "seelabel", "seebutton"});
    applyTextBoxSection(run);
    applyAboutWindowTitles(run);
    ApplyBorderSection(run, QStringLiteral("form14shape"), Form14->Shape1);
    ApplyBorderSection(run, QStringLiteral("form15shape"), Form15->Shape1);
    applyAlbumWindowButtons(run);
    applyAll(run, {"aboutforbutton", "sysforbutton"});
    applyAll(run, {"pageforlabel", "sysforlabel", "aboutforlabel"});
    applyAll(run, {"aboutforpic", "pageforpic", "sysforpic", "changeforpic", "rimforpic"});
    applyAll(run, {"next1forlabel", "next2forlabel", "softforlabel", "wallforlabel", "egisforlabel", "mailforlabel",
                   "htmforlabel", "shellforlabel"});
    applyAll(run, {"allpic", "captionpic", "next1forpic", "next2forpic", "softforpic", "wallforpic", "egisforpic",
                   "mailforpic", "htmforpic", "shellforpic"});
    applyAll(run, {"next1", "next2", "soft", "wall", "egis", "htm", "mail", "shell"});
    applyAll(run, {"pagelabel1", "pagelabel2", "pagelabel3", "pagelabel4"});
    applyAll(run, {"pagepic1", "pagepic2", "pagepic3", "pagepic4"});
    applyAll(run, {"closeforlabel", "closeforpic", "closeforbutton"});
    applyAll(run, {"minimizeforlabel", "minimizeforpic", "minimizeforbutton"});
    applyAll(run, {"picforcaption"});
    applyNumbered(run, "label", 20);
    applyNumbered(run, "slabel", 10);
    applyNumbered(run, "picture", 20);
    applyNumbered(run, "spicture", 10);
    applyNumbered(run, "pic", 5);
    ApplyBorderSection(run, QStringLiteral("form3shape"), Form3->Shapes[1]);
    applyNumbered(run, "shape", 5);
    applyNumbered(run, "pagebutton", 4);
    applyNumbered(run, "button", 20);
    applyNumbered(run, "sbutton", 10);
}

}  // namespace

void TForm1::Button1Click()
{
    IniFile& ini = reopenInterfaceFile();
    LoaderRun run(ini, Edit1->text());
    prefetchImageSections(run);
    prefetchWindowPictures(run);

    setDoubleBuffered(Form3, ini.readBool(QStringLiteral("form25"), QStringLiteral("gif"), false));
    // In play mode clicks on the picture browser's shown picture reach its inner rectangle.
    if (run.playMode())
        Form3->Shapes[7]->raise();

    applySections(run);
    applyFinishingSteps(run);
    run.reportSkippedFiles();
}
