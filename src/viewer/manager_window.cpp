// The picture manager's window: its activation and reload, the thumbnail pages and the scroll
// bar, the selection of a thumbnail into the preview, and the file-name hints.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "viewer/browser_steps.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"
#include "viewer/thumbnail_decodes.h"

#include <QDir>

#include <optional>

namespace {

constexpr int kSlotsPerPage = 12;
// Thumbnails are decoded for the preview's size, so that the preview can take a copy of one.
constexpr QSize kPreviewSize(249, 246);

FileListBox* pictureList()
{
    return Form27->FileListBox1;
}

// The placeholder of the two kinds of our own, which are never decoded here (no password is
// asked while paging); nullopt for every other file, whose picture is decoded off the window's
// thread.
std::optional<Picture> placeholderOf(const QString& path)
{
    const QString kind = path.right(3).toLower();
    if (kind == u"ptt")
        return Picture::load(Form1->Edit1->text() + QStringLiteral("\\data\\pic\\ptt.bmp"));
    if (kind == u"pst")
        return Picture::load(Form1->Edit1->text() + QStringLiteral("\\data\\pic\\pst.bmp"));
    return std::nullopt;
}

// The preview's own decodes are asked for as target 0, next to the slots 1 to 12.
constexpr int kPreview = 0;

}  // namespace

ThumbnailDecodes* TForm42::thumbnails()
{
    if (!thumbnails_) {
        thumbnails_ = new ThumbnailDecodes(
            kPreviewSize,
            [this](int target, const std::optional<Picture>& picture) { thumbnailArrived(target, picture); }, this);
    }
    return thumbnails_;
}

void TForm42::FormActivate()
{
    if (!Edit2->text().isEmpty())
        reloadPictures();
    Edit2->clear();
}

void TForm42::reloadPictures()
{
    SharedVariables& v = shared();
    v.ViewerIndex = 0;
    v.ManagerPage = 0;
    FileListBox* list = pictureList();
    list->readFolder();
    const QString folder = viewerFolderFor(list->directory());
    v.ViewerFolder = folder;
    // As on the system, the folder becomes the current folder, where the file dialogs start.
    QDir::setCurrent(nativePath(folder.isEmpty() ? QStringLiteral("/") : folder));
    Edit1->setText(folder);
    v.ManagerPictureCount = list->count();

    const int pages = qMax(1, (v.ManagerPictureCount + kSlotsPerPage - 1) / kSlotsPerPage);
    ScrollBar1->setRange(0, pages - 1);
    ScrollBar1->setPosition(0);
    showPageText();

    const bool firstExists = list->count() > 0 && fileExists(Edit1->text() + QLatin1Char('\\') + list->fileNameAt(0));
    if (firstExists)
        v.ManagerSlot = 1;
    for (int slot = 1; slot <= kSlotsPerPage; ++slot)
        FillThumbnail(slot, slot - 1);
    if (firstExists) {
        // A first picture that exists but cannot be read still gives its name to the preview,
        // so that it can be renamed or deleted here.
        previewSlot(1);
        NamePreview(SlotNames[1]);
    }
}

void TForm42::previewSlot(int slot)
{
    if (!thumbnails()->waiting(slot)) {
        thumbnails()->forget(kPreview);
        Image13->setPicture(Images[slot]->picture());
        return;
    }
    // The slot's picture is on its way: the preview gets its own, which a turned page cannot
    // take from it.
    Image13->clearPicture();
    thumbnails()->request(kPreview, Edit1->text() + QLatin1Char('\\') + SlotNames[slot]);
}

void TForm42::thumbnailArrived(int target, const std::optional<Picture>& picture)
{
    if (target == kPreview) {
        Image13->setPicture(picture.value_or(Picture()));
        return;
    }
    if (picture) {
        Images[target]->setPicture(*picture);
        return;
    }
    // A picture that cannot be read: the slot stays empty.
    Images[target]->hide();
    Labels[target]->hide();
}

void TForm42::WaitForThumbnails()
{
    thumbnails()->waitForDone();
}

