// "加入图片" of the button popup: ticked, it gives the current button a bitmap glyph picked by
// the user and brought into the program folder; unticked, it takes the glyph away.
#include "elements/buttons/button_elements.h"

#include "design/file_copy.h"
#include "design/save_file_helper.h"

#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/button_section.h"

#include "platform/bitmap_file.h"
#include "platform/core/platform_error.h"
#include "platform/core/stored_path.h"

namespace {

const QString kNoPicture = QStringLiteral("false");

// Loads the stored glyph when it names an existing file; otherwise the key says "no picture".
// A file that is no bitmap is reported, and its path is not kept for the next load to meet.
void applyStoredGlyph(const buttonelements::Element& element)
{
    IniFile& ini = buttonelements::canvas();
    const QString stored = ini.readString(element.section(), buttonkeys::picture, QString());
    if (!fileExists(Form1->Edit1->text() + stored)) {
        ini.writeString(element.section(), buttonkeys::picture, kNoPicture);
        return;
    }
    try {
        element.button->setGlyph(loadBitmapFile(Form1->Edit1->text() + stored));
    } catch (const PlatformError&) {
        ini.writeString(element.section(), buttonkeys::picture, kNoPicture);
        throw;
    }
}

}  // namespace

// A cancelled pick, or a file from outside that the user does not copy in, changes nothing and
// takes no undo copy.
void TForm3::N18Click()
{
    OpenPictureDialog1.setFileName(QString());
    Edit10->setText(buttonkeys::picture);

    if (const buttonelements::Element element = buttonelements::current()) {
        if (N18->checked()) {
            OpenPictureDialog1.request.filter = QStringLiteral("Bmp files(*.bmp)|*.bmp");
            if (OpenPictureDialog1.execute() && storePickedFile(OpenPictureDialog1, element.section()))
                applyStoredGlyph(element);
        } else {
            TakeUndoCopy();
            buttonelements::canvas().writeString(element.section(), buttonkeys::picture, kNoPicture);
            SpeedButton* button = element.button;
            button->hide();
            button->setGlyph(Picture());
            button->show();
        }
    }
    OpenPictureDialog1.setFileName(QString());
}
