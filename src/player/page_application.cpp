// The page application: the sub elements take the captions and pictures of the current page of
// every page set they follow.
#include "design/report_once.h"
#include "forms/tform3.h"

#include "player/page_families.h"
#include "player/page_pictures.h"

#include "platform/bitmap_file.h"
#include "platform/core/stored_path.h"

namespace {

void applyTitles(TForm3& form, int page)
{
    // A missing key empties the caption.
    for (int row = 1; row <= kPageRows; ++row)
        form.Labels[10 + row]->setCaption(pageRowKey(PageKind::Title, row, pagefilekeys::font, page));
}

void applyPictures(TForm3& form, int page)
{
    // A row without a picture file keeps the picture it showed. The others are decoded off the
    // window's thread and land row by row; one whose file cannot be shown keeps its picture too
    // (reported once in the run), and the rows after it still get theirs.
    PagePictures& pictures = PagePictures::of(form);
    for (int row = 1; row <= kPageRows; ++row) {
        const QString path = basePath(pageRowKey(PageKind::Picture, row, pagefilekeys::pic, page));
        if (fileExists(path))
            pictures.show(row, path);
    }
}

void applyButtons(TForm3& form, int page)
{
    // The glyph is a bitmap, whatever the file is called; one that cannot be read keeps the
    // glyph before (reported once in the run). The caption follows the page with or without a
    // glyph.
    for (int row = 1; row <= kPageRows; ++row) {
        SpeedButton* button = form.SpeedButtons[10 + row];
        const QString stored = pageRowKey(PageKind::Button, row, pagefilekeys::pic, page);
        if (storedFileExists(stored))
            useFileReportingOnce(basePath(stored), [&] { button->setGlyph(loadBitmapFile(basePath(stored))); });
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
