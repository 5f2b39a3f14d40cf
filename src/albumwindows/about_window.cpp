// The about window: its activation, OK, the clicks of its home-page and e-mail titles, and the
// mouse and button commands it shares with the system-settings window.
#include "albumwindows/album_button_commands.h"
#include "albumwindows/album_window_ini.h"
#include "albumwindows/album_window_mouse.h"
#include "albumwindows/album_window_ok.h"
#include "albumwindows/album_window_view.h"

#include "canvas/hover_fonts.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform6.h"

#include "model/title_section.h"

#include "player/desktop_open.h"

#include "platform/guarded_open.h"

namespace {

// A title shows its hover font once after each hover restore: the restore arms it, its own
// mouse move applies the font and disarms it.
void applyHoverFont(Label* title, const QString& section)
{
    // Only the armed value 1 applies the font; any other value leaves the title as it is.
    int& armed = shared().HoverArmed[section];
    if (armed != 1)
        return;
    // The new font is the title's current font with the keys read from the title's own section
    // laid over it.
    title->setFont(
        fontWithKeys(title->font(), readFontKeys(SectionReader(albumWindowIni(), section), QStringLiteral("2"), 8)));
    // Disarming stops later moves from reading the ini again until the next restore.
    armed = 0;
}

void tickTitleItems(TForm14* window, Label* title, const QString& section)
{
    // The sound item is ticked exactly when the section's sound key is non-empty.
    window->N36->setChecked(!albumWindowIni().readString(section, titlekeys::sound, QString()).isEmpty());
    // A cursor other than Default or HandPoint leaves N37 as it was.
    if (title->cursorId() == cursors::Default)
        window->N37->setChecked(false);
    else if (title->cursorId() == cursors::HandPoint)
        window->N37->setChecked(true);
    window->N38->setChecked(title->transparent());
    window->N41->setChecked(title->autoSize());
}

}  // namespace

void TForm14::FormActivate()
{
    // The ini is opened on every activation, before any handler here reads it.
    openAlbumWindowIni();
    // Auto popup is switched on only while Form6 is visible; nothing here switches it off.
    if (Form6->visible()) {
        PopupMenu1->setAutoPopup(true);
        PopupMenu2->setAutoPopup(true);
        PopupMenu4->setAutoPopup(true);
    }
}

void TForm14::SpeedButton1Click()
{
    albumWindowOk(this, QStringLiteral("ok2"), QStringLiteral("form14"));
}

void TForm14::FormClose()
{
    albumWindowClosed(QStringLiteral("form14"));
}

void TForm14::Label38Click()
{
    const QString section = QStringLiteral("htmii");
    playAlbumClickSound(section);
    // The click sound plays in every mode, but the address opens only in play mode.
    if (!albumPlayMode())
        return;
    // The address goes to the desktop as it is stored, when it is a web or e-mail address. A
    // label without an address opens nothing.
    const QString address = desktopAddress(QString(), albumWindowIni().readString(section, titlekeys::line, QString()));
    if (!address.isEmpty())
        openGuardedAddress(address);
}

void TForm14::Label39Click()
{
    const QString section = QStringLiteral("mailii");
    playAlbumClickSound(section);
    if (!albumPlayMode())
        return;
    // The e-mail title passes "mailto:" where the home-page title passes an empty prefix; both
    // open only a non-empty result.
    const QString address = desktopAddress(QStringLiteral("mailto:"),
                                           albumWindowIni().readString(section, titlekeys::line, QString()));
    if (!address.isEmpty())
        openGuardedAddress(address);
}

void TForm14::Image2MouseDown(MouseButton button, ShiftState, int x, int y)
{
    albumSurfaceMouseDown(aboutWindowView(), button, x, y);
}

void TForm14::Image2MouseMove(ShiftState shift, int x, int y)
{
    albumSurfaceMouseMove(aboutWindowView(), shift, x, y);
}

void TForm14::Image2MouseUp(MouseButton, ShiftState, int, int)
{
    albumSurfaceMouseUp(aboutWindowView());
}

void TForm14::Image2Click()
{
    albumWindowSurfaceClick(aboutWindowView());
}

void TForm14::FormKeyDown(int& key, ShiftState)
{
    albumWindowKeyDown(aboutWindowView(), key);
}

void TForm14::ElementMouseDown(const QString&, MouseButton, ShiftState, int x, int y)
{
    albumElementMouseDown(x, y);
}

void TForm14::ElementMouseMove(const QString& section, ShiftState shift, int x, int y)
{
    // A section that names a title takes the title route and returns. Any other section is handled
    // as SpeedButton1 with menu N4.
    if (Label* title = elementTitle(section)) {
        // Menu items are ticked only when the move handler returns true, but the hover font is
        // tried on every move.
        if (albumElementMouseMove(section, title, N29, shift, x, y))
            tickTitleItems(this, title, section);
        applyHoverFont(title, section);
        return;
    }
    if (albumElementMouseMove(section, SpeedButton1, N4, shift, x, y))
        tickAlbumButtonItems(aboutWindowView(), section);
}

void TForm14::ElementMouseUp(const QString& section, MouseButton, ShiftState, int, int)
{
    // Uses the same title-or-button split as the move handler: N29 for a title, N4 for the button.
    if (Label* title = elementTitle(section))
        albumElementMouseUp(section, title, N29);
    else
        albumElementMouseUp(section, SpeedButton1, N4);
}

void TForm14::N14Click()
{
    // Each menu item hands the about window's view to one shared button command.
    albumButtonGeneral(aboutWindowView());
}

void TForm14::N16Click()
{
    albumButtonFont(aboutWindowView());
}

void TForm14::N18Click()
{
    albumButtonPicture(aboutWindowView());
}

void TForm14::N22Click()
{
    albumButtonSound(aboutWindowView());
}

void TForm14::N21Click()
{
    albumButtonHand(aboutWindowView());
}

void TForm14::N17Click()
{
    albumButtonFlat(aboutWindowView());
}

void TForm14::N15Click()
{
    albumButtonDelete(aboutWindowView());
}

void TForm14::N6Click()
{
    albumWindowBorder(aboutWindowView());
}

void TForm14::N1Click()
{
    albumWindowSettings(aboutWindowView());
}
