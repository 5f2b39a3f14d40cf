#include "forms/tform2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2() : Form(QStringLiteral("Form2"), QStringLiteral("装饰窗体"))
{
    setBorderStyle(BorderNone);
    // The backdrop stands disabled behind the designer or the album; a click on it must not
    // bring it over the windows it stands behind.
    setKeptAtBottom(true);
    resize(800, 600);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlign(Align::Client);
    Image1->setCenter(true);
    Image1->hide();

    Label1 = new Label(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Label1"));
    Label1->hide();
    Label2 = new Label(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Label2"));
    Label2->hide();
    Button1 = new Button(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Button1"));
    Button1->hide();
    Button1->events.onClick = [this] { Button1Click(); };
}
