/*
 * Answers the canvas handlers' questions about mode and window visibility, and moves windows while
 * a drag is under way in play mode. dragFollowers reads the interface file opened through
 * CanvasIni on every call. For each window it finds the section and key with followerKey and the
 * window with followerWindow. It then moves that window with dragWindowStep, in the order the
 * caller lists.
 */
#include "design/canvas_mode.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "model/interface_mode.h"

namespace {

struct FollowerKey {
    const char* section;
    const char* key;
};

FollowerKey followerKey(DragFollower follower)
{
    switch (follower) {
    case DragFollower::MainWindow:
        return {"form3", "cango"};
    case DragFollower::SpriteWindow:
        return {"rimform", "go"};
    case DragFollower::AboutWindow:
        return {"form14", "wecango"};
    case DragFollower::SystemWindow:
        return {"form15", "wecango"};
    }
    // Reached only by a value outside the four enumerators.
    return {"", ""};
}

Form* followerWindow(DragFollower follower)
{
    switch (follower) {
    case DragFollower::MainWindow:
        return Form3;
    case DragFollower::SpriteWindow:
        return Form29;
    case DragFollower::AboutWindow:
        return Form14;
    case DragFollower::SystemWindow:
        return Form15;
    }
    return nullptr;
}

}  // namespace

bool canvasPlayMode()
{
    return playsInterface(openedIni(shared().CanvasIni));
}

bool canvasDesignMode()
{
    return !canvasPlayMode();
}

bool designerShown()
{
    return Form6->visible();
}

bool paletteShown()
{
    return Form7->visible();
}

// The step is measured from DragOrigin: with DragOrigin at (10, 10), a pointer at (15, 8) moves
// the window 5 right and 2 up.
void dragWindowStep(Form* window, int x, int y)
{
    const QPoint origin = shared().DragOrigin;
    window->setLeft(window->left() + x - origin.x());
    window->setTop(window->top() + y - origin.y());
}

void dragFollowers(std::initializer_list<DragFollower> order, ShiftState shift, int x, int y, MainWindowDrag main)
{
    if (!leftButtonHeld(shift))
        return;
    const IniFile& ini = openedIni(shared().CanvasIni);
    const auto keyOn = [&](DragFollower follower) {
        const FollowerKey key = followerKey(follower);
        return ini.readBool(QLatin1String(key.section), QLatin1String(key.key), false);
    };
    // The main window's key is tested before any follower, so no follower moves when the main
    // window stays put. With Always, this test is skipped.
    if (main == MainWindowDrag::ByItsKey && !keyOn(DragFollower::MainWindow))
        return;
    for (DragFollower follower : order) {
        // MainWindow moves here without its key being read again: it was already checked above, or
        // the drag is Always.
        if (follower == DragFollower::MainWindow || keyOn(follower))
            dragWindowStep(followerWindow(follower), x, y);
    }
}
