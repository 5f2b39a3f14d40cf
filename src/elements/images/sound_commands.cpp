// "点击音效" and "经过音效" of the image popup menu: the click sound ("sound") and the hover
// sound ("sound2") of the current picture element, picked from a file or taken away.
#include "canvas/picked_sound.h"
#include "design/save_file_helper.h"
#include "elements/images/image_targets.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

namespace {

const QString kSoundFilter = QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");

// Checked, the user picks a sound, which the save-file helper brings into the program folder;
// one that does not end up there leaves no sound. A cancelled pick, or a file from outside that
// the user does not copy in, keeps the sound the element has and takes no undo copy. Unchecked,
// the sound is taken away.
void runSoundKey(TForm3& form, const QString& key, const MenuItem* item)
{
    form.Edit10->setText(key);
    const ImageElement* element = popupPicture(shared().CurrentElement);
    if (element && isActivePicture(*element)) {
        const QString& section = element->entry->section;
        IniFile& ini = openedIni(shared().CanvasIni);
        FileDialog& dialog = form.OpenDialog1;
        if (item->checked()) {
            dialog.request.filter = kSoundFilter;
            if (dialog.execute() && storePickedFile(dialog, section))
                keepPickedSound(ini, section, key);
        } else {
            TakeUndoCopy();
            dialog.setFileName(QString());
            ini.writeString(section, key, QString());
        }
    }
    form.OpenDialog1.setFileName(QString());
}

}  // namespace

void TForm3::N27Click()
{
    runSoundKey(*this, imagekeys::sound, N27);
}

void TForm3::N26Click()
{
    runSoundKey(*this, imagekeys::sound2, N26);
}
