// The start element: the main element that the program presses itself when an interface starts
// to play, so that the album opens on that element's pages.
#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"

namespace {

// "down" 1-10 main buttons, 11-20 main images, 21-30 main titles.
QString startElementSection(int down)
{
    if (down >= 1 && down <= 10)
        return QStringLiteral("sbutton%1").arg(down);
    if (down >= 11 && down <= 20)
        return QStringLiteral("spicture%1").arg(down - 10);
    return QStringLiteral("slabel%1").arg(down - 20);
}

void press(QWidget* component)
{
    if (auto* button = dynamic_cast<SpeedButton*>(component))
        button->click();
    else if (auto* image = dynamic_cast<Image*>(component))
        image->click();
    else if (auto* label = dynamic_cast<Label*>(component))
        label->click();
}

}  // namespace

void TForm3::Button11Click()
{
    // The setting is read anew for every number; a main element's click does not change it, so
    // at most one element is pressed. One that is not placed is pressed all the same.
    for (int n = 1; n <= 30; ++n) {
        if (openedIni(shared().CanvasIni).readInteger(QStringLiteral("form25"), QStringLiteral("down"), 0) == n)
            press(elementComponent(startElementSection(n)));
    }
    Button11->setCaption(QString());
}
