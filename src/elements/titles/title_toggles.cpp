// The check items of the title popup: "自动大小", "手形鼠标" and "透明" switch a property of the
// title under the mouse and store what the label then shows; "点击音效" picks or drops the
// title's click sound. Each item has ticked itself before its command runs, so the tick is the
// state wanted. The switches take the undo copy first, also when no title is current; the sound
// takes it only when it goes on to write.
#include "elements/titles/title_elements.h"

#include "canvas/picked_sound.h"
#include "design/save_file_helper.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/title_section.h"

namespace {

const QString kSoundFilter = QStringLiteral("Sound files(*.wav *.mp3)|*.wav;*.mp3|all files(*.*)|*.*");

IniFile& canvasIni()
{
    return openedIni(shared().CanvasIni);
}

// The title the command acts on, after the undo copy.
Label* currentTitleAfterUndoCopy()
{
    TakeUndoCopy();
    return titleLabel(shared().CurrentElement);
}

}  // namespace

void TForm3::N41Click()
{
    Label* title = currentTitleAfterUndoCopy();
    if (!title)
        return;
    // Turned on, the label takes its caption's size at once; turned off, it keeps the size it
    // has. The stored "height" and "width" are left alone either way.
    title->setAutoSize(N41->checked());
    canvasIni().writeBool(shared().CurrentElement, titlekeys::autosize, title->autoSize());
}

void TForm3::N37Click()
{
    Label* title = currentTitleAfterUndoCopy();
    if (!title)
        return;
    title->setCursorId(N37->checked() ? cursors::HandPoint : cursors::Default);
    canvasIni().writeInteger(shared().CurrentElement, titlekeys::cursor, title->cursorId());
}

void TForm3::N38Click()
{
    Label* title = currentTitleAfterUndoCopy();
    if (!title)
        return;
    title->setTransparent(N38->checked());
    canvasIni().writeBool(shared().CurrentElement, titlekeys::transparent, title->transparent());
}

void TForm3::N36Click()
{
    Edit10->setText(titlekeys::sound);
    const QString section = shared().CurrentElement;
    if (!titleLabel(section))
        return;
    IniFile& ini = canvasIni();

    if (!N36->checked()) {
        TakeUndoCopy();
        OpenDialog1.setFileName(QString());
        ini.writeString(section, titlekeys::sound, QString());
        return;
    }

    // A cancelled pick, or a file from outside that the user does not copy in, keeps the sound
    // the title has and takes no undo copy.
    OpenDialog1.request.filter = kSoundFilter;
    if (OpenDialog1.execute() && storePickedFile(OpenDialog1, section))
        keepPickedSound(ini, section, titlekeys::sound);
}
