// The image browser's help window: the keys of browsing or, during a slideshow, of the
// slideshow, and the music keys.
#include "viewer/tform27.h"
#include "viewer/tform38.h"
#include "viewer/tform39.h"
#include "viewer/tform41.h"

void TForm41::FormActivate()
{
    const bool slideshow = Form27->PicShow1->visible();
    Labels[1]->setCaption(slideshow ? QStringLiteral("<Morphalux>具有图片转换效果功能，其快捷操作如下：")
                                    : QStringLiteral("<Morphalux>可以浏览Bmp、Jpg格式的图片，其快捷操作如下："));
    for (int i = 3; i <= 10; ++i)
        Labels[i]->setVisible(!slideshow);
    for (int i = 16; i <= 20; ++i)
        Labels[i]->setVisible(slideshow);
}

void TForm41::XP_Button1Click()
{
    closeForm();
}

void TForm41::FormClose(CloseAction&)
{
    Form27->setEnabled(true);
    Form39->setEnabled(true);
    Form38->setEnabled(true);
}
