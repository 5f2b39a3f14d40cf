// "字体设置" and "转换字体" of the title popup: the font and the hover font of the title under the
// mouse, picked in the font dialog, shown at once and stored as the nine font keys (the hover
// font's with the suffix "2").
#include "elements/titles/title_elements.h"

#include "canvas/hover_fonts.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "platform/services.h"

namespace {

void pickTitleFont(const QString& suffix)
{
    const QString section = shared().CurrentElement;
    Label* title = titleLabel(section);
    if (!title)
        return;
    // The dialog opens on what the label shows, which is its hover font while that is shown.
    const std::optional<FontDef> picked = services().pickFont(title->font());
    // A cancelled dialog writes nothing and takes no undo copy.
    if (!picked)
        return;
    TakeUndoCopy();
    title->setFont(*picked);
    SectionWriter keys(openedIni(shared().CanvasIni), section);
    writeFontKeys(keys, fontKeysOf(title->font()), suffix);
}

}  // namespace

void TForm3::N33Click()
{
    pickTitleFont(QString());
}

void TForm3::N34Click()
{
    pickTitleFont(QStringLiteral("2"));
}
