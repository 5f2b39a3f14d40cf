// The events of the main window's function elements and play-time services.
#include "forms/tform3.h"
#include "player/play_time_binding_parts.h"

namespace {

using FunctionForm = TForm3::FunctionForm;

// One function element shown in three forms: the indices pick its entry in SpeedButtons, Images
// and Labels, which need not share a number, and each section string is what the handler receives
// when that form is clicked.
struct FunctionElement {
    int button;   // SpeedButton<n>
    int picture;  // Image<n>
    int title;    // Label<n>
    const char* buttonSection;
    const char* pictureSection;
    const char* titleSection;
};

// The home page, e-mail, screen saver and attachment elements.
constexpr FunctionElement kActionElements[] = {
    {38, 46, 38, "htm", "htmforpic", "htmforlabel"},
    {39, 47, 39, "mail", "mailforpic", "mailforlabel"},
    {40, 48, 40, "egis", "egisforpic", "egisforlabel"},
    {42, 50, 42, "soft", "softforpic", "softforlabel"},
};
constexpr FunctionElement kInterfaceSwitch{37, 45, 37, "shell", "shellforpic", "shellforlabel"};
constexpr FunctionElement kMinimize{35, 39, 31, "minimizeforbutton", "minimizeforpic", "minimizeforlabel"};

// Binds the clicks of the three forms of an element to one handler taking the form's section.
template <class Handler>
void bindSectionClicks(TForm3* form, const FunctionElement& element, Handler handler)
{
    // The section is captured as a QLatin1String over the string literal, which lives for the
    // whole run, so the bound click can still read it long after this call returns.
    const auto bind = [&](VclControl<QWidget>* control, const char* section) {
        control->events.onClick = [form, handler, section = QLatin1String(section)] { (form->*handler)(section); };
    };
    bind(form->SpeedButtons[element.button], element.buttonSection);
    bind(form->Images[element.picture], element.pictureSection);
    bind(form->Labels[element.title], element.titleSection);
}

// Binds the clicks of the three forms of an element to one handler taking the form.
template <class Call>
void bindFormClicks(TForm3* form, int button, int picture, int title, Call call)
{
    // Each of the three clicks gets its own copy of call, differing only in the form it passes.
    form->SpeedButtons[button]->events.onClick = [call] { call(FunctionForm::Button); };
    form->Images[picture]->events.onClick = [call] { call(FunctionForm::Picture); };
    form->Labels[title]->events.onClick = [call] { call(FunctionForm::Title); };
}

}  // namespace

void TForm3::bindPlayTimeServices()
{
    bindSectionClicks(this, kInterfaceSwitch, &TForm3::InterfaceSwitchClick);
    for (MenuItem* item : {N57, N58, N59})
        item->onClick = [this] { InterfaceListClick(); };

    // The four action elements share FunctionActionClick; only the section string of the clicked
    // form tells them apart to it.
    for (const FunctionElement& element : kActionElements)
        bindSectionClicks(this, element, &TForm3::FunctionActionClick);

    bindSectionClicks(this, kMinimize, &TForm3::MinimizeClick);
    bindFormClicks(this, 36, 40, 32, [this](FunctionForm f) { CloseClick(f); });
    // Closing and key presses of the main window itself go to FormClose and FormKeyDown, with the
    // action and key passed by reference so those handlers can change them.
    onClose = [this](CloseAction& action) { FormClose(action); };
    onKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };

    // The system-settings and about elements share one handler, told apart by the window argument;
    // as with the close element, their indices differ per form (button 47, image 57, label 46).
    bindFormClicks(this, 47, 57, 46, [this](FunctionForm f) { AlbumWindowClick(AlbumWindow::SystemSettings, f); });
    bindFormClicks(this, 45, 55, 47, [this](FunctionForm f) { AlbumWindowClick(AlbumWindow::About, f); });

    Button6->events.onClick = [this] { Button6Click(); };
    bindFormClicks(this, 46, 60, 48, [this](FunctionForm f) { WindowAdjustClick(f); });
    bindFormClicks(this, 48, 61, 49, [this](FunctionForm f) { WindowAdjust2Click(f); });
    // Each of these six menu items passes one fixed form to the settings or partner handler, one
    // item per form.
    N83->onClick = [this] { WindowAdjustSettingsClick(FunctionForm::Button); };
    N68->onClick = [this] { WindowAdjustSettingsClick(FunctionForm::Picture); };
    N82->onClick = [this] { WindowAdjustSettingsClick(FunctionForm::Title); };
    N85->onClick = [this] { WindowAdjustPartnerClick(FunctionForm::Button); };
    N86->onClick = [this] { WindowAdjustPartnerClick(FunctionForm::Picture); };
    N87->onClick = [this] { WindowAdjustPartnerClick(FunctionForm::Title); };

    Button4->events.onClick = [this] { Button4Click(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    N71->onClick = [this] { N71Click(); };
    bindBackgroundSongs(this);
    bindPictureBrowserPanel(this);
}
