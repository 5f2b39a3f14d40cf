/*
 * Tests the start-element command, which presses the main element whose number the canvas INI's
 * "down" key holds and then clears its button's caption.
 */
#include "designer_fixture.h"

#include "forms/tform3.h"

namespace {

using StartElement = DesignerTest;

// Records which main element the start-element command presses.
QStringList pressedBy(int down)
{
    // The number goes into the form25 section of the canvas INI before the command runs.
    openedIni(shared().CanvasIni).writeInteger("form25", "down", down);
    QStringList pressed;
    for (const char* family : {"sbutton", "spicture", "slabel"}) {
        for (int n = 1; n <= 10; ++n) {
            const QString section = QString::fromLatin1(family) + QString::number(n);
            QWidget* component = Form3->elementComponent(section);
            // Each hook appends its own section name, so the returned list shows what was pressed;
            // nothing pressed leaves it empty.
            auto record = [&pressed, section] { pressed.append(section); };
            if (auto* button = dynamic_cast<SpeedButton*>(component))
                button->events.onClick = record;
            else if (auto* image = dynamic_cast<Image*>(component))
                image->events.onClick = record;
            else if (auto* label = dynamic_cast<Label*>(component))
                label->events.onClick = record;
        }
    }
    // A non-empty caption first, so the check below shows the command cleared it.
    Form3->Button11->setCaption("vask");
    Form3->Button11Click();
    EXPECT_TRUE(Form3->Button11->caption().isEmpty());
    return pressed;
}

TEST_F(StartElement, PressesTheMainElementNamedByDownAndClearsTheMarker)
{
    startDesigner();
    // 1–10 give sbutton1–10, 11–20 spicture1–10, 21–30 slabel1–10; 0, -1 and 31 press nothing.
    const struct {
        int down;
        QStringList pressed;
    } cases[] = {
        {0, {}},
        {-1, {}},
        {31, {}},
        {1, {"sbutton1"}},
        {10, {"sbutton10"}},
        {11, {"spicture1"}},
        {20, {"spicture10"}},
        {21, {"slabel1"}},
        {30, {"slabel10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.down);
        EXPECT_EQ(pressedBy(c.down), c.pressed);
    }
}

}  // namespace
