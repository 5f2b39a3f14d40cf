/*
 * Loads the [picshell] section into a PictureBrowserSection in one pass through a SectionReader. A
 * missing key takes the struct's own default, and so does an integer key that holds no number.
 */
#include "model/picture_browser_section.h"

PictureBrowserSection readPictureBrowserSection(const IniFile& ini)
{
    const SectionReader s(ini, QStringLiteral("picshell"));
    PictureBrowserSection p;
    p.visible = s.text(QStringLiteral("visible"));
    p.top = s.integer(QStringLiteral("top"), 0);
    p.left = s.integer(QStringLiteral("left"), 0);
    // The 41 and 84 are the struct's initial values, so a missing key and an untouched struct give
    // the same size.
    p.height = s.integer(QStringLiteral("height"), 41);
    p.width = s.integer(QStringLiteral("width"), 84);
    p.pen1 = s.integer(QStringLiteral("pen1"), 0);
    p.pen2 = s.integer(QStringLiteral("pen2"), 0);
    p.color1 = s.integer(QStringLiteral("color1"), 0);
    p.color2 = s.integer(QStringLiteral("color2"), 0);
    p.color = s.integer(QStringLiteral("color"), 0);
    p.picture = s.text(QStringLiteral("picture"));
    return p;
}
