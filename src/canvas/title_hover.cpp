// The hover font of the titles: the end of every title's mouse move, in both modes.
#include "canvas/hover_fonts.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"

void TForm3::TitleHoverFont(Label* title, const QString& section)
{
    // A title keeps its hover font until the hover restore re-arms it, so a move over a title
    // that shows it reads nothing. A missing size is 8 points, applied after the height.
    QHash<QString, int>& armed = shared().HoverArmed;
    if (armed.value(section) != 1)
        return;
    const SectionReader keys(openedIni(shared().CanvasIni), section);
    title->setFont(fontWithKeys(title->font(), readFontKeys(keys, QStringLiteral("2"), 8)));
    armed[section] = 0;
}
