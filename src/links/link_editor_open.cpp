// The link editor's opening, activation and close: which page file it edits, the defaults of a
// new page file, page 1 of both tabs, and the row layouts of the three kinds.
#include "links/link_editor.h"
#include "links/link_editor_rows.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform8.h"

#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"

namespace {

const QString kLoadFlag = QStringLiteral("Button44");

}  // namespace

void setLinkEditorTarget(const MainElement& element)
{
    Form8->setCaption(linkEditorTargetName(element));
    Form8->Label63->setCaption(pageKindName(element.kind));
    Form8->Label64->setCaption(textPagePrefixOf(element));
}

void applyLinkEditorLayout(PageKind kind)
{
    if (kind == PageKind::Button)
        return;
    const bool image = kind == PageKind::Picture;
    for (int row = 1; row <= kPageRows; ++row) {
        Label* rowLabel = Form8->captionRowLabel(row);
        if (!image)
            rowLabel->setCaption(QStringLiteral("Label%1的标题：").arg(row));
        rowLabel->show();
        Edit* caption = Form8->captionBox(row);
        if (image) {
            caption->hide();
        } else {
            caption->setBounds(TForm8::columnLeft(row, 160), caption->top(), 120, caption->height());
            Form8->pictureBox(row)->hide();
            Form8->picturePicker(row)->hide();
        }
        Form8->linkRowLabel(row)->setCaption(
            (image ? QStringLiteral("Picture%1:") : QStringLiteral("Label%1:")).arg(row));
    }
}

void showLinkEditor()
{
    Form6->hide();
    Form7->hide();
    Form3->setEnabled(false);
    Form29->setEnabled(false);
    Form8->showForm();
    Form8->activateForm();
}

void openLinkEditor(const QString& section)
{
    if (const std::optional<MainElement> element = mainElementOfSection(section)) {
        setLinkEditorTarget(*element);
        applyLinkEditorLayout(element->kind);
    }
    showLinkEditor();
}

void TForm8::FormActivate()
{
    // While the text editor edits a text page, returning here keeps the pages and the unsaved
    // boxes as they are.
    if (!Edit71->text().isEmpty())
        return;
    SharedVariables& v = shared();
    const QString programFolder = Form1->Edit4->text();
    v.DialogIniPath = programFolder + QStringLiteral("\\sys.dat");
    v.DialogIni = std::make_unique<IniFile>(v.DialogIniPath);
    v.CdAlbumFlag = openedIni(v.StartupSysIni).readBool(QStringLiteral("sys"), QStringLiteral("cdrom"), false) ? 1 : 0;
    if (Form3->Memo1->visible()) {
        for (int row = 1; row <= kPageRows; ++row)
            textButton(row)->show();
    }
    v.ButtonPage = 1;
    if (const std::optional<MainElement> element = mainElementOfTargetName(caption())) {
        v.EditorPageFilePath = pageFilePath(programFolder, *element);
        v.EditorPageFileIni = std::make_unique<IniFile>(v.EditorPageFilePath);
        if (!fileExists(v.EditorPageFilePath)) {
            makeDataFolder(programFolder);
            Button43Click();
        }
    }
    Button44Click();
}

void TForm8::Button43Click()
{
    if (const std::optional<PageKind> kind = editedKind())
        writeNewPageFile(editorPageFile(), *kind);
}

void TForm8::Button44Click()
{
    // A quick link empties the flag so that its rows survive the activations until the close.
    if (Button44->caption().isEmpty())
        return;
    const std::optional<PageKind> kind = editedKind();
    if (!kind)
        return;
    const IniFile& ini = editorPageFile();
    const QString counts = countSection(*kind);
    for (const EditorTab tab : {EditorTab::Captions, EditorTab::Links}) {
        pageLabel(tab)->setCaption(QStringLiteral("1"));
        countLabel(tab)->setCaption(QString::number(pageCountOf(ini.readString(counts, countKey(tab), QString()))));
        loadTabPage(tab, *kind, QStringLiteral("1"));
    }
}

void TForm8::FormClose()
{
    Button44->setCaption(kLoadFlag);
    Edit71->clear();
    // Back to the button layout. The caption boxes come back a little narrower and further right
    // than the window first showed them, as they always did.
    for (int row = 1; row <= kPageRows; ++row) {
        captionRowLabel(row)->setCaption(QStringLiteral("Picture%1:").arg(row));
        Edit* caption = captionBox(row);
        caption->setBounds(columnLeft(row, 24), caption->top(), 57, caption->height());
        picturePicker(row)->show();
        pictureBox(row)->show();
        caption->show();
        captionRowLabel(row)->hide();
        linkRowLabel(row)->setCaption(QStringLiteral("Button%1:").arg(row));
    }
    TabSheet3->setTabVisible(false);
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    Form6->showForm();
    Form7->showForm();
}
