// The events of the main window's image elements: the clicks and the mouse moves of the main and
// sub images, and the commands of the image popup menu. Their presses and releases, and every
// mouse event of the decoration images, follow the canvas's selection and drag.
#include "forms/tform3.h"

void TForm3::bindImageElements()
{
    for (int n = 1; n <= 10; ++n)
        Images[7 + n]->events.onClick = [this, n] { MainImageClick(n); };
    for (int k = 1; k <= 20; ++k)
        Images[17 + k]->events.onClick = [this, k] { SubImageClick(k); };
    for (int image = 8; image <= 37; ++image)
        Images[image]->events.onMouseMove = [this, image](ShiftState s, int x, int y) {
            ImageMouseMove(image, s, x, y);
        };

    N9->onClick = [this] { N9Click(); };
    N56->onClick = [this] { N56Click(); };
    N27->onClick = [this] { N27Click(); };
    N26->onClick = [this] { N26Click(); };
    N11->onClick = [this] { N11Click(); };
    N12->onClick = [this] { N12Click(); };
    N28->onClick = [this] { N28Click(); };
    N25->onClick = [this] { N25Click(); };
    N84->onClick = [this] { N84Click(); };
    N10->onClick = [this] { N10Click(); };
    N24->onClick = [this] { N24Click(); };
    N23->onClick = [this] { N23Click(); };
}
