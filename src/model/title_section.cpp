/*
 * Reads, builds and writes the sections of title elements. readTitleSection asks the element
 * catalogue whether the section is a page title and picks its size defaults from the answer.
 * titleResetSection takes caption, size and auto-size from resetShapeOf, which handles the about
 * window's labels and a few named sections before falling back on the catalogue family.
 * titleAddSection starts from the reset section and only changes the caption. writeTitleSection
 * emits the keys in reset order, leaving out the hover font for the about window's labels and the
 * line for all but the home-page and e-mail titles.
 */
#include "model/title_section.h"

#include "model/button_section.h"
#include "model/element_catalogue.h"

namespace {

bool isPageTitle(const QString& section)
{
    // A section the catalogue does not know is no page title, so it gets the 40 x 80 defaults.
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    return entry && entry->family == ElementFamily::PageTitle;
}

// The caption and size a reset gives a title. The defaults of 17 x 73 without auto-size hold for
// any section that no rule below changes.
struct ResetShape {
    QString caption;
    int height = 17;
    int width = 73;
    bool autosize = false;
};

ResetShape resetShapeOf(const QString& section)
{
    ResetShape shape;
    // The about window's labels are settled before the catalogue lookup and keep the default 17 x
    // 73.
    if (section == QLatin1String("htmii")) {
        shape.caption = QStringLiteral("我的主页");
        return shape;
    }
    if (section == QLatin1String("mailii")) {
        shape.caption = QStringLiteral("给我写信");
        return shape;
    }
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    // A section unknown to the catalogue keeps an empty caption and 17 x 73.
    if (!entry)
        return shape;
    // "seelabel" is the one catalogue entry whose caption is fixed here instead of taken from
    // placementCaption.
    shape.caption = section == QLatin1String("seelabel") ? QStringLiteral("调节窗体2") : entry->placementCaption;
    switch (entry->family) {
    case ElementFamily::MainTitle:
    case ElementFamily::SubTitle:
        shape.height = 16;
        shape.width = 48;
        shape.autosize = true;
        break;
    case ElementFamily::PageTitle:
        shape.height = 13;
        shape.width = 50;
        break;
    default:
        // Among the other families only these two sections get 16 x 57; every other one keeps 17 x
        // 73.
        if (section == QLatin1String("minimizeforlabel") || section == QLatin1String("closeforlabel")) {
            shape.height = 16;
            shape.width = 57;
        }
        break;
    }
    return shape;
}

bool hasLine(const QString& section)
{
    return section == QLatin1String("htmforlabel") || section == QLatin1String("mailforlabel");
}

// The about window's labels keep their link and hover font through a reset.
bool isAboutWindowTitle(const QString& section)
{
    return section == QLatin1String("htmii") || section == QLatin1String("mailii");
}

}  // namespace

TitleSection readTitleSection(const IniFile& ini, const QString& name)
{
    const bool page = isPageTitle(name);
    const SectionReader section(ini, name);
    TitleSection t;
    t.visible = section.text(titlekeys::visible);
    t.font = readFontKeys(section);
    t.cursor = section.integer(titlekeys::cursor, 0);
    // flag() reads number flags, so "autosize" 1 is on, while "true" is no integer and gives the
    // default, off.
    t.autosize = section.flag(titlekeys::autosize);
    t.transparent = section.flag(titlekeys::transparent);
    t.caption = section.text(titlekeys::caption);
    t.top = section.integer(titlekeys::top, 0);
    t.left = section.integer(titlekeys::left, 0);
    // For example, "pagelabel2" with no height key gives 13, and any other title gives 40.
    t.height = section.integer(titlekeys::height, page ? 13 : 40);
    t.width = section.integer(titlekeys::width, page ? 50 : 80);
    t.color = section.integer(titlekeys::color, 0);
    t.sound = section.text(titlekeys::sound);
    // The hover font reads the same font keys with the suffix "2", and a missing size reads as 8.
    t.hoverFont = readFontKeys(section, QStringLiteral("2"), 8);
    t.line = section.text(titlekeys::line);
    return t;
}

TitleSection titleResetSection(const QString& section)
{
    const ResetShape shape = resetShapeOf(section);
    TitleSection t;
    t.visible = QStringLiteral("false");
    t.caption = shape.caption;
    t.height = shape.height;
    t.width = shape.width;
    t.autosize = shape.autosize;
    t.color = kTitleSkyBlue;
    t.font = resetFontKeys(int(0x80000020), -13);
    // Both fonts start equal, so a reset title keeps the same font while the mouse is over it.
    t.hoverFont = t.font;
    if (section == QLatin1String("htmforlabel"))
        t.line = defaultHomePage();
    else if (section == QLatin1String("mailforlabel"))
        t.line = defaultMailAddress();
    return t;
}

TitleSection titleAddSection(const QString& section)
{
    TitleSection t = titleResetSection(section);
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    // Sub titles after the first take the section name as their caption. The first sub title and
    // every main title keep the reset caption.
    if (entry && entry->family == ElementFamily::SubTitle && entry->number > 1)
        t.caption = section;
    return t;
}

void writeTitleSection(IniFile& ini, const QString& name, const TitleSection& t, bool withPlacement)
{
    SectionWriter section(ini, name);
    // Without placement, the file's existing "visible", "top" and "left" keys are not touched.
    if (withPlacement) {
        section.text(titlekeys::visible, t.visible);
        section.integer(titlekeys::top, t.top);
        section.integer(titlekeys::left, t.left);
    }
    section.integer(titlekeys::height, t.height);
    section.integer(titlekeys::width, t.width);
    section.text(titlekeys::caption, t.caption);
    section.integer(titlekeys::color, t.color);
    section.flag(titlekeys::transparent, t.transparent);
    section.flag(titlekeys::autosize, t.autosize);
    section.integer(titlekeys::cursor, t.cursor);
    section.text(titlekeys::sound, t.sound);
    writeFontKeys(section, t.font);
    // Skipping the suffix-"2" keys is what leaves the about window's labels' hover font as it was
    // in the file.
    if (!isAboutWindowTitle(name))
        writeFontKeys(section, t.hoverFont, QStringLiteral("2"));
    if (hasLine(name))
        section.text(titlekeys::line, t.line);
}
