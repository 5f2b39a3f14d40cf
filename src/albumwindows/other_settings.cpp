// The other settings: the opacity shown live on the album windows, and "确  定", which stores
// [form25] and puts the main window back to its designed place unless it is to remember its own.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/designer_return.h"

#include "design/file_copy.h"
#include "design/window_alignment.h"

#include "albumwindows/tform25.h"
#include "forms/shared_variables.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"

#include "model/window_sections.h"

#include "platform/controls/double_buffer.h"
#include "platform/core/rounding.h"

#include <initializer_list>

namespace {

// 255 is opaque, which is no layering at all.
void setAlbumOpacity(int alpha)
{
    // Form3, Form13, Form14 and Form15 take the same alpha; ScrollBar1Change calls this on every
    // move, so the preview is live.
    for (Form* window : std::initializer_list<Form*>{Form3, Form13, Form14, Form15})
        window->setAlphaBlendValue(alpha);
}

void restoreDesignedMainWindow(const IniFile& ini)
{
    const MainWindowSection section = readMainWindowSection(ini);
    // Any align other than alnone and autoAlign leaves Form3 where it is.
    if (section.align == windowkeys::alnone) {
        setClientAligned(Form3, false);
        Form3->setBounds(section.left, section.top, section.width, section.height);
    } else if (section.align == windowkeys::autoAlign) {
        // Size comes first, so the centring below uses the stored width and height.
        Form3->setHeight(section.height);
        Form3->setWidth(section.width);
        const SharedVariables& v = shared();
        // Centred on the stored screen size: a 600 by 400 window on 1024 by 768 goes to 212, 184.
        Form3->moveTo(roundHalfEven(v.ScreenWidth / 2.0 - Form3->width() / 2.0),
                      roundHalfEven(v.ScreenHeight / 2.0 - Form3->height() / 2.0));
    }
}

}  // namespace

void TForm25::ScrollBar1Change()
{
    setAlbumOpacity(ScrollBar1->position());
}

void TForm25::BitBtn1Click()
{
    setDoubleBuffered(Form3, XP_CheckBox1->checked());
    // The preview is dropped before storing; the chosen opacity is kept only in the file, from
    // ScrollBar1's position.
    setAlbumOpacity(255);
    // The undo copy is taken before the section is written.
    TakeUndoCopy();
    OtherSettingsSection settings;
    settings.gif = XP_CheckBox1->checked();
    settings.onTop = CheckBox1->checked();
    settings.trayIcon = CheckBox2->checked();
    settings.rememberSkin = CheckBox3->checked();
    settings.rememberPlace = CheckBox4->checked();
    settings.musicAtStart = CheckBox5->checked();
    settings.soundsAtStart = CheckBox6->checked();
    settings.linksAtStart = CheckBox7->checked();
    settings.activateAtStart = CheckBox8->checked();
    settings.opacity = ScrollBar1->position();
    settings.down = ComboBox1->itemIndex();
    IniFile& ini = settingsDialogIni();
    writeOtherSettingsSection(ini, settings);
    setDoubleBuffered(Form3, XP_CheckBox1->checked());
    if (!CheckBox4->checked())
        restoreDesignedMainWindow(ini);
    closeForm();
}

void TForm25::BitBtn2Click()
{
    closeForm();
}

void TForm25::FormClose()
{
    // However the form closes, the live preview is dropped before the designer returns.
    setAlbumOpacity(255);
    returnToDesigner();
}
