// The picture manager's window: its activation and reload, the thumbnail pages and the scroll
// bar, the selection of a thumbnail into the preview, and the file-name hints.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform27.h"
#include "forms/tform42.h"
#include "platform/core/file_name_bytes.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"
#include "viewer/browser_steps.h"
#include "viewer/picture_file_loader.h"

#include <QDir>

namespace {

constexpr int kSlotsPerPage = 12;
// Thumbnails are decoded for the preview's size, so that the preview can take a copy.
constexpr QSize kPreviewSize(249, 246);

FileListBox* pictureList()
{
    return Form27->FileListBox1;
}

// The thumbnail of a picture file: a placeholder for the two kinds of our own, which are never
// decoded here (no password is asked while paging), the picture the file holds otherwise,
// whatever its name says; a JPEG cut short shows what it holds, as in the browser.
Picture thumbnailOf(const QString& path)
{
    const QString kind = path.right(3).toLower();
    if (kind == u"ptt")
        return Picture::load(Form1->Edit1->text() + QStringLiteral("\\data\\pic\\ptt.bmp"));
    if (kind == u"pst")
        return Picture::load(Form1->Edit1->text() + QStringLiteral("\\data\\pic\\pst.bmp"));
    PictureLoadOptions options;
    options.jpegCover = kPreviewSize;
    const PictureLoadResult picture = pictureFileLoader().LoadPictureFile(path, options);
    if (!picture.loaded())
        throw PlatformError(QStringLiteral("不是图片"));
    return Picture(picture.image);
}

}  // namespace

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
        Image13->setPicture(Images[1]->picture());
        NamePreview(SlotNames[1]);
    }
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
    if (name.isEmpty() || !fileExists(path)) {
        image->hide();
        label->hide();
        return;
    }
    image->show();
    label->show();
    NameSlot(slot, name);
    try {
        image->setPicture(thumbnailOf(path));
    } catch (const PlatformError&) {
        // A picture that cannot be read, or a missing placeholder: the slot stays empty.
        image->clearPicture();
        image->hide();
        label->hide();
    }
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
    Image13->setPicture(Images[slot]->picture());
    NamePreview(SlotNames[slot]);
    LeaveRenameMode();
}

void TForm42::LabelMouseMove(int slot)
{
    Labels[slot]->setHint(Labels[slot]->caption());
}

void TForm42::ShowPreview(const Picture& picture, const QString& name)
{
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
