// "点击音效" of the button popup: ticked, it gives the current button a click sound picked by
// the user and brought into the program folder; unticked, it takes the sound away. Nothing
// changes on the live button: its click looks the sound up in the key.
#include "elements/buttons/button_elements.h"
#include "elements/buttons/picked_files.h"

#include "designer/file_copy.h"

#include "forms/tform3.h"

#include "model/button_section.h"

void TForm3::N22Click()
{
    TakeUndoCopy();
    OpenDialog1.setFileName(QString());
    Edit10->setText(buttonkeys::sound);

    const buttonelements::Element element = buttonelements::current();
    if (!element)
        return;
    IniFile& ini = buttonelements::canvas();
    const QString& section = element.section();
    if (!N22->checked()) {
        OpenDialog1.setFileName(QString());
        ini.writeString(section, buttonkeys::sound, QString());
        return;
    }

    OpenDialog1.request.filter = QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");
    if (OpenDialog1.execute()) {
        buttonelements::storePickedFile(OpenDialog1, section);
        if (!buttonelements::storedFileExists(ini.readString(section, buttonkeys::sound, QString())))
            ini.writeString(section, buttonkeys::sound, QString());
    }
    // The key is there afterwards, empty when no sound was chosen.
    if (ini.readString(section, buttonkeys::sound, QString()).isEmpty())
        ini.writeString(section, buttonkeys::sound, QString());
}
