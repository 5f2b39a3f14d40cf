// Selection and drag: the one mouse model that every element of the main window follows.
#include "canvas/popup_ticks.h"
#include "design/canvas_mode.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"

namespace {

bool isSubElement(ElementFamily family)
{
    return family == ElementFamily::SubButton || family == ElementFamily::SubImage || family == ElementFamily::SubTitle;
}

// The passive pictures without a hover look of their own: moving over them arms the hover
// sound and puts every hover look back; a drag on them drags the album windows.
bool isDecoration(ElementFamily family)
{
    return family == ElementFamily::DecorationImage;
}

}  // namespace

void TForm3::ElementMouseDown(const QString& section, MouseButton, ShiftState, int x, int y)
{
    shared().DragOrigin = QPoint(x, y);
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    if (entry && isSubElement(entry->family))
        Edit2->setText(QString::number(entry->number));
}

void TForm3::ElementMouseMove(const QString& section, ShiftState shift, int x, int y)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    QWidget* control = elementComponent(section);
    if (!entry || !control)
        return;

    if (isDecoration(entry->family)) {
        if (canvasPlayMode()) {
            dragFollowers({DragFollower::MainWindow, DragFollower::SpriteWindow, DragFollower::AboutWindow,
                           DragFollower::SystemWindow},
                          shift, x, y);
        }
        shared().HoverSoundArmed = 1;
        Button2Click();
    }

    if (designerShown()) {
        DragElement(control, movingSwitchChecked(*entry), shift, x, y);
        if (entry->componentClass == ComponentClass::SpeedButton) {
            N1->setItemVisible(entry->family != ElementFamily::PageButton);
        }
        shared().CurrentElement = section;
        tickPopupItems(*entry, control);
    }

    // Titles end with their hover font, in both modes; the page indicator title has none, and
    // a played album is dragged by it instead.
    if (entry->family == ElementFamily::PageIndicatorTitle) {
        if (canvasPlayMode()) {
            dragFollowers({DragFollower::MainWindow, DragFollower::SpriteWindow, DragFollower::AboutWindow,
                           DragFollower::SystemWindow},
                          shift, x, y);
        }
    } else if (auto* title = dynamic_cast<Label*>(control)) {
        TitleHoverFont(title, section);
    }
}

void TForm3::ElementMouseUp(const QString& section, MouseButton, ShiftState, int, int)
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    QWidget* control = elementComponent(section);
    if (!entry || !control)
        return;
    ReleaseElement(section, control, movingSwitchChecked(*entry));
}

void TForm3::DragElement(QWidget* control, bool movingSwitch, ShiftState shift, int x, int y)
{
    if (!movingSwitch || !leftButtonHeld(shift))
        return;
    const QPoint origin = shared().DragOrigin;
    control->move(control->x() + x - origin.x(), control->y());
    control->move(control->x(), control->y() + y - origin.y());
}

void TForm3::ReleaseElement(const QString& section, QWidget* control, bool movingSwitch)
{
    if (paletteShown()) {
        if (movingSwitch)
            TakeUndoCopy();
        IniFile& ini = openedIni(shared().CanvasIni);
        ini.writeInteger(section, QStringLiteral("top"), control->y());
        ini.writeInteger(section, QStringLiteral("left"), control->x());
    }
    DrawFocusFrame(control);
}
