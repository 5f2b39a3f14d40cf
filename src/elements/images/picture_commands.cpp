// "加入图像" and "图像转换" of the image popup menu: the picture and the hover picture of the
// current picture element, picked from a file or put back to the element's default.
#include "design/save_file_helper.h"
#include "elements/images/image_targets.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "platform/core/stored_path.h"
#include "platform/file_filter.h"

#include <functional>

namespace {

// One picture key of an element: which elements it serves, its default, and what the element
// shows when the key names an existing file after a pick (nothing for the hover picture, which
// the mouse move shows) or is put back to the default.
struct PictureKey {
    const QString& key;
    MenuItem* item;
    std::function<bool(const ImageElement&)> serves;
    std::function<QString(const ImageElement&)> defaultFor;
    std::function<void(const ImageElement&, const QString& path)> showPicked;
    std::function<void(const ImageElement&)> showDefault;
};

// Checked, the user picks a file, which the save-file helper brings into the program folder;
// a stored value that then names no file gives way to the default. A cancelled pick, or a file
// from outside that the user does not copy in, changes nothing and takes no undo copy.
// Unchecked, the default comes back.
void runPictureKey(TForm3& form, const PictureKey& command)
{
    form.Edit10->setText(command.key);
    const ImageElement* element = popupPicture(shared().CurrentElement);
    if (element && command.serves(*element)) {
        const QString& section = element->entry->section;
        IniFile& ini = openedIni(shared().CanvasIni);
        FileDialog& dialog = form.OpenPictureDialog1;
        if (command.item->checked()) {
            dialog.request.filter = pictureFileFilter();
            if (dialog.execute() && storePickedFile(dialog, section)) {
                const QString path = Form1->Edit1->text() + ini.readString(section, command.key, QString());
                if (fileExists(path))
                    command.showPicked(*element, path);
                else
                    ini.writeString(section, command.key, command.defaultFor(*element));
            }
        } else {
            TakeUndoCopy();
            dialog.setFileName(QString());
            ini.writeString(section, command.key, command.defaultFor(*element));
            command.showDefault(*element);
        }
    }
    // The next pick starts without a file chosen.
    form.OpenPictureDialog1.setFileName(QString());
}

}  // namespace

void TForm3::N9Click()
{
    runPictureKey(*this, {imagekeys::picture, N9, [](const ImageElement&) { return true; },
                          [](const ImageElement& e) { return e.entry->defaultPicture; },
                          [](const ImageElement& e, const QString& path) { pictureComponent(e)->loadPicture(path); },
                          [](const ImageElement& e) {
                              // The other pictures show their default once the interface is
                              // loaded again or their hover look is put back.
                              if (showsDefaultAtOnce(e))
                                  pictureComponent(e)->loadPicture(Form1->Edit4->text() + e.entry->defaultPicture);
                          }});
}

void TForm3::N56Click()
{
    runPictureKey(*this, {imagekeys::picture2, N56, hasHoverPictureCommand, defaultHoverPicture,
                          [](const ImageElement&, const QString&) {}, [](const ImageElement&) {}});
}
