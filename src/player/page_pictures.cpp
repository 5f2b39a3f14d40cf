#include "player/page_pictures.h"

#include "design/report_once.h"
#include "forms/tform3.h"

#include "platform/controls/shown_layout.h"
#include "platform/picture_job.h"

namespace {

// How long a row shows its old picture before the blank slot takes its place: about what a small
// picture takes, so that such a page turns without a blank frame between.
constexpr int kBlankSlotAfterMs = 40;

}  // namespace

PagePictures& PagePictures::of(TForm3& form)
{
    if (auto* pictures = form.findChild<PagePictures*>(QString(), Qt::FindDirectChildrenOnly))
        return *pictures;
    return *new PagePictures(form);
}

PagePictures::PagePictures(TForm3& form) : QObject(&form), form_(form)
{
    clock_.start();
    blankSlots_.setSingleShot(true);
    connect(&blankSlots_, &QTimer::timeout, this, [this] { showBlankSlots(); });
}

// The jobs go before the object their landings are posted to.
PagePictures::~PagePictures() = default;

void PagePictures::show(int row, const QString& path)
{
    Image* image = form_.Images[17 + row];
    Row& slot = rows_[row];
    // A row still blank from the page before stays blank until this picture lands, and keeps
    // what it showed before the blank for a file that cannot be shown.
    const bool blank = slot.job && slot.blank && image->pictureSerial() == slot.serial;
    slot.job = std::make_unique<PictureJob>(path, shownLayout(*image));
    slot.path = path;
    if (!blank)
        slot.before = image->picture();
    slot.blank = blank;
    slot.serial = image->pictureSerial();
    slot.startedMs = clock_.elapsed();
    slot.job->start(this, [this, row] { land(row); });
    if (!blankSlots_.isActive())
        blankSlots_.start(kBlankSlotAfterMs);
}

bool PagePictures::onTheirWay() const
{
    for (const Row& slot : rows_) {
        if (slot.job)
            return true;
    }
    return false;
}

void PagePictures::land(int row)
{
    // Out of the row first: the error box of a file that cannot be shown runs the event loop,
    // where the next page may give the row its next picture.
    const Row landed = std::move(rows_[row]);
    rows_[row] = {};
    Image* image = form_.Images[17 + row];
    if (image->pictureSerial() != landed.serial)
        return;
    useFileReportingOnce(landed.path, [&] {
        try {
            image->setPicture(landed.job->take());
        } catch (...) {
            if (landed.blank)
                image->setPicture(landed.before);
            throw;
        }
    });
}

void PagePictures::showBlankSlots()
{
    const qint64 now = clock_.elapsed();
    qint64 nextDue = -1;
    for (int row = 1; row <= kPageRows; ++row) {
        Row& slot = rows_[row];
        if (!slot.job || slot.blank)
            continue;
        const qint64 due = slot.startedMs + kBlankSlotAfterMs;
        if (due > now) {
            nextDue = nextDue < 0 ? due : qMin(nextDue, due);
            continue;
        }
        Image* image = form_.Images[17 + row];
        // A sub image that got a picture from elsewhere shows that one.
        if (image->pictureSerial() != slot.serial)
            continue;
        image->clearPicture();
        slot.serial = image->pictureSerial();
        slot.blank = true;
    }
    if (nextDue >= 0)
        blankSlots_.start(int(nextDue - now));
}
