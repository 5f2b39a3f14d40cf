// The about and system-settings elements open their album windows beside the main window,
// placed by the window's own section.
#include "player/album_window_place.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "platform/core/int_text.h"
#include "platform/core/rounding.h"

namespace {

struct OpenedWindow {
    Form* window;
    QString windowSection;  // "form14", "form15"
    Form* other;
    QString otherSection;
    QString elementStem;  // "aboutfor", "sysfor"
};

OpenedWindow openedWindow(TForm3::AlbumWindow which)
{
    if (which == TForm3::AlbumWindow::About)
        return {Form14, QStringLiteral("form14"), Form15, QStringLiteral("form15"), QStringLiteral("aboutfor")};
    return {Form15, QStringLiteral("form15"), Form14, QStringLiteral("form14"), QStringLiteral("sysfor")};
}

bool checked(const IniFile& ini, const QString& section)
{
    return ini.readBool(section, QStringLiteral("checked"), false);
}

// "auto2" centres the window on the screen, "alnone" puts it at its offset from the main
// window's top-left corner, "auto1" centres it on the main window; so does any other word, as a
// window never placed would open wherever it stood, off the album or off the screen.
void place(Form* window, const IniFile& ini, const QString& section)
{
    const QString align = ini.readString(section, QStringLiteral("align"), QString());
    if (align == QLatin1String("auto2")) {
        SharedVariables& v = shared();
        v.ScreenWidth = strToInt(Form2->Label1->caption());
        v.ScreenHeight = strToInt(Form2->Label2->caption());
        window->moveTo(centredStart(0, v.ScreenWidth, window->width()),
                       centredStart(0, v.ScreenHeight, window->height()));
    } else if (align == QLatin1String("alnone")) {
        window->moveTo(ini.readInteger(section, QStringLiteral("left"), 0) + Form3->left(),
                       ini.readInteger(section, QStringLiteral("top"), 0) + Form3->top());
    } else {
        centreOnMainWindow(window);
    }
}

}  // namespace

void centreOnMainWindow(Form* window)
{
    window->moveTo(centredStart(Form3->left(), Form3->width(), window->width()),
                   centredStart(Form3->top(), Form3->height(), window->height()));
}

void TForm3::AlbumWindowClick(AlbumWindow which, FunctionForm form)
{
    const OpenedWindow opened = openedWindow(which);
    if (form == FunctionForm::Button)
        playElementSound(opened.elementStem + QStringLiteral("button"), QStringLiteral("sound"));
    else if (form == FunctionForm::Picture)
        playElementSound(opened.elementStem + QStringLiteral("pic"), QStringLiteral("sound"));

    const IniFile& ini = openedIni(shared().CanvasIni);
    // Of two windows that stay open beside the album, only the one opened last stays.
    if (checked(ini, opened.otherSection))
        opened.other->closeForm();
    if (Form6->visible())
        return;

    // A window that is not active together with the album keeps the album waiting until its
    // own OK button.
    const bool together = checked(ini, opened.windowSection);
    setEnabled(together);
    Form29->setEnabled(together);
    place(opened.window, ini, opened.windowSection);
    opened.window->showForm();
}
