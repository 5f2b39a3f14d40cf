// The full-screen settings: the resolution a played album asks for, switched at once.
#include "albumwindows/album_window_ini.h"
#include "albumwindows/designer_return.h"

#include "loader/display_mode_change.h"

#include "albumwindows/tform26.h"
#include "forms/tform2.h"
#include "forms/tform5.h"
#include "forms/tform7.h"

#include "model/settings_key.h"
#include "model/window_sections.h"

#include "platform/core/rounding.h"
#include "platform/services.h"

#include <QSize>

namespace {

// The resolutions of the list's items 1 to 3; item 0 puts back the one the start recorded.
const QSize kResolutions[] = {QSize(), QSize(640, 480), QSize(800, 600), QSize(1024, 768)};

void measureScreen()
{
    Form2->Button1Click();
    Form26->Label2->setCaption(Form2->Label1->caption());
    Form26->Label3->setCaption(Form2->Label2->caption());
}

void changeDisplay(QSize size)
{
    if (!ChangeDisplayMode(size.width(), size.height()))
        services().showMessage(displayModeFailure(size.width(), size.height()));
}

}  // namespace

void TForm26::FormActivate()
{
    ComboBox1->setItemIndex(readFullScreenSection(settingsDialogIni()).part);
}

void TForm26::BitBtn2Click()
{
    writeFullScreenHint(settingsDialogIni(), CheckBox1->checked());
    closeForm();
}

void TForm26::BitBtn1Click()
{
    measureScreen();
    IniFile& ini = settingsDialogIni();
    const int part = ComboBox1->itemIndex();
    writeFullScreenPart(ini, part);
    writeFullScreenHint(ini, CheckBox1->checked());

    SettingsKey key;
    if (key.isOpen()) {
        if (part == 0) {
            // "无变化" puts back the size kept before a change; with none kept there is nothing to
            // put back.
            const std::optional<int> width = key.integer(settingsvalue::PartWidth);
            const std::optional<int> height = key.integer(settingsvalue::PartHeight);
            if (width && height && QString::number(*width) != Label2->caption())
                changeDisplay(QSize(*width, *height));
        } else if (part > 0 && part < int(std::size(kResolutions))) {
            keepSizeToRestore();
            changeDisplay(kResolutions[part]);
        }
    }

    measureScreen();
    Form7->setHeight(Label3->caption().toInt());
    Form7->Image4->setTop(roundHalfEven((Form7->height() - 488) / 2.0 + 488 - 45));
    closeForm();
}

void TForm26::FormClose()
{
    Form5->setEnabled(true);
    returnToDesigner();
}
