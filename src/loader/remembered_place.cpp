/*
 * Places the main window at its remembered left and top, each clamped onto the shared screen size.
 * Each axis falls back separately to the given point when no value is stored.
 */
#include "loader/remembered_place.h"

#include "forms/shared_variables.h"
#include "model/settings_key.h"

#include <QtGlobal>

namespace {

// A window larger than the screen keeps its top-left corner on it.
int keptOnScreen(int place, int own, int screen)
{
    // On a 1024-wide screen an 800-wide window at 500 moves to 224, and a 1200-wide window gets 0.
    return qBound(0, place, qMax(0, screen - own));
}

}  // namespace

QPoint rememberedMainWindowPlace(const SettingsKey& key, QPoint fallback, int width, int height)
{
    const SharedVariables& v = shared();
    QPoint place = fallback;
    if (const auto left = key.integer(settingsvalue::Form3Left))
        place.setX(keptOnScreen(*left, width, v.ScreenWidth));
    if (const auto top = key.integer(settingsvalue::Form3Top))
        place.setY(keptOnScreen(*top, height, v.ScreenHeight));
    return place;
}
