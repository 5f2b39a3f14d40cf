#pragma once

#include "model/page_file.h"

#include <QString>

#include <optional>

class IniFile;
class Label;

// The two tabs of the link editor as its commands see them: the page and count labels, and which
// boxes of a row belong to the tab.
enum class EditorTab { Captions, Links };

Label* pageLabel(EditorTab tab);
Label* countLabel(EditorTab tab);
// The count key of the tab in the kind section: "fontpic" or "line".
QString countKey(EditorTab tab);

// A page count as the page file or a count label holds it: a text that is no number (a page file
// without its count key) counts as 0, as does a negative one, and a count beyond 9999 as 9999,
// so that the page commands and "全部删除" always work on a count that can be reached.
int pageCountOf(const QString& text);
// The tab's count as its label shows it.
int pageCount(EditorTab tab);

// The kind in the editor's Label63, or nothing for any other text (then the row commands do
// nothing).
std::optional<PageKind> editedKind();
// The page file the editor works through; fails the command cleanly when none was opened.
IniFile& editorPageFile();

// Empties the boxes of the tab: every caption and picture box, or every link box.
void clearTabBoxes(EditorTab tab);
// Loads page P (as decimal text) of the tab into the boxes the kind uses; a missing key gives an
// empty box. The boxes a kind hides keep what they hold.
void loadTabPage(EditorTab tab, PageKind kind, const QString& page);
