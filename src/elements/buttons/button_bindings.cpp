// The events of the main window's button elements.
#include "forms/tform3.h"

void TForm3::bindButtonElements()
{
}

void TForm3::Button3Click()
{
}
