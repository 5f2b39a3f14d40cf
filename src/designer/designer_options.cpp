// The options of the designer's Operation menu: focus frame, hints and the two colours. Each is
// kept in the settings key for the next run.
#include "forms/tform2.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "model/settings_key.h"
#include "platform/services.h"

void TForm6::N16Click()
{
    // A repaint removes a focus frame that is drawn.
    Form3->update();
    SettingsKey key;
    key.writeFlag(settingsvalue::Focus, N16->checked());
}

void TForm6::N144Click()
{
    SettingsKey key;
    key.writeFlag(settingsvalue::Hint, N144->checked());
    Form3->Button10Click();
}

void TForm6::N33Click()
{
    const std::optional<int> color = services().pickColor(Memo1->color());
    if (!color)
        return;
    SettingsKey key;
    key.writeInteger(settingsvalue::Color, *color);
    Memo1->setColor(*color);
}

void TForm6::N149Click()
{
    const std::optional<int> color = services().pickColor(Label1->color());
    if (!color)
        return;
    SettingsKey key;
    key.writeInteger(settingsvalue::Color2, *color);
    Label1->setColor(*color);
    Form2->setColor(*color);
}
