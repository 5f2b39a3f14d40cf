// The click of a sub image, in both modes: sub image K stands for row K of the current picture
// page.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/page_file.h"
#include "model/text_page.h"

namespace {

// The row's link on the current page. A played album opens no picture page file before its
// first main-element click chooses a page set; until then every row is without a link.
QString rowLink(int k)
{
    const SharedVariables& v = shared();
    if (!v.PicturePageIni)
        return {};
    return v.PicturePageIni->readString(rowSection(PageKind::Picture, k), pageKey(pagefilekeys::line, v.PicturePage),
                                        QString());
}

}  // namespace

void TForm3::SubImageClick(int k)
{
    const SharedVariables& v = shared();
    const QString textPage = textPagePath(Form1->Edit4->text(),
                                          textPageName(QString::number(v.PicturePage), v.TextPagePrefix, k));
    FollowSubElementLink(Form1->Edit1->text() + rowLink(k), textPage, rowSection(PageKind::Picture, k));
}
