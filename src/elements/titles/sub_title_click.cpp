// The click of a sub title: it follows its link on the current title page.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/page_file.h"
#include "model/text_page.h"

namespace {

// The stored link of row K on page P of the selected title page set. A played album has no
// title page file before its first main title click; its sub titles then have no link.
QString titleLink(int k, int page)
{
    const std::unique_ptr<IniFile>& pages = shared().TitlePageIni;
    if (!pages)
        return QString();
    return pages->readString(rowSection(PageKind::Title, k), pageKey(pagefilekeys::line, page), QString());
}

}  // namespace

void TForm3::SubTitleClick(int k)
{
    const SharedVariables& v = shared();
    const int page = v.TitlePage;
    const QString textPage = textPagePath(Form1->Edit4->text(),
                                          textPageName(QString::number(page), v.TextPagePrefix, k));
    FollowSubElementLink(Form1->Edit1->text() + titleLink(k, page), textPage, rowSection(PageKind::Title, k));
}
