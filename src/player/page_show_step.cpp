// The show step: every placed sub element that the current page of its family uses becomes
// visible. It never hides one.
#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "player/page_families.h"

void TForm3::Button7Click()
{
    // The gates are not read: each family is shown from the page file opened for it last, at
    // its own page number. A sub image is judged by its picture, the others by their link.
    const IniFile& ini = openedIni(shared().CanvasIni);
    for (PageKind family : {PageKind::Button, PageKind::Title, PageKind::Picture}) {
        const QString& stem = family == PageKind::Picture ? pagefilekeys::pic : pagefilekeys::line;
        const int page = familyPage(family);
        for (int row = 1; row <= kPageRows; ++row) {
            if (ini.readString(rowSection(family, row), QStringLiteral("visible"), QStringLiteral("false"))
                != QLatin1String("true"))
                continue;
            if (storedFileExists(pageRowKey(family, row, stem, page)))
                subElement(*this, family, row)->show();
        }
    }
}
