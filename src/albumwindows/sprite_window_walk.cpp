// The sprite window's walk along its path: the step choosers pick the next waypoint (and its
// picture), the movers step the window one pixel per axis and tick towards it. The walk state
// is the marker in Edit1: "vask" forward, "tessoru" backward (mode 2), "pallimore" stopped,
// empty not started.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/sprite_window_place.h"

#include "albumwindows/tform30.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform29.h"

#include "model/window_sections.h"

namespace {

const QString kForward = QStringLiteral("vask");
const QString kBackward = QStringLiteral("tessoru");
const QString kStopped = QStringLiteral("pallimore");

void targetWaypoint(const IniFile& ini, int k)
{
    const SpriteWaypoint point = readSpriteWaypoint(ini, k);
    shared().RimTargetTop = point.top;
    shared().RimTargetLeft = point.left;
}

// One step of a mover: true when the waypoint is reached. The window steps from where it stands,
// not from the main window.
bool stepTowardsTarget()
{
    SharedVariables& v = shared();
    if (v.RimOffsetTop == v.RimTargetTop && v.RimOffsetLeft == v.RimTargetLeft)
        return true;
    QPoint place = spriteWindowPlace();
    if (v.RimTargetTop < v.RimOffsetTop) {
        place.ry() -= 1;
        --v.RimOffsetTop;
    }
    if (v.RimOffsetTop < v.RimTargetTop) {
        place.ry() += 1;
        ++v.RimOffsetTop;
    }
    if (v.RimTargetLeft < v.RimOffsetLeft) {
        place.rx() -= 1;
        --v.RimOffsetLeft;
    }
    if (v.RimOffsetLeft < v.RimTargetLeft) {
        place.rx() += 1;
        ++v.RimOffsetLeft;
    }
    moveSpriteWindow(place);
    return false;
}

}  // namespace

void TForm29::FormActivate()
{
    if (!Form30->visible() && Edit1->text().isEmpty()) {
        SharedVariables& v = shared();
        v.DialogIniPath = Form1->Edit4->text() + QStringLiteral("\\sys.dat");
        v.DialogIni = std::make_unique<IniFile>(v.DialogIniPath);
        const SpriteSection sprite = readSpriteSection(*v.DialogIni);
        forgetSpritePlaces();
        v.RimRecordIndex = 0;
        v.RimRecordCount = sprite.records;
        Timer2->setInterval(sprite.time);
        Timer4->setInterval(Timer2->interval());
        if (albumPlayMode()) {
            if (v.RimRecordCount != 0) {
                Timer1->setEnabled(true);
                Edit1->setText(kForward);
            } else {
                Edit1->setText(kStopped);
            }
        }
    }
    Timer6->setEnabled(true);
}

void TForm29::Timer1Timer()
{
    SharedVariables& v = shared();
    const IniFile& ini = albumWindowIni();
    const int k = ++v.RimRecordIndex;
    if (k <= v.RimRecordCount) {
        targetWaypoint(ini, k);
        loadSpritePicture(readSpriteWaypoint(ini, k).picture);
        Timer2->setEnabled(true);
    } else {
        switch (readSpriteSection(ini).mode) {
        case 0:
            Edit1->setText(kStopped);
            break;
        case 1:
            // Back to the start at once, to walk the path again; this leg shows the start
            // picture.
            v.RimRecordIndex = 1;
            placeSpriteAtStart(ini);
            targetWaypoint(ini, 1);
            Timer2->setEnabled(true);
            break;
        case 2:
            Edit1->setText(kBackward);
            Timer3->setEnabled(true);
            break;
        default:
            break;
        }
    }
    Timer1->setEnabled(false);
}

void TForm29::Timer2Timer()
{
    if (stepTowardsTarget()) {
        Timer2->setEnabled(false);
        Timer1->setEnabled(true);
    }
}

void TForm29::Timer3Timer()
{
    SharedVariables& v = shared();
    if (v.RimRecordIndex != 0) {
        const IniFile& ini = albumWindowIni();
        const int k = --v.RimRecordIndex;
        targetWaypoint(ini, k);
        // Each leg shows the same picture both ways: the one of the waypoint it leads to forward.
        loadSpritePicture(readSpriteWaypoint(ini, k + 1).picture);
        Timer4->setEnabled(true);
    } else {
        Edit1->setText(kForward);
        Timer1->setEnabled(true);
    }
    Timer3->setEnabled(false);
}

void TForm29::Timer4Timer()
{
    if (stepTowardsTarget()) {
        Timer4->setEnabled(false);
        Timer3->setEnabled(true);
    }
}

void TForm29::Timer6Timer()
{
    if (visible())
        update();
}

void TForm29::FormClose()
{
    for (Timer* timer : {Timer1, Timer2, Timer3, Timer4, Timer5})
        timer->setEnabled(false);
}
