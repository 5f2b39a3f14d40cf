// The events of the main window's function elements and play-time services.
#include "forms/tform3.h"

void TForm3::bindPlayTimeServices()
{
}

void TForm3::Button4Click()
{
}

void TForm3::Button6Click()
{
}
