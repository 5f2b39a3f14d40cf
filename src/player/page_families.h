#pragma once

#include "model/page_file.h"
#include "platform/controls/vcl_control.h"

#include <QString>

class TForm3;

// The page state of the main window as the page and item commands read it. The three families
// of sub elements (sub buttons, sub images, sub titles, twenty rows each) each follow a page set:
// a page file object, a page number and a gate (Paged...Kind). The families are named by the
// kind of their page file, PageKind.

// The order in which the page application and the page commands take the families, and the
// order in which item navigation walks them.
inline constexpr PageKind kPageOrder[] = {PageKind::Title, PageKind::Picture, PageKind::Button};
inline constexpr PageKind kItemOrder[] = {PageKind::Button, PageKind::Picture, PageKind::Title};

// The family's current page number.
int& familyPage(PageKind family);
// Whether the family follows the page set of the main element clicked last: its gate holds its
// kind exactly ("sbutton", "spicture", "slabel").
bool familyFollows(PageKind family);
// A key of row 1 .. 20 in the family's page file ("font3" of [label2]). Before a main element
// click has opened the family's page file object there is none, and every key reads empty.
QString pageRowKey(PageKind family, int row, const QString& stem, int page);
// The family's page count: [button], [picture] or [label] "line" of its page file, 1 when missing
// or not a number.
int familyPageCount(PageKind family);

// Whether the family flag of item navigation names the family: Edit1 "button", Edit7 "pic",
// Edit8 "label".
bool familyWalked(const TForm3& form, PageKind family);

// The sub element of row 1 .. 20: SpeedButton 10+row, Image 17+row or Label 10+row.
VclControl<QWidget>* subElement(const TForm3& form, PageKind family, int row);

// A stored path behind the base folder, and whether it names an existing file (not a folder).
QString basePath(const QString& stored);
bool storedFileExists(const QString& stored);
