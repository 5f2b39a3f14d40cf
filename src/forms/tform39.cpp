/*
 * Builds the "音乐控制条" bar, a borderless, stay-on-top 201 by 25 strip holding one flat play button.
 * The button's span of 80 to 121 puts it near the middle of the bar, and its "|>" caption starts
 * it in the stopped state.
 */
#include "forms/tform39.h"

TForm39* Form39 = nullptr;

TForm39::TForm39() : Form(QStringLiteral("Form39"), QStringLiteral("音乐控制条"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(201, 25);

    FlatSpeedButton7 = new SpeedButton(this);
    FlatSpeedButton7->setObjectName(QStringLiteral("FlatSpeedButton7"));
    FlatSpeedButton7->setGeometry(80, 0, 41, 25);
    FlatSpeedButton7->setFlat(true);
    FlatSpeedButton7->setCaption(QStringLiteral("|>"));
}
