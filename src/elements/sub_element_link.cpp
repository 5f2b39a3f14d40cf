// What the click of a sub element (sub button, sub image or sub title) does with the link of its
// row on the current page: the three families differ only in where the link, the text page and
// the click sound come from.
#include "design/canvas_mode.h"
#include "design/report_once.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/text_page.h"

#include "platform/core/stored_path.h"
#include "platform/guarded_open.h"
#include "platform/picture_format.h"
#include "platform/services.h"

namespace {

// A switch of the system-settings window is on while it shows its section's "caption".
bool switchOn(const SpeedButton* button, const QString& section)
{
    return button->caption() == openedIni(shared().CanvasIni).readString(section, QStringLiteral("caption"), QString());
}

// The shared image shows the link when it is a picture that the picture elements read. A link
// of any other kind (a document, a video, the album's own PST and PTT pictures) or a missing
// file leaves it showing what it showed, and the click goes on to the text page, the opening of
// the link and the sound. A picture file that cannot be decoded is reported once in the run.
void showInSharedImage(Image* image, const QString& link)
{
    if (pictureFormatOfName(nativePath(link)).readable)
        loadPictureReportingOnce(image, link);
}

// The link goes to the desktop only while both switches are on; either switch off sends it to
// the picture browser instead.
void openLink(TForm3& form, const QString& link)
{
    if (!switchOn(Form15->SpeedButton39, QStringLiteral("lines"))
        || !switchOn(Form15->SpeedButton40, QStringLiteral("ende"))) {
        form.Button8Click();
        return;
    }
    // The desktop's own opener reports nothing when it has no program for the file; say so
    // rather than let the click seem to do nothing.
    if (openGuardedFile(link, Form1->Edit4->text()) == OpenOutcome::Failed)
        services().showMessage(QStringLiteral("无法打开文件“%1”：桌面没有能打开它的程序。").arg(nativePath(link)));
    if (form.Panel1->visible())
        form.Button8Click();
}

// A link that names no file of the album (a file deleted since, an address, a whole path of
// this machine) opens nothing; the click says so, naming the link as the page holds it.
void sayLinkNotInAlbum(QString entry)
{
    if (entry.startsWith(QLatin1Char('\\')))
        entry.remove(0, 1);
    services().showMessage(
        QStringLiteral("相册中没有连接的文件“%1”，无法打开。").arg(entry.replace(QLatin1Char('\\'), QLatin1Char('/'))));
}

}  // namespace

void TForm3::FollowSubElementLink(const QString& link, const QString& textPage, const QString& soundSection)
{
    Edit6->setText(link);
    if (Images[54]->visible())
        showInSharedImage(Images[54], link);
    // A row without a text page empties the text box: the text of the row shown before belongs
    // to that row.
    if (Memo1->visible())
        Memo1->setLines(fileExists(textPage) ? readTextFile(textPage) : QStringList());
    if (canvasPlayMode()) {
        if (fileExists(link))
            openLink(*this, link);
        else if (link.size() > Form1->Edit1->text().size())
            sayLinkNotInAlbum(link.mid(Form1->Edit1->text().size()));
    }
    playElementSound(soundSection, QStringLiteral("sound"));
}
