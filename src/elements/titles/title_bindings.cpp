// The events of the main window's title elements: the clicks of the main and sub titles and the
// commands of the title popup menu PopupMenu4. Their mouse handling (selection, drag, hover
// font) is the canvas's common element model.
#include "forms/tform3.h"

void TForm3::bindTitleElements()
{
    for (int n = 1; n <= 10; ++n)
        Labels[n]->events.onClick = [this, n] { MainTitleClick(n); };
    for (int k = 1; k <= 20; ++k)
        Labels[10 + k]->events.onClick = [this, k] { SubTitleClick(k); };

    N31->onClick = [this] { N31Click(); };
    N32->onClick = [this] { N32Click(); };
    N33->onClick = [this] { N33Click(); };
    N34->onClick = [this] { N34Click(); };
    N36->onClick = [this] { N36Click(); };
    N37->onClick = [this] { N37Click(); };
    N38->onClick = [this] { N38Click(); };
    N40->onClick = [this] { N40Click(); };
    N41->onClick = [this] { N41Click(); };
}
