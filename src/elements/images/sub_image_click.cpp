// The click of a sub image, in both modes: sub image K stands for row K of the current picture
// page. Its link becomes the current link, the shared image and the text box show it, and a
// played album opens it, in the picture browser or with the desktop as the system-settings
// window's switches say.
#include "canvas/canvas_mode.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/image_section.h"
#include "model/page_file.h"
#include "model/text_page.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

// The row's link on the current page. A played album opens no picture page file before its
// first main-element click chooses a page set; until then every row is without a link.
QString rowLink(int k)
{
    const SharedVariables& v = shared();
    if (!v.PicturePageIni)
        return {};
    return v.PicturePageIni->readString(rowSection(PageKind::Picture, k), pageKey(pagefilekeys::line, v.PicturePage), QString());
}

bool switchShows(const SpeedButton* toggle, const char* section)
{
    return toggle->caption()
        == openedIni(shared().CanvasIni).readString(QLatin1String(section), QStringLiteral("caption"), QString());
}

// The link goes to the desktop only while both switches show their "caption" state; either
// switch in any other state sends it to the picture browser instead.
void openLink(TForm3& form, const QString& link)
{
    if (!switchShows(Form15->SpeedButton39, "lines") || !switchShows(Form15->SpeedButton40, "ende")) {
        form.Button8Click();
        return;
    }
    if (!services().shellOpen(link))
        services().showMessage(QStringLiteral("无法打开连接的文件：%1").arg(link));
    if (form.Panel1->visible())
        form.Button8Click();
}

}  // namespace

void TForm3::SubImageClick(int k)
{
    const SharedVariables& v = shared();
    Edit6->setText(Form1->Edit1->text() + rowLink(k));
    const QString link = Edit6->text();

    // The shared image takes the link as it is: a link that is no picture ends the click here.
    if (Images[54]->visible())
        Images[54]->loadPicture(link);
    const QString textPage =
        textPagePath(Form1->Edit4->text(), textPageName(QString::number(v.PicturePage), v.TextPagePrefix, k));
    if (Memo1->visible() && fileExists(textPage))
        Memo1->setLines(readTextFile(textPage));
    if (canvasPlayMode() && fileExists(link))
        openLink(*this, link);

    playElementSound(QStringLiteral("picture%1").arg(k), imagekeys::sound);
}
