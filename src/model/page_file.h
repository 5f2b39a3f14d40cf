#pragma once

#include <QString>

#include <optional>

class IniFile;

// The page file of a main element: "\data\sbutton1.ini" .. "\data\sbutton10.ini" for the main
// buttons, "\data\spicture1.ini" .. for the main images and "\data\slabel1.ini" .. for the main
// titles, always in the program folder (a CD album's too). It holds the element's pages for the
// twenty sub elements of its family.
//
// - Count section [button], [picture] or [label]: "fontpic", the number of caption-and-picture
//   pages, and "line", the number of link pages (the page count the main window pages by); both
//   decimal text, each reader choosing its own default.
// - Row sections [button1] .. [button20] (likewise [picture1] .., [label1] ..), row R belonging to
//   sub element R: per page P (decimal, no leading zeros) "font" P the caption (buttons, titles),
//   "pic" P the picture (buttons: a BMP glyph; images), "line" P the linked file (every kind).
//   Paths are stored relative to the base folder, beginning with "\" (a CD album stores whole
//   paths). A missing key reads as empty text.
// - A new file holds both counts 0 and, for a main button, "font1" = "button1" .. "button20".
enum class PageKind { Button, Picture, Title };

namespace pagefilekeys {
inline const QString fontpic = QStringLiteral("fontpic");  // count of caption-and-picture pages
inline const QString line = QStringLiteral("line");        // count of link pages; link key stem
inline const QString font = QStringLiteral("font");        // caption key stem
inline const QString pic = QStringLiteral("pic");          // picture key stem
}  // namespace pagefilekeys

inline constexpr int kPageRows = 20;
inline constexpr int kMainElementsPerKind = 10;

// A main element: its kind and number 1 .. 10.
struct MainElement {
    PageKind kind;
    int number;

    bool operator==(const MainElement&) const = default;
};

// The kind as the link editor holds it: "sbutton", "spicture", "slabel"; and back, compared
// exactly (any other text is no kind).
QString pageKindName(PageKind kind);
std::optional<PageKind> pageKindNamed(const QString& name);

// [button], [picture], [label]; and the row section of row 1 .. 20, [button3].
QString countSection(PageKind kind);
QString rowSection(PageKind kind, int row);
// A key of one page: the stem followed by the page as decimal text ("font" + "3").
QString pageKey(const QString& stem, int page);
QString pageKey(const QString& stem, const QString& pageText);

// Which caption-and-picture keys the kind's pages carry: buttons both, images "pic" only,
// titles "font" only. Every kind carries "line".
bool kindHasCaptions(PageKind kind);
bool kindHasPictures(PageKind kind);

// The element's section name "sbutton3", its name in the link editor "Sbutton3", its text-page
// prefix "b30000" (letter b, c or l, the number, "0000") and its page file "\data\sbutton3.ini"
// relative to the program folder.
QString mainElementSection(const MainElement& element);
QString linkEditorTargetName(const MainElement& element);
QString textPagePrefixOf(const MainElement& element);
QString pageFileName(const MainElement& element);
QString pageFilePath(const QString& programFolder, const MainElement& element);

// Creates the "\data\" folder of the program folder, where the page files and the text pages
// lie, unless a folder of that name (in any letter case) is there; a failure throws PlatformError.
void makeDataFolder(const QString& programFolder);

// The main element a section name ("sbutton3") or a link editor target name ("Sbutton3") names,
// compared exactly, case included; nothing for any other text.
std::optional<MainElement> mainElementOfSection(const QString& section);
std::optional<MainElement> mainElementOfTargetName(const QString& name);

// Writes the keys of a new page file of the kind, in the order a new file holds them.
void writeNewPageFile(IniFile& ini, PageKind kind);

// The most pages a count of a page file is taken for.
inline constexpr int kPageCountLimit = 100000;

// The pages a count key of the kind section ("fontpic" or "line", default 0) covers, as a walk
// over the pages or a weight of work takes it: the stored count held to the highest page that a
// row of the file names with the stem ("pic" or "line") and to kPageCountLimit, and never below
// 0. A count that claims more than the file holds ("fontpic=2147483647") weighs nothing beyond
// the file's own pages.
int boundedPageCount(const IniFile& ini, PageKind kind, const QString& countKey, const QString& stem);
