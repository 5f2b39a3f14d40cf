// The events of the main window's image elements.
#include "forms/tform3.h"

void TForm3::bindImageElements()
{
}
