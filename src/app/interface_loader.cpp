// The interface loader: applies the current interface file to the main window, the album windows
// and the sprite window.
#include "forms/tform1.h"

void TForm1::Button1Click()
{
}
