// The check items of the title popup: "自动大小", "手形鼠标" and "透明" switch a property of the
// title under the mouse and store what the label then shows; "点击音效" picks or drops the
// title's click sound. Each item has ticked itself before its command runs, so the tick is the
// state wanted. Every command takes the undo copy first, also when no title is current.
#include "elements/titles/title_elements.h"

#include "canvas/save_file_helper.h"

#include "designer/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"

#include "model/title_section.h"

#include "platform/core/stored_path.h"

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
    if (!currentTitleAfterUndoCopy())
        return;
    const QString section = shared().CurrentElement;
    IniFile& ini = canvasIni();

    if (!N36->checked()) {
        OpenDialog1.setFileName(QString());
        ini.writeString(section, titlekeys::sound, QString());
        return;
    }

    OpenDialog1.request.filter = kSoundFilter;
    if (OpenDialog1.execute()) {
        shared().ScratchRelativePath = cutToStoredPath(OpenDialog1.fileName());
        Edit9->setText(section);
        // The helper stores the pick, or the copy the user places inside the base folder.
        Button9Click();
        // A file outside the base folder that was not copied in is never stored.
        if (!fileExists(Form1->Edit1->text() + ini.readString(section, titlekeys::sound, QString())))
            ini.writeString(section, titlekeys::sound, QString());
    }
    // The key is always there afterwards, empty when no sound was chosen.
    if (ini.readString(section, titlekeys::sound, QString()).isEmpty())
        ini.writeString(section, titlekeys::sound, QString());
}
