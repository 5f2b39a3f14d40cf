// The sound gate: every sound of a main-window element goes through it, and the mode, the start
// element's mute marker and the prompt-sound switch decide whether it is heard.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "platform/core/stored_path.h"

namespace {

// The start element press of the designer's load runs silently.
const QString kDesignMute = QStringLiteral("vask");

bool gateOpen(const TForm3& form)
{
    const IniFile& ini = openedIni(shared().CanvasIni);
    const QString marker = form.Button11->caption();
    if (ini.readString(QStringLiteral("sys"), QStringLiteral("keep"), QStringLiteral("false")) != QLatin1String("true"))
        return marker != kDesignMute;
    // A played album is silent until its start element has been pressed, and then follows the
    // system-settings window's prompt-sound switch.
    return marker.isEmpty()
           && ini.readString(QStringLiteral("wav"), QStringLiteral("caption"), QString())
                  == Form15->SpeedButton38->caption();
}

}  // namespace

void TForm3::Button5Click()
{
    if (!gateOpen(*this))
        return;
    // Opening closes the sound still playing, so the new one starts from its beginning.
    MediaPlayer1->open();
    MediaPlayer1->play();
}

void TForm3::playElementSound(const QString& section, const QString& key)
{
    const QString path = Form1->Edit1->text() + openedIni(shared().CanvasIni).readString(section, key, QString());
    if (!fileExists(path))
        return;
    MediaPlayer1->setFileName(path);
    Button5Click();
}
