// The link editor's "确  定" and "退  出". OK saves the page shown on its tab: the twenty rows and
// the tab's count, which grows by one when the page is a new one ("增加一页" shows the count plus
// one). It takes no undo copy (page files lie outside it) and leaves the editor open.
#include "links/link_editor_rows.h"

#include "forms/tform8.h"

#include "platform/core/ini_file.h"
#include "platform/core/int_text.h"
#include "platform/services.h"

namespace {

// Raises the tab's count when its page is the new page after the last one; the page label must
// hold a number, or the command ends here before anything is written.
void countNewPage(EditorTab tab)
{
    const int count = pageCount(tab);
    const int page = strToInt(pageLabel(tab)->caption());
    if (page == count + 1)
        countLabel(tab)->setCaption(QString::number(count + 1));
}

void writeRows(IniFile& ini, PageKind kind, const QString& stem, const QString& page, Edit* (TForm8::*box)(int) const)
{
    for (int row = 1; row <= kPageRows; ++row)
        ini.writeString(rowSection(kind, row), pageKey(stem, page), (Form8->*box)(row)->text());
}

void saveTab(EditorTab tab)
{
    countNewPage(tab);
    const std::optional<PageKind> kind = editedKind();
    if (!kind)
        return;
    IniFile& ini = editorPageFile();
    const QString page = pageLabel(tab)->caption();
    if (tab == EditorTab::Links) {
        writeRows(ini, *kind, pagefilekeys::line, page, &TForm8::linkBox);
    } else {
        if (kindHasCaptions(*kind))
            writeRows(ini, *kind, pagefilekeys::font, page, &TForm8::captionBox);
        if (kindHasPictures(*kind))
            writeRows(ini, *kind, pagefilekeys::pic, page, &TForm8::pictureBox);
    }
    ini.writeInteger(countSection(*kind), countKey(tab), pageCount(tab));
}

}  // namespace

void TForm8::BitBtn2Click()
{
    saveTab(EditorTab::Captions);
}

void TForm8::BitBtn4Click()
{
    // A link page is saved only with a link in its first row; links typed into other rows are
    // not dropped without a word.
    if (Edit41->text().isEmpty()) {
        for (int row = 2; row <= kPageRows; ++row) {
            if (!linkBox(row)->text().isEmpty()) {
                services().beep();
                services().showMessage(QStringLiteral("第1行没有连接，本页的连接没有保存！请先填写第1行的连接。"));
                break;
            }
        }
        return;
    }
    saveTab(EditorTab::Links);
}

void TForm8::BitBtn1Click()
{
    closeForm();
}

void TForm8::BitBtn3Click()
{
    closeForm();
}
