// The text editor: text pages of the link rows and the shared text of the text box.
#include "links/text_pages.h"

#include "forms/tform1.h"
#include "forms/tform16.h"
#include "forms/tform3.h"
#include "forms/tform8.h"
#include "links/tform17.h"
#include "model/page_file.h"
#include "model/text_page.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

// The caption is all that tells the two uses apart. FormClose resets it to kTextPageCaption, so
// the shared-text use lasts for one opening only.
bool editsSharedText()
{
    return Form17->caption() == QString::fromUtf16(kSharedTextCaption);
}

QString programFolder()
{
    return Form1->Edit4->text();
}

}  // namespace

void openTextPageEditor(int row)
{
    // The memo is cleared first, so that a page with no file opens empty instead of showing the
    // last text edited.
    Form17->Memo1->clear();
    const QString prefix = Form8->Label64->caption();
    // Only with a text-page prefix in Label64 is Label65 renamed for this row; otherwise Label65
    // keeps the name it already held, and that page is the one opened.
    if (isTextPagePrefix(prefix))
        Form8->Label65->setCaption(textPageName(Form8->Label28->caption(), prefix, row));
    const QString path = textPagePath(programFolder(), Form8->Label65->caption());
    if (fileExists(path))
        Form17->Memo1->setLines(readTextFile(path));
    Form8->setEnabled(false);
    Form17->showForm();
    Form17->activateForm();
}

void TForm17::FormActivate()
{
    // While a text page is edited the link editor keeps its rows on every return to it.
    if (!editsSharedText())
        Form8->Edit71->setText(QStringLiteral("wenben"));
}

void TForm17::Button3Click()
{
    const QStringList lines = editorTextLines(Memo1->text());
    // The data folder is made before either file is written.
    makeDataFolder(programFolder());
    if (!editsSharedText()) {
        writeTextFile(textPagePath(programFolder(), Form8->Label65->caption()), lines);
    } else {
        const QString path = sharedTextPath(programFolder());
        writeTextFile(path, lines);
        // The album's text box is reloaded from disk, so it shows what was actually written; if
        // the file is not there, the box keeps its old text.
        if (fileExists(path))
            Form3->Memo1->setLines(readTextFile(path));
    }
    closeForm();
}

void TForm17::Button2Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("Txt Filter|*.txt");
    request.initialDir = programFolder();
    if (const std::optional<QString> picked = services().openFile(request))
        Memo1->setLines(readTextFile(*picked));
}

void TForm17::Button1Click()
{
    Memo1->clear();
    closeForm();
}

void TForm17::FormClose()
{
    // The window re-enabled is the one that opened the editor.
    if (editsSharedText())
        Form16->setEnabled(true);
    else
        Form8->setEnabled(true);
    setCaption(QString::fromUtf16(kTextPageCaption));
}
