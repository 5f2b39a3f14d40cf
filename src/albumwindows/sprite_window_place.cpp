/*
 * Tracks where the sprite window stands and what it shows. Each move remembers the place before it
 * and the place after it in a short list, and when the window reports a place found in that list,
 * the newest entry is answered instead. Placing at start turns the ini's start offset into the
 * shared offset and moves the window relative to Form3.
 */
#include "albumwindows/sprite_window_place.h"

#include "albumwindows/album_window_ini.h"

#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"

#include "model/window_sections.h"

#include <QList>

namespace {

// Enough places for the moves a slow desktop may still have to confirm.
constexpr int kRememberedPlaces = 16;

// One function-local list is shared by every caller, and its last entry is the newest place
// remembered.
QList<QPoint>& recentPlaces()
{
    static QList<QPoint> places;
    return places;
}

void rememberPlace(QPoint place)
{
    QList<QPoint>& places = recentPlaces();
    // A repeat of the newest entry is not added again.
    if (places.isEmpty() || places.last() != place)
        places.append(place);
    while (places.size() > kRememberedPlaces)
        places.removeFirst();
}

}  // namespace

QPoint spriteWindowPlace()
{
    const QPoint shown(Form29->left(), Form29->top());
    const QList<QPoint>& places = recentPlaces();
    // For example, with the list (10,10),(11,10) and a reported (10,10), the reported place is
    // listed, so (11,10) is returned.
    return places.contains(shown) ? places.last() : shown;
}

void forgetSpritePlaces()
{
    recentPlaces().clear();
}

void moveSpriteWindow(QPoint place)
{
    rememberPlace(spriteWindowPlace());
    rememberPlace(place);
    Form29->moveTo(place.x(), place.y());
}

bool loadSpritePicture(const QString& stored)
{
    if (!albumFileExists(stored))
        return false;
    Form29->Image1->loadPicture(albumFile(stored));
    fitSpriteToPicture();
    return true;
}

void fitSpriteToPicture()
{
    const Picture& picture = Form29->Image1->picture();
    if (!picture.isNull()) {
        Form29->setHeight(picture.height());
        Form29->setWidth(picture.width());
    }
    Form29->Button1Click();
}

void moveSpriteToOffset()
{
    const SharedVariables& v = shared();
    moveSpriteWindow({Form3->left() + v.RimOffsetLeft, Form3->top() + v.RimOffsetTop});
}

void placeSpriteAtStart(const IniFile& ini)
{
    const SpriteSection sprite = readSpriteSection(ini);
    SharedVariables& v = shared();
    v.RimOffsetTop = sprite.startTop;
    v.RimOffsetLeft = sprite.startLeft;
    moveSpriteToOffset();
    if (!loadSpritePicture(sprite.pic0))
        fitSpriteToPicture();
}
