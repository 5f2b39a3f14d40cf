/*
 * Builds the AlbumWindowView of either album window and holds helpers both windows use. viewOf
 * fills the struct by position, so its arguments must follow the order of AlbumWindowView's
 * fields. albumButton sends "ok2" to the about window and every other name to the system-settings
 * window. The designer-sliding helpers only switch timers and hide tool bars.
 */
#include "albumwindows/album_window_view.h"

#include "albumwindows/album_window_ini.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include <utility>

namespace {

// Both windows' descriptions name their picture, border, surface and menu items alike.
template <class Window>
AlbumWindowView viewOf(Window* w, QString formSection, QString designedWindow, QString borderTarget, int settingsTab,
                       QStringList buttons, QStringList placeable, QString okSection)
{
    // By position: Image1, Shape1, Image2 become picture, border and surface; N4, N2, N18, N22,
    // N21, N17 become the two move items, then the picture, sound, hand and flat items.
    return {w,
            std::move(formSection),
            std::move(designedWindow),
            std::move(borderTarget),
            settingsTab,
            w->Image1,
            w->Shape1,
            w->Image2,
            w->N4,
            w->N2,
            w->N18,
            w->N22,
            w->N21,
            w->N17,
            std::move(buttons),
            std::move(placeable),
            std::move(okSection)};
}

}  // namespace

AlbumWindowView settingsWindowView()
{
    // The settings window places exactly its buttons, so the same list serves both roles.
    const QStringList buttons = {QStringLiteral("ok"),    QStringLiteral("soft2"), QStringLiteral("ende"),
                                 QStringLiteral("lines"), QStringLiteral("wav"),   QStringLiteral("music")};
    return viewOf(Form15, QStringLiteral("form15"), QStringLiteral("4"), QStringLiteral("Form15Shape"), 4, buttons,
                  buttons, QStringLiteral("ok"));
}

AlbumWindowView aboutWindowView()
{
    // On the about window the two titles come before its one button in the placement list.
    return viewOf(Form14, QStringLiteral("form14"), QStringLiteral("5"), QStringLiteral("Form14Shape"), 5,
                  {QStringLiteral("ok2")}, {QStringLiteral("mailii"), QStringLiteral("htmii"), QStringLiteral("ok2")},
                  QStringLiteral("ok2"));
}

SpeedButton* albumButton(const QString& section)
{
    if (section == QLatin1String("ok2"))
        return Form14->SpeedButton1;
    return Form15->elementButton(section);
}

void playAlbumClickSound(const QString& section)
{
    const QString stored = albumWindowIni().readString(section, QStringLiteral("sound"), QString());
    // The existence check comes first, so the player is left untouched when the file is missing.
    if (!albumFileExists(stored))
        return;
    MediaPlayer* player = Form3->MediaPlayer1;
    player->setFileName(albumFile(stored));
    player->open();
    player->play();
}

void slideDockedDesignerAway()
{
    // A top above 20 counts as undocked and leaves the timers as they are; otherwise Timer1 is
    // stopped and Timer2 started.
    if (Form6->visible() && Form6->top() < 20) {
        Form6->Timer1->setEnabled(false);
        Form6->Timer2->setEnabled(true);
    }
}

void slideDesignerAway()
{
    if (Form7->visible()) {
        Form7->Timer1->setEnabled(false);
        Form7->Timer2->setEnabled(true);
    }
    slideDockedDesignerAway();
    // The tool bars are hidden whether or not either designer window is shown.
    Form6->ToolBar3->hide();
    Form6->ToolBar2->hide();
}
