#pragma once

#include "model/element_catalogue.h"
#include "model/section_reader.h"

#include <QList>
#include <QString>

// The image section: the keys of every picture element's section on the main window. "visible"
// is a word flag; "autosize", "proportional", "transparent" and "Stretch" are number flags;
// "picture" and "picture2" are paths relative to the base folder. The shared image "allpic"
// keeps its centring under "transparent"; the title bar "picforcaption" has "align" ("altop" or
// "alnone") and no stretch; the changing picture "changeforpic" holds its picture list in
// "time", "timer" and "page1" ... "page<time>".
namespace imagekeys {
inline const QString visible = QStringLiteral("visible");
inline const QString top = QStringLiteral("top");
inline const QString left = QStringLiteral("left");
inline const QString height = QStringLiteral("height");
inline const QString width = QStringLiteral("width");
inline const QString picture = QStringLiteral("picture");
inline const QString picture2 = QStringLiteral("picture2");
inline const QString autosize = QStringLiteral("autosize");
inline const QString transparent = QStringLiteral("transparent");
inline const QString stretch = QStringLiteral("Stretch");
inline const QString proportional = QStringLiteral("proportional");
inline const QString cursor = QStringLiteral("cursor");
inline const QString sound = QStringLiteral("sound");
inline const QString sound2 = QStringLiteral("sound2");
inline const QString line = QStringLiteral("line");
inline const QString align = QStringLiteral("align");
inline const QString time = QStringLiteral("time");
inline const QString timer = QStringLiteral("timer");
inline QString page(int n)
{
    return QStringLiteral("page") + QString::number(n);
}
}  // namespace imagekeys

// How the loader applies a picture element beyond the common steps.
enum class ImageVariant {
    Plain,
    SubImage,         // shown in play mode only when the album names a start element
    DecorationImage,  // no cursor; held back while the window-adjust settings reserve it
    SharedImage,      // "transparent" is its centring
    ChangingPicture,  // shows "page1" of its list; sets the slide interval
    TitleBar,         // "align"; no stretch
    WindowAdjust2,    // the picture of the enlarged window: shown in design mode only
};

struct ImageElement {
    const CatalogueEntry* entry = nullptr;
    ImageVariant variant = ImageVariant::Plain;
    ElementSize loaderDefault;  // the size of a section without "height" and "width"
    ElementSize resetSize;      // the size its delete writes
    int windowAdjustItem = 0;   // decoration images: 1 .. 5
};

// The main window's picture elements (every catalogue entry with an image component), in
// catalogue order.
const QList<ImageElement>& imageElementTable();
const ImageElement* imageElement(const QString& section);

struct ImageSection {
    QString visible;
    int top = 0;
    int left = 0;
    int height = 48;
    int width = 48;
    int cursor = 0;
    QString picture;
    QString picture2;
    bool autosize = false;
    bool proportional = false;
    bool transparent = false;
    bool stretch = false;
    QString align;  // title bar; missing reads "alnone"
    int time = 0;
    QString page1;
    int timer = 3000;
    QString sound;
    QString sound2;
    QString line;

    bool operator==(const ImageSection&) const = default;
};

// Reads a section with the loader's defaults; the size of a section without "height" and
// "width" is the element's loader default (48 x 48 where the name is no picture element).
ImageSection readImageSection(const IniFile& ini, const QString& section);

// The reset section of a picture element, as its delete writes it: "visible" "false", 0, 0, the
// reset size, its default picture (and hover picture), the flags off, cursor 0, no sounds, and
// for "htmforpic" and "mailforpic" the default address.
ImageSection imageResetSection(const QString& section);

// Writes the keys of the element's family in the order of its reset section; withPlacement
// false leaves out "visible", "top" and "left".
void writeImageSection(IniFile& ini, const QString& section, const ImageSection& values, bool withPlacement = true);
