// The interface loader: applies the current interface file to the main window, the album
// windows and the sprite window. It only reads the file, and it only shows and adds: apart from
// the three window borders it hides nothing, so a caller that applies a second interface hides
// every element first.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "loader/current_interface.h"
#include "loader/loader_album_windows.h"
#include "loader/loader_run.h"
#include "loader/loader_templates.h"
#include "platform/controls/double_buffer.h"

#include <functional>

namespace {

// Re-opens CurrentInterfaceIni on the current interface file. A CD album names its own file by
// its whole path too, and reads "cdrom" of every interface anew: an interface without it ends the
// CD album.
IniFile& reopenInterfaceFile()
{
    SharedVariables& v = shared();
    if (v.CdAlbumFlag == 1 && Form1->Edit2->text() == QLatin1String("\\sys.dat"))
        Form1->Edit2->setText(Form1->Edit4->text() + Form1->Edit2->text());
    v.CurrentInterfacePath = interfaceFilePath(Form1->Edit2->text());
    v.CurrentInterfaceIni = std::make_unique<IniFile>(v.CurrentInterfacePath);
    if (v.CdAlbumFlag == 1)
        setCdAlbum(v.CurrentInterfaceIni->readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false));
    return *v.CurrentInterfaceIni;
}

// Walks the loader's fixed order. Every element section of the main window goes to element; the
// steps of the order's own between them (the picture-browser panel, the text box, the album
// windows' controls and the window borders) run only when the walk applies the sections.
void followOrder(LoaderRun& run, const std::function<void(const QString&)>& element, bool applying)
{
    const auto all = [&](std::initializer_list<const char*> sections) {
        for (const char* section : sections)
            element(QString::fromLatin1(section));
    };
    const auto numbered = [&](const char* prefix, int from) {
        for (int n = from; n >= 1; --n)
            element(QString::fromLatin1(prefix) + QString::number(n));
    };
    const auto own = [applying](const std::function<void()>& step) {
        if (applying)
            step();
    };
    own([&] { applyPictureBrowserSection(run); });
    all({"formpic", "formlabel", "formbutton", "seepic", "seelabel", "seebutton"});
    own([&] {
        applyTextBoxSection(run);
        applyAboutWindowTitles(run);
        ApplyBorderSection(run, QStringLiteral("form14shape"), Form14->Shape1);
        ApplyBorderSection(run, QStringLiteral("form15shape"), Form15->Shape1);
        applyAlbumWindowButtons(run);
    });
    all({"aboutforbutton", "sysforbutton"});
    all({"pageforlabel", "sysforlabel", "aboutforlabel"});
    all({"aboutforpic", "pageforpic", "sysforpic", "changeforpic", "rimforpic"});
    all({"next1forlabel", "next2forlabel", "softforlabel", "wallforlabel", "egisforlabel", "mailforlabel",
         "htmforlabel", "shellforlabel"});
    all({"allpic", "captionpic", "next1forpic", "next2forpic", "softforpic", "wallforpic", "egisforpic", "mailforpic",
         "htmforpic", "shellforpic"});
    all({"next1", "next2", "soft", "wall", "egis", "htm", "mail", "shell"});
    all({"pagelabel1", "pagelabel2", "pagelabel3", "pagelabel4"});
    all({"pagepic1", "pagepic2", "pagepic3", "pagepic4"});
    all({"closeforlabel", "closeforpic", "closeforbutton"});
    all({"minimizeforlabel", "minimizeforpic", "minimizeforbutton"});
    all({"picforcaption"});
    numbered("label", 20);
    numbered("slabel", 10);
    numbered("picture", 20);
    numbered("spicture", 10);
    numbered("pic", 5);
    own([&] { ApplyBorderSection(run, QStringLiteral("form3shape"), Form3->Shapes[1]); });
    numbered("shape", 5);
    numbered("pagebutton", 4);
    numbered("button", 20);
    numbered("sbutton", 10);
}

}  // namespace

void TForm1::Button1Click()
{
    IniFile& ini = reopenInterfaceFile();
    LoaderRun run(ini, Edit1->text());
    // The pictures are decoded ahead, in the order the sections will want them.
    followOrder(
        run, [&run](const QString& section) { prefetchImageSection(run, section); }, false);
    prefetchWindowPictures(run);

    setDoubleBuffered(Form3, ini.readBool(QStringLiteral("form25"), QStringLiteral("gif"), false));
    // In play mode clicks on the picture browser's shown picture reach its inner rectangle.
    if (run.playMode())
        Form3->Shapes[7]->raise();

    followOrder(
        run, [&run](const QString& section) { applyMainWindowElement(run, section); }, true);
    applyFinishingSteps(run);
    run.reportSkippedFiles();
}
