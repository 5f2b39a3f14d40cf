// The click of a sub title: its link on the current title page becomes the window's current
// link, shown in the shared image and, by its text page, in the text box; a played album opens
// it in the picture browser or with the desktop, as the system-settings window's switches say.
#include "canvas/canvas_mode.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/page_file.h"
#include "model/text_page.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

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

// True when a switch of the system-settings window shows its section's "caption" text.
bool switchShowsCaption(const SpeedButton* button, const QString& section)
{
    return button->caption() == openedIni(shared().CanvasIni).readString(section, QStringLiteral("caption"), QString());
}

}  // namespace

void TForm3::SubTitleClick(int k)
{
    const SharedVariables& v = shared();
    const int page = v.TitlePage;
    Edit6->setText(Form1->Edit1->text() + titleLink(k, page));

    // The shared image loads the link without a test: a missing or unreadable file ends the
    // click here, reported, with the link already current.
    if (Images[54]->visible())
        Images[54]->loadPicture(Edit6->text());

    const QString textPage = textPagePath(Form1->Edit4->text(), textPageName(QString::number(page), v.TextPagePrefix, k));
    if (Memo1->visible() && fileExists(textPage))
        Memo1->setLines(readTextFile(textPage));

    if (canvasPlayMode() && fileExists(Edit6->text())) {
        if (!switchShowsCaption(Form15->SpeedButton39, QStringLiteral("lines"))
            || !switchShowsCaption(Form15->SpeedButton40, QStringLiteral("ende"))) {
            Button8Click();
        } else {
            services().shellOpen(Edit6->text());
            if (Panel1->visible())
                Button8Click();
        }
    }

    playElementSound(QStringLiteral("label%1").arg(k), QStringLiteral("sound"));
}
