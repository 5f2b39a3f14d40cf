// The events of the main window's title elements.
#include "forms/tform3.h"

void TForm3::bindTitleElements()
{
}
