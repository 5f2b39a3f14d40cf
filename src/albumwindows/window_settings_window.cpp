// The window settings dialog as a window: its activation, its close, its page change, "退  出"
// and "浏览窗体", which makes the window of the page the one being designed.
#include "albumwindows/album_window_ini.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform13.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform5.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/settings_key.h"
#include "model/window_sections.h"

#include <initializer_list>

namespace {

// Hides the hidden list before showing the shown one, so a bar named in both lists ends up shown.
void showOnly(std::initializer_list<ToolBar*> shown, std::initializer_list<ToolBar*> hidden)
{
    for (ToolBar* bar : hidden)
        bar->hide();
    for (ToolBar* bar : shown)
        bar->show();
}

void showItems(std::initializer_list<MenuItem*> items, bool on)
{
    for (MenuItem* item : items)
        item->setItemVisible(on);
}

// The designer's tools and controls menu follow the window being designed.
void designEndWindow()
{
    // For the end window even the designer (Form6) is hidden, and its tool bars and menu items
    // stay as they were.
    Form13->showForm();
    for (Form* window : std::initializer_list<Form*>{Form14, Form15, Form3, Form6, Form7})
        window->hideForm();
}

// The about window leaves ToolBar5 as the only bar and N120 as the only one of the five items on
// show.
void designAboutWindow()
{
    Form14->showForm();
    for (Form* window : std::initializer_list<Form*>{Form3, Form13, Form15, Form7})
        window->hideForm();
    TForm6* d = Form6;
    showOnly({d->ToolBar5}, {d->ToolBar1, d->ToolBar2, d->ToolBar3, d->ToolBar4});
    showItems({d->N34, d->N35, d->N37, d->N114}, false);
    showItems({d->N120}, true);
}

// The system window leaves ToolBar4 as the only bar and N114 as the only one of the five items on
// show.
void designSystemWindow()
{
    Form15->showForm();
    for (Form* window : std::initializer_list<Form*>{Form3, Form13, Form14, Form7})
        window->hideForm();
    TForm6* d = Form6;
    showOnly({d->ToolBar4}, {d->ToolBar1, d->ToolBar2, d->ToolBar3, d->ToolBar5});
    showItems({d->N34, d->N35, d->N37, d->N120}, false);
    showItems({d->N114}, true);
}

// The main window is designed with Form7 beside it; N34 being visible is what later makes
// FormClose show Form7 again.
void designMainWindow()
{
    Form3->showForm();
    Form7->showForm();
    for (Form* window : std::initializer_list<Form*>{Form15, Form14, Form13})
        window->hideForm();
    TForm6* d = Form6;
    showOnly({d->ToolBar1}, {d->ToolBar2, d->ToolBar3, d->ToolBar4, d->ToolBar5});
    showItems({d->N34, d->N35, d->N37}, true);
    showItems({d->N114, d->N120}, false);
}

}  // namespace

void TForm5::FormActivate()
{
    // The pages show and write the main window's designed size, not the enlarged one.
    if (shared().WindowAdjustState == 1)
        Form3->SpeedButton46Click();
    const int tab = tabIndex();
    if (tab == 0 || tab == 1)
        setTabIndex(tab);
}

void TForm5::PageControl1Change()
{
    Form6->Button1Click();
}

void TForm5::BitBtn2Click()
{
    closeForm();
}

// Each entry pairs a page with the code kept in Form6->Label1 and the routine that designs that
// window. For example, on page 4 with Label1 reading "2", designSystemWindow runs, Form29 is
// hidden and Label1 becomes "4"; if Label1 already reads "4", nothing is redesigned. Pages 0 and 1
// match no entry.
void TForm5::Button10Click()
{
    struct Target {
        int tab;
        const char* designed;
        void (*design)();
    };
    const Target targets[] = {{3, "3", designEndWindow},
                              {5, "5", designAboutWindow},
                              {4, "4", designSystemWindow},
                              {2, "2", designMainWindow}};
    const int tab = tabIndex();
    for (const Target& target : targets) {
        if (target.tab != tab || Form6->Label1->caption() == QLatin1String(target.designed))
            continue;
        target.design();
        // On the main window's page Form29 is shown only when "rimform" is marked visible, and
        // otherwise left as it is; any other page hides it.
        if (tab == 2) {
            if (settingsDialogIni().readString(QStringLiteral("rimform"), windowkeys::visible, QStringLiteral("false"))
                == QLatin1String("true"))
                Form29->showForm();
        } else {
            Form29->hideForm();
        }
        Form6->Label1->setCaption(QLatin1String(target.designed));
    }
    // A designer at the docked top is moved to -65 before the dialog closes.
    if (Form6->top() == settingsdefault::DockedDesignerTop)
        Form6->setTop(-65);
    closeForm();
}

// The code in Label1 decides what is enabled again: "2" Form3, "3" Form13, "4" Form15, "5" Form14.
// Only for "3" are the designer and Form7 hidden; otherwise the designer is shown, and Form7 only
// while N34 is visible.
void TForm5::FormClose()
{
    // The designer fits itself to the tool bars now on show.
    Form6->adjustSize();
    const QString designed = Form6->Label1->caption();
    if (designed == QLatin1String("2"))
        Form3->setEnabled(true);
    // A designer still at the docked top is moved to the stored docked top.
    if (Form6->top() == settingsdefault::DockedDesignerTop)
        Form6->setTop(settingsdefault::StoredDockedDesignerTop);
    if (designed == QLatin1String("3")) {
        Form6->hideForm();
        Form7->hideForm();
        Form13->setEnabled(true);
    } else {
        Form6->showForm();
        if (Form6->N34->itemVisible())
            Form7->showForm();
    }
    if (designed == QLatin1String("4"))
        Form15->setEnabled(true);
    if (designed == QLatin1String("5"))
        Form14->setEnabled(true);
}