void TForm42::fillPage()
{
    const int first = shared().ManagerPage * kSlotsPerPage;
    for (int slot = 1; slot <= kSlotsPerPage; ++slot)
        FillThumbnail(slot, first + slot - 1);
}

void TForm42::showPageText()
{
    const SharedVariables& v = shared();
    const int page = v.ManagerPage + 1;
    ScrollBar1->setHint(QString::number(page));
    Label14->setCaption(QStringLiteral("共%1页  当前第%2页  图片总数：%3张")
                            .arg(ScrollBar1->max() + 1)
                            .arg(page)
                            .arg(v.ManagerPictureCount));
}

void TForm42::FillThumbnail(int slot, int entry)
{
    Image* image = Images[slot];
    Label* label = Labels[slot];
    FileListBox* list = pictureList();
    const QString name = list->fileNameAt(entry);
    const QString path = Edit1->text() + QLatin1Char('\\') + name;
    // The slot's earlier picture, still on its way, belongs to another entry.
    thumbnails()->forget(slot);
    if (name.isEmpty() || !fileExists(path)) {
        image->hide();
        label->hide();
        return;
    }
    image->show();
    label->show();
    NameSlot(slot, name);
    try {
        if (const std::optional<Picture> placeholder = placeholderOf(path)) {
            image->setPicture(*placeholder);
            return;
        }
    } catch (const PlatformError&) {
        // A missing placeholder: the slot stays empty.
        image->clearPicture();
        image->hide();
        label->hide();
        return;
    }
    // The name shows at once, the picture when it has been decoded; the window goes on meanwhile.
    image->clearPicture();
    thumbnails()->request(slot, path);
}

void TForm42::ScrollBar1Scroll(ScrollBar::ScrollCode code, int)
{
    LeaveRenameMode();
    SharedVariables& v = shared();
    switch (code) {
    case ScrollBar::ThumbPosition:
    // The Home and End keys move the thumb to an end; the page follows it there, so that the
    // thumb never shows another page than the thumbnails.
    case ScrollBar::Top:
    case ScrollBar::Bottom:
        v.ManagerPage = ScrollBar1->position();
        fillPage();
        showPageText();
        break;
    case ScrollBar::LineDown:
    case ScrollBar::PageDown:
        if (v.ManagerPage < ScrollBar1->max()) {
            ++v.ManagerPage;
            fillPage();
            showPageText();
        }
        break;
    case ScrollBar::LineUp:
    case ScrollBar::PageUp:
        if (v.ManagerPage > 0) {
            --v.ManagerPage;
            fillPage();
            showPageText();
        }
        break;
    case ScrollBar::ThumbTrack:
    case ScrollBar::EndScroll:
        break;
    }
}

void TForm42::ImageClick(int slot)
{
    SharedVariables& v = shared();
    v.ManagerSlot = slot;
    v.ViewerIndex = v.ManagerPage * kSlotsPerPage + slot - 1;
    previewSlot(slot);
    NamePreview(SlotNames[slot]);
    LeaveRenameMode();
}

void TForm42::LabelMouseMove(int slot)
{
    Labels[slot]->setHint(Labels[slot]->caption());
}

void TForm42::ShowPreview(const Picture& picture, const QString& name)
{
    thumbnails()->forget(kPreview);
    Image13->setPicture(picture);
    NamePreview(name);
}

void TForm42::NameSlot(int slot, const QString& name)
{
    SlotNames[slot] = name;
    Labels[slot]->setCaption(shownPath(name));
}

void TForm42::NamePreview(const QString& name)
{
    PreviewName = name;
    Label13->setCaption(shownPath(name));
}

void TForm42::EnterRenameMode()
{
    Shape2->hide();
    Label13->hide();
    Edit3->show();
}

void TForm42::LeaveRenameMode()
{
    Shape2->show();
    Label13->show();
    Edit3->hide();
}

void TForm42::ReturnFromDialog()
{
    setEnabled(true);
    activateForm();
}
