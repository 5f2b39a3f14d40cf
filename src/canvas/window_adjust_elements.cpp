// The window-adjust elements. Their buttons and titles follow the function elements' mouse
// handling and their pictures the function pictures'; only the first window-adjust title plays
// its click sound as soon as the button goes down (its click plays it once more).
#include "forms/tform3.h"

#include "model/title_section.h"

void TForm3::Label48MouseDown(MouseButton button, ShiftState shift, int x, int y)
{
    ElementMouseDown(QStringLiteral("formlabel"), button, shift, x, y);
    playElementSound(QStringLiteral("formlabel"), titlekeys::sound);
}
