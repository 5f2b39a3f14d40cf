#include "albumwindows/window_settings_open.h"

#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform6.h"

void openWindowSettings(int tab)
{
    Form6->Button1Click();
    Form5->setTabIndex(tab);
    Form5->Button10->setVisible(tab >= windowsettingspage::Main);
}

void openSubWindowSettings()
{
    Form6->Button1Click();
    Form5->PageControl1->setActivePage(Form5->TabSheet4);
}

// In design the main window's own settings open from its surface.
void TForm3::N60Click()
{
    openWindowSettings(windowsettingspage::Main);
}
