// The page application: the sub elements take the captions and pictures of the current page of
// every page set they follow.
#include "forms/tform3.h"

#include "player/page_families.h"

#include "platform/bitmap_file.h"

namespace {

void applyTitles(TForm3& form, int page)
{
    // A missing key empties the caption.
    for (int row = 1; row <= kPageRows; ++row)
        form.Labels[10 + row]->setCaption(pageRowKey(PageKind::Title, row, pagefilekeys::font, page));
}

void applyPictures(TForm3& form, int page)
{
    // A row without a picture file keeps the picture it showed; a file that cannot be shown
    // ends the application at that row, with the rows after it and the sub buttons untouched.
    for (int row = 1; row <= kPageRows; ++row) {
        const QString stored = pageRowKey(PageKind::Picture, row, pagefilekeys::pic, page);
        if (storedFileExists(stored))
            form.Images[17 + row]->loadPicture(basePath(stored));
    }
}

void applyButtons(TForm3& form, int page)
{
    // The glyph is a bitmap, whatever the file is called; the caption follows the page with or
    // without a glyph.
    for (int row = 1; row <= kPageRows; ++row) {
        SpeedButton* button = form.SpeedButtons[10 + row];
        const QString stored = pageRowKey(PageKind::Button, row, pagefilekeys::pic, page);
        if (storedFileExists(stored))
            button->setGlyph(loadBitmapFile(basePath(stored)));
        button->setCaption(pageRowKey(PageKind::Button, row, pagefilekeys::font, page));
    }
}

}  // namespace

void TForm3::Button1Click()
{
    // Only captions and pictures change: visibility, page numbers and the indicator are the
    // caller's.
    if (familyFollows(PageKind::Title))
        applyTitles(*this, familyPage(PageKind::Title));
    if (familyFollows(PageKind::Picture))
        applyPictures(*this, familyPage(PageKind::Picture));
    if (familyFollows(PageKind::Button))
        applyButtons(*this, familyPage(PageKind::Button));
}
