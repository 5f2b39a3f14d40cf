// The events of the page and item elements of the main window.
#include "forms/tform3.h"

void TForm3::bindPagesAndItems()
{
}
