/*
 * Lays out the tutorial window: a read-only, borderless text memo near the top and a centred
 * picture docked to the bottom.
 */
#include "forms/tform49.h"

TForm49* Form49 = nullptr;

TForm49::TForm49() : Form(QStringLiteral("Form49"), QStringLiteral("简易教程"))
{
    setBorderStyle(BorderToolWindow);
    setFormStyle(StayOnTop);
    setGeometry(343, 239, 418, 347);

    Memo1 = new Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setScrollBars(Memo::Vertical);
    Memo1->setBorder(false);
    Memo1->setGeometry(0, 32, 417, 89);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setHeight(225);
    // The memo spans y 32 to 121, and the image takes the bottom 225 pixels of the 347-high
    // window, from y 122 down, so the two do not overlap.
    Image1->setAlign(Align::Bottom);
    Image1->setCenter(true);
}
