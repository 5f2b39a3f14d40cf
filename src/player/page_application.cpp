// The page application: the sub elements take the captions and pictures of the current page of
// every page set they follow.
#include "design/report_once.h"
#include "forms/tform3.h"

#include "player/page_families.h"

#include "platform/bitmap_file.h"
#include "platform/controls/shown_layout.h"
#include "platform/core/stored_path.h"
#include "platform/picture_job.h"

#include <QScopeGuard>

#include <array>
#include <memory>

namespace {

void applyTitles(TForm3& form, int page)
{
    // A missing key empties the caption.
    for (int row = 1; row <= kPageRows; ++row)
        form.Labels[10 + row]->setCaption(pageRowKey(PageKind::Title, row, pagefilekeys::font, page));
}

void applyPictures(TForm3& form, int page)
{
    // The rows' pictures are decoded together on worker threads, each at the size its element
    // shows it, and taken in row order, so a page of photos turns in a fraction of the time.
    std::array<std::shared_ptr<PictureJob>, kPageRows + 1> jobs;
    const auto withdrawn = qScopeGuard([&] {
        for (const std::shared_ptr<PictureJob>& job : jobs) {
            if (job)
                job->withdraw();
        }
    });
    std::array<QString, kPageRows + 1> paths;
    for (int row = 1; row <= kPageRows; ++row) {
        paths[row] = basePath(pageRowKey(PageKind::Picture, row, pagefilekeys::pic, page));
        if (!fileExists(paths[row]))
            continue;
        jobs[row] = std::make_shared<PictureJob>(paths[row], shownLayout(*form.Images[17 + row]));
        jobs[row]->start();
    }
    // A row without a picture file keeps the picture it showed, and so does one whose file
    // cannot be shown (reported once in the run); the rows after it still get theirs.
    for (int row = 1; row <= kPageRows; ++row) {
        if (jobs[row])
            useFileReportingOnce(paths[row], [&] { form.Images[17 + row]->setPicture(jobs[row]->take()); });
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
