// The events of the main window's button elements: the clicks of the main and sub buttons and
// the commands of the button popup menu. Their mouse trio is the canvas's selection and drag.
#include "forms/tform3.h"

void TForm3::bindButtonElements()
{
    for (int n = 1; n <= 10; ++n)
        SpeedButtons[n]->events.onClick = [this, n] { MainButtonClick(n); };
    for (int k = 1; k <= 20; ++k)
        SpeedButtons[10 + k]->events.onClick = [this, k] { SubButtonClick(k); };

    N15->onClick = [this] { N15Click(); };
    N1->onClick = [this] { N1Click(); };
    N14->onClick = [this] { N14Click(); };
    N16->onClick = [this] { N16Click(); };
    N43->onClick = [this] { N43Click(); };
    N18->onClick = [this] { N18Click(); };
    N22->onClick = [this] { N22Click(); };
    N21->onClick = [this] { N21Click(); };
    N17->onClick = [this] { N17Click(); };
}
