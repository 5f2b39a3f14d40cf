// The link editor's page commands. Both tabs page alike, each on its own page and count; only
// "删除最后一页" writes, paging never does (texts typed and not saved with OK are lost).
#include "links/link_editor_rows.h"

#include "forms/tform8.h"

#include "platform/core/ini_file.h"
#include "platform/core/int_text.h"

namespace {

// A new page after the last one; it exists only in the boxes until the tab's OK writes it.
void addPage(EditorTab tab)
{
    clearTabBoxes(tab);
    pageLabel(tab)->setCaption(QString::number(pageCount(tab) + 1));
}

// Deletes the keys of the tab's last page from the twenty rows at once, writes the count one
// less and shows the new last page (page 1 with empty boxes when none is left).
void deleteLastPage(EditorTab tab)
{
    int count = pageCount(tab);
    const std::optional<PageKind> kind = editedKind();
    if (count > 0 && kind) {
        IniFile& ini = editorPageFile();
        QStringList stems;
        if (tab == EditorTab::Links) {
            stems << pagefilekeys::line;
        } else {
            if (kindHasCaptions(*kind))
                stems << pagefilekeys::font;
            if (kindHasPictures(*kind))
                stems << pagefilekeys::pic;
        }
        for (const QString& stem : stems) {
            for (int row = 1; row <= kPageRows; ++row)
                ini.deleteKey(rowSection(*kind, row), pageKey(stem, count));
        }
        count -= 1;
        ini.writeInteger(countSection(*kind), countKey(tab), count);
        countLabel(tab)->setCaption(QString::number(count));
        pageLabel(tab)->setCaption(QString::number(count));
        loadTabPage(tab, *kind, pageLabel(tab)->caption());
    }
    if (count == 0)
        pageLabel(tab)->setCaption(QStringLiteral("1"));
}

void previousPage(EditorTab tab)
{
    const int page = strToInt(pageLabel(tab)->caption());
    const std::optional<PageKind> kind = editedKind();
    if (!kind || page <= 1)
        return;
    pageLabel(tab)->setCaption(QString::number(page - 1));
    loadTabPage(tab, *kind, pageLabel(tab)->caption());
}

// On the last page, and on a new page not yet saved, nothing happens.
void nextPage(EditorTab tab)
{
    const int page = strToInt(pageLabel(tab)->caption());
    const int count = pageCount(tab);
    const std::optional<PageKind> kind = editedKind();
    if (!kind || page >= count)
        return;
    pageLabel(tab)->setCaption(QString::number(page + 1));
    loadTabPage(tab, *kind, pageLabel(tab)->caption());
}

}  // namespace

void TForm8::SpeedButton3Click()
{
    clearTabBoxes(EditorTab::Captions);
}

void TForm8::SpeedButton8Click()
{
    clearTabBoxes(EditorTab::Links);
}

void TForm8::SpeedButton12Click()
{
    addPage(EditorTab::Captions);
}

void TForm8::SpeedButton14Click()
{
    addPage(EditorTab::Links);
}

void TForm8::SpeedButton11Click()
{
    deleteLastPage(EditorTab::Captions);
}

void TForm8::SpeedButton13Click()
{
    deleteLastPage(EditorTab::Links);
}

void TForm8::SpeedButton4Click()
{
    previousPage(EditorTab::Captions);
}

void TForm8::SpeedButton9Click()
{
    previousPage(EditorTab::Links);
}

void TForm8::SpeedButton5Click()
{
    nextPage(EditorTab::Captions);
}

void TForm8::SpeedButton10Click()
{
    nextPage(EditorTab::Links);
}
