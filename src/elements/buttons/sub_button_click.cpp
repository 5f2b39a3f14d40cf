// The click of a sub button: it follows the entry of its row on the current page of the button
// page set. The text page is named by the sub buttons' own page, whichever main element's click
// set the prefix.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/page_file.h"
#include "model/text_page.h"

void TForm3::SubButtonClick(int k)
{
    const SharedVariables& v = shared();
    // The row of the page file is named as the sub button's own section, "button" + K.
    const QString section = rowSection(PageKind::Button, k);
    const QString entry =
        openedIni(v.ButtonPageIni).readString(section, pageKey(pagefilekeys::line, v.ButtonPage), QString());
    const QString textPage = textPagePath(Form1->Edit4->text(),
                                          textPageName(QString::number(v.ButtonPage), v.TextPagePrefix, k));
    FollowSubElementLink(Form1->Edit1->text() + entry, textPage, section);
}
