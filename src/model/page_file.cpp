/*
 * Maps each main-element kind to its four names through the single table kKinds. From these it
 * derives section names, page keys, page-file names and link-editor names, and it turns names back
 * into elements. It also creates the data folder, seeds a new page file, and limits a stored page
 * count to the pages its rows actually name.
 */
#include "model/page_file.h"

#include "platform/core/ini_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

#include <QDir>

namespace {

struct KindNames {
    PageKind kind;
    const char* name;     // "sbutton"
    const char* section;  // "button"
    const char* target;   // "Sbutton"
    char letter;          // text pages
};

constexpr KindNames kKinds[] = {
    {PageKind::Button, "sbutton", "button", "Sbutton", 'b'},
    {PageKind::Picture, "spicture", "picture", "Spicture", 'c'},
    {PageKind::Title, "slabel", "label", "Slabel", 'l'},
};

const KindNames& namesOf(PageKind kind)
{
    for (const KindNames& k : kKinds) {
        if (k.kind == kind)
            return k;
    }
    // Only a value outside the three declared kinds gets here, and it is given the button names.
    return kKinds[0];
}

// "<stem><number>" with the number 1 .. 10 in decimal, compared exactly.
std::optional<MainElement> numbered(const QString& text, const char* KindNames::*stem)
{
    for (const KindNames& k : kKinds) {
        // stem is a pointer to member, so the same scan matches either the section names or the
        // link-editor names. Comparing the remainder with QString::number(n) rejects "sbutton03",
        // "sbutton11" and a bare "sbutton".
        const QLatin1String prefix(k.*stem);
        if (!text.startsWith(prefix))
            continue;
        const QString digits = text.mid(prefix.size());
        for (int n = 1; n <= kMainElementsPerKind; ++n) {
            if (digits == QString::number(n))
                return MainElement{k.kind, n};
        }
    }
    return std::nullopt;
}

}  // namespace

QString pageKindName(PageKind kind)
{
    return QLatin1String(namesOf(kind).name);
}

std::optional<PageKind> pageKindNamed(const QString& name)
{
    for (const KindNames& k : kKinds) {
        if (name == QLatin1String(k.name))
            return k.kind;
    }
    return std::nullopt;
}

QString countSection(PageKind kind)
{
    return QLatin1String(namesOf(kind).section);
}

QString rowSection(PageKind kind, int row)
{
    return countSection(kind) + QString::number(row);
}

QString pageKey(const QString& stem, int page)
{
    return stem + QString::number(page);
}

QString pageKey(const QString& stem, const QString& pageText)
{
    return stem + pageText;
}

bool kindHasCaptions(PageKind kind)
{
    return kind != PageKind::Picture;
}

bool kindHasPictures(PageKind kind)
{
    return kind != PageKind::Title;
}

QString mainElementSection(const MainElement& element)
{
    return pageKindName(element.kind) + QString::number(element.number);
}

QString linkEditorTargetName(const MainElement& element)
{
    return QLatin1String(namesOf(element.kind).target) + QString::number(element.number);
}

QString textPagePrefixOf(const MainElement& element)
{
    // Title 10, for example, gives 'l' + "10" + "0000" = "l100000".
    return QLatin1Char(namesOf(element.kind).letter) + QString::number(element.number) + QStringLiteral("0000");
}

QString pageFileName(const MainElement& element)
{
    // The leading backslash lets the name be appended directly to a program folder that has no
    // trailing separator.
    return QStringLiteral("\\data\\") + mainElementSection(element) + QStringLiteral(".ini");
}

QString pageFilePath(const QString& programFolder, const MainElement& element)
{
    return programFolder + pageFileName(element);
}

void makeDataFolder(const QString& programFolder)
{
    // nativePath converts the joined Windows-style path before mkpath, which also returns true
    // when the folder already exists.
    const QString folder = nativePath(programFolder + QStringLiteral("\\data"));
    if (!QDir().mkpath(folder))
        throw PlatformError(QStringLiteral("无法创建文件夹“%1”。").arg(folder));
}

std::optional<MainElement> mainElementOfSection(const QString& section)
{
    return numbered(section, &KindNames::name);
}

std::optional<MainElement> mainElementOfTargetName(const QString& name)
{
    return numbered(name, &KindNames::target);
}

void writeNewPageFile(IniFile& ini, PageKind kind)
{
    const QString counts = countSection(kind);
    ini.writeInteger(counts, pagefilekeys::fontpic, 0);
    ini.writeInteger(counts, pagefilekeys::line, 0);
    // A new main button's sub buttons show their own section names as captions on page 1.
    if (kind == PageKind::Button) {
        // Each of the 20 rows gets "font1" equal to its own section name, so [button7] holds
        // font1=button7.
        for (int row = 1; row <= kPageRows; ++row)
            ini.writeString(rowSection(kind, row), pageKey(pagefilekeys::font, 1), rowSection(kind, row));
    }
}

int boundedPageCount(const IniFile& ini, PageKind kind, const QString& countKey, const QString& stem)
{
    const int stored = ini.readInteger(countSection(kind), countKey, 0);
    // A count of zero or less gives 0 at once, without scanning the rows.
    if (stored <= 0)
        return 0;
    int highest = 0;
    for (int row = 1; row <= kPageRows; ++row) {
        for (const QString& key : ini.readSection(rowSection(kind, row))) {
            // A key matches when it starts with the stem in any letter case and has something
            // after it.
            if (key.size() <= stem.size() || !key.startsWith(stem, Qt::CaseInsensitive))
                continue;
            bool number = false;
            const int page = QStringView(key).mid(stem.size()).toInt(&number);
            // The digit test on the first character after the stem rejects a leading sign that
            // toInt would accept, so "line+5" is ignored. A page beyond kPageCountLimit counts as
            // the limit.
            if (number && page > highest && key.at(stem.size()).isDigit())
                highest = qMin(page, kPageCountLimit);
        }
    }
    // With a stored 2147483647 and rows naming pages up to "line12", the result is 12; with a
    // stored 3 and the same rows, it is 3.
    return qMin(stored, highest);
}
