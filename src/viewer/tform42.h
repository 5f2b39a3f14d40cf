#pragma once

#include "platform/controls/buttons.h"
#include "platform/controls/edits.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/shape.h"

#include <array>
#include <optional>

class ThumbnailDecodes;

// The picture manager "图片管理" of the viewer: the pictures of the browser's folder as
// thumbnails, twelve to a page, a larger preview of the picture selected last with its file name,
// and the commands on them. It shares the browser's picture list Tform27.FileListBox1.
class TForm42 : public Form {
public:
    TForm42();

    // Thumbnail slot k (1 .. 12, row by row, three to a row) is Images[k] with the caption
    // Labels[k] under it; index 0 is unused.
    std::array<Image*, 13> Images{};
    std::array<Label*, 13> Labels{};
    ScrollBar* ScrollBar1;  // the pages; its hint is the current page number
    Label* Label14;         // the page text
    Shape* Shape1;          // the frame behind the preview
    Image* Image13;         // the preview
    Shape* Shape2;          // the frame behind the preview caption
    Label* Label13;         // the preview caption: the previewed picture's file name
    Edit* Edit3;            // the rename box, laid over the preview caption while renaming
    // The file names of the thumbnails (index 0 unused) and of the preview as the disk holds them
    // (file_name_bytes.h); their captions show them as a person reads them.
    std::array<QString, 13> SlotNames{};
    QString PreviewName;

    // Hidden: the manager's folder, without a trailing separator (a drive root "X:"), and the
    // reload marker: any text makes the next activation read the folder again.
    Edit* Edit1;
    Edit* Edit2;

    Button* XP_Button1;  // 上一图片
    Button* XP_Button2;  // 下一图片
    Button* XP_Button6;  // 删  除
    Button* XP_Button3;  // 批量重命名
    Button* XP_Button7;  // 图片路径
    Button* XP_Button8;  // 格式转换
    Button* XP_Button4;  // 关  于
    Button* XP_Button5;  // 退  出
    Button* Button1;     // 显示图片 (hidden): the open command

    // The window, its pages and the selection.
    void FormActivate();
    void FormClose(CloseAction& action);
    void ScrollBar1Scroll(ScrollBar::ScrollCode code, int position);
    // Image1Click .. Image12Click, Image1DblClick .. Image12DblClick and Label1MouseMove ..
    // Label12MouseMove, by the slot's number.
    void ImageClick(int slot);
    void ImageDblClick(int slot);
    void LabelMouseMove(int slot);
    // Fills a slot from an entry of the picture list; a missing entry or file, or a picture that
    // cannot be read, leaves the slot hidden. The entry's name shows at once; its picture is
    // decoded off the window's thread and shows when it arrives.
    void FillThumbnail(int slot, int entry);
    // Waits until the pictures on their way to the slots and the preview have arrived (the window
    // itself never waits for them).
    void WaitForThumbnails();

    // The commands.
    void Image13Click();
    void Button1Click();
    void Label13DblClick();
    void Edit3KeyPress(QChar& key);
    void XP_Button1Click();
    void XP_Button2Click();
    void XP_Button3Click();
    void XP_Button4Click();
    void XP_Button5Click();
    void XP_Button6Click();
    void XP_Button7Click();
    void XP_Button8Click();

    // Shows the rename box in place of the preview caption, and puts the caption back.
    void EnterRenameMode();
    void LeaveRenameMode();
    bool renaming() const { return Edit3->visible(); }
    // The preview takes a picture and a file name (the browser's next and previous picture
    // commands hand theirs while the manager is visible).
    void ShowPreview(const Picture& picture, const QString& name);
    // Names a thumbnail slot or the preview: the name kept, and shown in its caption.
    void NameSlot(int slot, const QString& name);
    void NamePreview(const QString& name);
    // Gives the manager back after one of its dialogs closed: enabled again and activated, so
    // that it reloads when the dialog set the reload marker.
    void ReturnFromDialog();

private:
    ThumbnailDecodes* thumbnails();
    // The preview takes the slot's picture, or, while that is on its way, a decode of its own.
    void previewSlot(int slot);
    void thumbnailArrived(int target, const std::optional<Picture>& picture);
    void reloadPictures();
    void fillPage();
    void showPageText();

    ThumbnailDecodes* thumbnails_ = nullptr;
};

extern TForm42* Form42;
