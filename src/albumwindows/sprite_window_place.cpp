#include "albumwindows/sprite_window_place.h"

#include "albumwindows/album_window_ini.h"

#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"

#include "model/window_sections.h"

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
    Form29->moveTo(Form3->left() + v.RimOffsetLeft, Form3->top() + v.RimOffsetTop);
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
