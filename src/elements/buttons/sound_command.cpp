// "点击音效" of the button popup: ticked, it gives the current button a click sound picked by
// the user and brought into the program folder; unticked, it takes the sound away. Nothing
// changes on the live button: its click looks the sound up in the key.
#include "elements/buttons/button_elements.h"

#include "canvas/picked_sound.h"
#include "design/file_copy.h"
#include "design/save_file_helper.h"

#include "forms/tform3.h"

#include "model/button_section.h"

void TForm3::N22Click()
{
    OpenDialog1.setFileName(QString());
    Edit10->setText(buttonkeys::sound);

    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    IniFile& ini = buttonelements::canvas();
    const QString& section = element.section();
    if (!N22->checked()) {
        TakeUndoCopy();
        OpenDialog1.setFileName(QString());
        ini.writeString(section, buttonkeys::sound, QString());
        return;
    }

    // A cancelled pick, or a file from outside that the user does not copy in, keeps the sound
    // the button has and takes no undo copy.
    OpenDialog1.request.filter = QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");
    if (OpenDialog1.execute() && storePickedFile(OpenDialog1, section))
        keepPickedSound(ini, section, buttonkeys::sound);
}
