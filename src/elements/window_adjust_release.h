#pragma once

#include "forms/tform3.h"

// What the delete of a window-adjust element ("formbutton", "formpic", "formlabel") does before
// the element is reset. While the window is enlarged (WindowAdjustState 1) the deleted form's own
// click takes it back to its designed size first, with the form's click sound. When neither of
// the two other forms is left on the window, the adjustment has no element any more and
// [form20] "right" and "down" are switched off.
void releaseWindowAdjust(TForm3::FunctionForm form);
