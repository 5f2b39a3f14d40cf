/*
 * Builds the borderless, always-on-top about box: a frame, the drawn about picture, the version
 * label and the OK button, with the button's click going to Button1Click and the close to
 * FormClose.
 */
#include "viewer/tform12.h"

#include "viewer/tform12_picture.h"

#include "platform/xp_frame.h"

TForm12* Form12 = nullptr;

TForm12::TForm12() : Form(QStringLiteral("Form12"), QStringLiteral("关于..."))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setGeometry(265, 115, 471, 381);
    FontDef font;
    font.height = -13;
    QWidget::setFont(font.toQFont());
    new XpFrame(this);

    Image3 = new Image(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setBounds(3, 29, 465, 349);
    Image3->setAutoSize(true);
    Image3->setPicture(aboutBoxPicture());
    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTransparent(true);
    Label1->setFont(font);
    Label1->setCaption(QStringLiteral("版本：3.05"));
    // With the picture placed at (3, 29), the label's (10, 240) lands on its light foot at (7,
    // 211); the button's (368, 347) likewise lands at (365, 318).
    Label1->move(10, 240);
    Button1 = new Button(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("确  定"));
    Button1->move(368, 347);

    Button1->events.onClick = [this] { Button1Click(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
}
