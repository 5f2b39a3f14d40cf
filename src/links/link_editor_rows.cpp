/*
 * Ties each editor tab to Form8's page and count labels, its count key and its row boxes, and
 * moves one page between those boxes and the page file that the editor's activation opens into the
 * shared EditorPageFileIni. The page and paging commands call these helpers with the tab they act
 * on.
 */
#include "links/link_editor_rows.h"

#include "forms/shared_variables.h"
#include "forms/tform8.h"

#include "platform/core/ini_file.h"
#include "platform/core/int_text.h"
#include "platform/core/platform_error.h"

#include <algorithm>

Label* pageLabel(EditorTab tab)
{
    return tab == EditorTab::Captions ? Form8->Label23 : Form8->Label28;
}

Label* countLabel(EditorTab tab)
{
    return tab == EditorTab::Captions ? Form8->Label26 : Form8->Label31;
}

QString countKey(EditorTab tab)
{
    return tab == EditorTab::Captions ? pagefilekeys::fontpic : pagefilekeys::line;
}

int pageCountOf(const QString& text)
{
    // Clamps the parsed text: "7" gives 7, "-3" or "abc" gives 0, and "12000" gives 9999.
    constexpr int kMostPages = 9999;
    return std::clamp(parseInt(text).value_or(0), 0, kMostPages);
}

int pageCount(EditorTab tab)
{
    return pageCountOf(countLabel(tab)->caption());
}

std::optional<PageKind> editedKind()
{
    return pageKindNamed(Form8->Label63->caption());
}

// Throws when no page file is held, so that no command reads or writes through an empty pointer.
IniFile& editorPageFile()
{
    const std::unique_ptr<IniFile>& ini = shared().EditorPageFileIni;
    if (!ini)
        throw PlatformError(QStringLiteral("连接设置文件尚未打开。"));
    return *ini;
}

void clearTabBoxes(EditorTab tab)
{
    for (int row = 1; row <= kPageRows; ++row) {
        // The caption tab empties both its caption and picture boxes, whatever the kind shows.
        if (tab == EditorTab::Captions) {
            Form8->captionBox(row)->clear();
            Form8->pictureBox(row)->clear();
        } else {
            Form8->linkBox(row)->clear();
        }
    }
}

void loadTabPage(EditorTab tab, PageKind kind, const QString& page)
{
    const IniFile& ini = editorPageFile();
    for (int row = 1; row <= kPageRows; ++row) {
        const QString section = rowSection(kind, row);
        // Reads the stem's key for the given page in this row's section, with an empty default.
        auto read = [&](const QString& stem) { return ini.readString(section, pageKey(stem, page), QString()); };
        if (tab == EditorTab::Links) {
            Form8->linkBox(row)->setText(read(pagefilekeys::line));
            // The links tab reads only the line stem and leaves the caption and picture boxes
            // untouched.
            continue;
        }
        // Only the boxes of the kind's stems are overwritten here; a box the kind hides keeps its
        // earlier text.
        if (kindHasCaptions(kind))
            Form8->captionBox(row)->setText(read(pagefilekeys::font));
        if (kindHasPictures(kind))
            Form8->pictureBox(row)->setText(read(pagefilekeys::pic));
    }
}
