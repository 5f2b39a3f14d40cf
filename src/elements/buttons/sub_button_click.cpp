// The click of a sub button: it follows the entry of its row on the current page of the button
// page set. The link file goes into the shared image and the row's text page into the text box
// when those are shown; a played album then opens the link with its own program or in the
// picture browser, as the system-settings window's switches say. The click sound comes last.
#include "elements/buttons/button_elements.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/button_section.h"
#include "model/page_file.h"
#include "model/text_page.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

// A switch of the system-settings window is on while it shows its section's "caption".
bool switchOn(const SpeedButton* button, const QString& section)
{
    return button->caption() == buttonelements::canvas().readString(section, buttonkeys::caption, QString());
}

void followLink(TForm3* form, const QString& link)
{
    const bool linksOpenOutside = switchOn(Form15->SpeedButton39, QStringLiteral("lines"));
    const bool autoActivate = switchOn(Form15->SpeedButton40, QStringLiteral("ende"));
    if (!linksOpenOutside || !autoActivate) {
        form->Button8Click();
        return;
    }
    // The desktop's own opener reports nothing when it has no program for the file; say so
    // rather than let the click seem to do nothing.
    if (!services().shellOpen(link))
        services().showMessage(QStringLiteral("无法打开文件“%1”：桌面没有能打开它的程序。").arg(nativePath(link)));
    if (form->Panel1->visible())
        form->Button8Click();
}

}  // namespace

void TForm3::SubButtonClick(int k)
{
    const SharedVariables& v = shared();
    const IniFile& ini = buttonelements::canvas();
    // The row of the page file is named as the sub button's own section, "button" + K.
    const QString section = rowSection(PageKind::Button, k);

    const QString entry = openedIni(v.ButtonPageIni).readString(section, pageKey(pagefilekeys::line, v.ButtonPage), QString());
    const QString link = Form1->Edit1->text() + entry;
    Edit6->setText(link);

    // Not guarded: a link that is no picture ends the click here, with the error report.
    if (Images[54]->visible())
        Images[54]->loadPicture(Edit6->text());

    if (Memo1->visible()) {
        const QString name = textPageName(QString::number(v.ButtonPage), v.TextPagePrefix, k);
        const QString page = textPagePath(Form1->Edit4->text(), name);
        if (fileExists(page))
            Memo1->setLines(readTextFile(page));
    }

    if (ini.readString(QStringLiteral("sys"), QStringLiteral("keep"), QStringLiteral("false")) == QLatin1String("true") && fileExists(link))
        followLink(this, link);

    playElementSound(section, buttonkeys::sound);
}
