/*
 * Ties each page family to its shared state: the page file object, page number and gate in the
 * shared variables, and the walk flag and sub element on the main window. The page and item
 * commands reach that state only through these functions. Each switch sends any family other than
 * button or picture to the title state.
 */
#include "player/page_families.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "platform/core/stored_path.h"

namespace {

// Returns the owning pointer by reference, so a file object opened by a later main element click
// is seen here; it may be null.
const std::unique_ptr<IniFile>& pageFile(PageKind family)
{
    SharedVariables& v = shared();
    switch (family) {
    case PageKind::Button:
        return v.ButtonPageIni;
    case PageKind::Picture:
        return v.PicturePageIni;
    case PageKind::Title:
        break;
    }
    return v.TitlePageIni;
}

const QString& gate(PageKind family)
{
    SharedVariables& v = shared();
    switch (family) {
    case PageKind::Button:
        return v.PagedButtonKind;
    case PageKind::Picture:
        return v.PagedPictureKind;
    case PageKind::Title:
        break;
    }
    return v.PagedTitleKind;
}

}  // namespace

// Returns a reference, so the page commands can increment or assign the shared page number in
// place.
int& familyPage(PageKind family)
{
    SharedVariables& v = shared();
    switch (family) {
    case PageKind::Button:
        return v.ButtonPage;
    case PageKind::Picture:
        return v.PicturePage;
    case PageKind::Title:
        break;
    }
    return v.TitlePage;
}

bool familyFollows(PageKind family)
{
    return gate(family) == pageKindName(family);
}

QString pageRowKey(PageKind family, int row, const QString& stem, int page)
{
    const std::unique_ptr<IniFile>& ini = pageFile(family);
    if (!ini)
        return QString();
    return ini->readString(rowSection(family, row), pageKey(stem, page), QString());
}

// With no file object the count is 1, so a next page command finds page 1 already last and turns
// nothing.
int familyPageCount(PageKind family)
{
    const std::unique_ptr<IniFile>& ini = pageFile(family);
    if (!ini)
        return 1;
    return ini->readInteger(countSection(family), pagefilekeys::line, 1);
}

bool familyWalked(const TForm3& form, PageKind family)
{
    switch (family) {
    case PageKind::Button:
        return form.Edit1->text() == QLatin1String("button");
    case PageKind::Picture:
        return form.Edit7->text() == QLatin1String("pic");
    case PageKind::Title:
        break;
    }
    return form.Edit8->text() == QLatin1String("label");
}

// Row 3, for example, gives SpeedButtons[13], Images[20] or Labels[13].
VclControl<QWidget>* subElement(const TForm3& form, PageKind family, int row)
{
    switch (family) {
    case PageKind::Button:
        return form.SpeedButtons[10 + row];
    case PageKind::Picture:
        return form.Images[17 + row];
    case PageKind::Title:
        break;
    }
    return form.Labels[10 + row];
}

// Plain concatenation with no separator added: "albums/" and "p.bmp" give "albums/p.bmp".
QString basePath(const QString& stored)
{
    return Form1->Edit1->text() + stored;
}

bool storedFileExists(const QString& stored)
{
    return fileExists(basePath(stored));
}
