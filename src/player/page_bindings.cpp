// The events of the page and item elements of the main window.
#include "forms/tform3.h"

void TForm3::bindPagesAndItems()
{
}

void TForm3::Button1Click()
{
}

void TForm3::Button7Click()
{
}
