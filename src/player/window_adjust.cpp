// The window adjustment: the adjust element enlarges the played main window to the right and
// downward by the extents of [form20] and shows the appear items there; the adjust-2 element, or
// the adjust element again, takes the enlargement back.
#include "design/canvas_mode.h"
#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "player/design_dialogs.h"

#include "platform/core/rounding.h"

#include <algorithm>
#include <array>

namespace {

const QString kAdjustSection = QStringLiteral("form20");
const QString kVisible = QStringLiteral("visible");

// The sections of one form of the adjust element and of its adjust-2 partner.
struct AdjustForm {
    const char* adjust;
    const char* adjust2;
};

AdjustForm adjustForm(TForm3::FunctionForm form)
{
    switch (form) {
    case TForm3::FunctionForm::Button:
        return {"formbutton", "seebutton"};
    case TForm3::FunctionForm::Picture:
        return {"formpic", "seepic"};
    case TForm3::FunctionForm::Title:
        break;
    }
    return {"formlabel", "seelabel"};
}

const std::array<TForm3::FunctionForm, 3> kForms = {TForm3::FunctionForm::Button, TForm3::FunctionForm::Picture,
                                                    TForm3::FunctionForm::Title};

bool sectionVisible(const QString& section)
{
    return openedIni(shared().CanvasIni).readString(section, kVisible, QStringLiteral("false"))
           == QLatin1String("true");
}

// One direction of the adjustment: enlarge to the right (Left and Width) or downward (Top and
// Height).
struct Direction {
    const char* on;
    const char* extent;
    const char* appear;
    const char* move;
    bool horizontal;
};

const Direction kRight{"right", "extent", "appear", "move", true};
const Direction kDown{"down", "extent2", "appear2", "move2", false};

// Appear items 1 .. 5 are the decoration pictures, 6 .. 10 the decoration frames.
QWidget* appearItem(int item)
{
    if (item >= 1 && item <= 5)
        return Form3->Images[2 + item];
    if (item >= 6 && item <= 10)
        return Form3->Shapes[item - 4];
    return nullptr;
}

// The windows that follow the main window move with it.
void shiftWindows(const Direction& d, int by)
{
    for (Form* window : std::initializer_list<Form*>{Form3, Form14, Form15, Form29}) {
        if (d.horizontal)
            window->setLeft(window->left() + by);
        else
            window->setTop(window->top() + by);
    }
}

void growMainWindow(const Direction& d, int by)
{
    if (d.horizontal)
        Form3->setWidth(Form3->width() + by);
    else
        Form3->setHeight(Form3->height() + by);
}

// Each key is read as it is used.
void applyDirection(const Direction& d, bool enlarge)
{
    const IniFile& ini = openedIni(shared().CanvasIni);
    if (!ini.readBool(kAdjustSection, QLatin1String(d.on), false))
        return;
    const auto half = [&] { return roundHalfEven(ini.readInteger(kAdjustSection, QLatin1String(d.extent), 0) / 2.0); };
    const auto keepCentred = [&] { return ini.readBool(kAdjustSection, QLatin1String(d.move), true); };
    QWidget* item = appearItem(ini.readInteger(kAdjustSection, QLatin1String(d.appear), 0));
    if (enlarge) {
        if (item)
            item->show();
        if (keepCentred())
            shiftWindows(d, -half());
        growMainWindow(d, ini.readInteger(kAdjustSection, QLatin1String(d.extent), 0));
    } else {
        if (keepCentred())
            shiftWindows(d, half());
        if (item)
            item->hide();
        growMainWindow(d, -ini.readInteger(kAdjustSection, QLatin1String(d.extent), 0));
    }
}

void stepWindowAdjustState()
{
    int& state = shared().WindowAdjustState;
    state = state == 2 ? 1 : state + 1;
}

}  // namespace

void TForm3::Button6Click()
{
    const int state = shared().WindowAdjustState;
    if (state != 1 && state != 2)
        return;
    const bool enlarge = state == 1;
    // Enlarged, the adjust-2 elements are offered; restored, the adjust elements again.
    for (TForm3::FunctionForm form : kForms) {
        const QString section = QLatin1String(enlarge ? adjustForm(form).adjust2 : adjustForm(form).adjust);
        if (sectionVisible(section))
            elementComponent(section)->show();
    }
    applyDirection(kRight, enlarge);
    applyDirection(kDown, enlarge);
}

void TForm3::WindowAdjustClick(FunctionForm form)
{
    const QString section = QLatin1String(adjustForm(form).adjust);
    stepWindowAdjustState();
    // A played album offers one element at a time when it has an adjust-2 element to come back
    // with; without one, the adjust element stays and toggles.
    if (canvasPlayMode() && std::any_of(kForms.begin(), kForms.end(), [](FunctionForm f) {
            return sectionVisible(QLatin1String(adjustForm(f).adjust2));
        }))
        elementComponent(section)->hide();
    Button6Click();
    playElementSound(section, QStringLiteral("sound"));
}

void TForm3::WindowAdjust2Click(FunctionForm form)
{
    if (!canvasPlayMode())
        return;
    const QString section = QLatin1String(adjustForm(form).adjust2);
    stepWindowAdjustState();
    Button6Click();
    playElementSound(section, QStringLiteral("sound"));
    elementComponent(section)->hide();
}

void TForm3::SpeedButton46Click()
{
    WindowAdjustClick(FunctionForm::Button);
}

void TForm3::Image60Click()
{
    WindowAdjustClick(FunctionForm::Picture);
}

void TForm3::Label48Click()
{
    WindowAdjustClick(FunctionForm::Title);
}

void TForm3::SpeedButton48Click()
{
    WindowAdjust2Click(FunctionForm::Button);
}

void TForm3::Image61Click()
{
    WindowAdjust2Click(FunctionForm::Picture);
}

void TForm3::Label49Click()
{
    WindowAdjust2Click(FunctionForm::Title);
}

void TForm3::WindowAdjustSettingsClick(FunctionForm form)
{
    // The settings are made on the designed size.
    if (shared().WindowAdjustState == 1)
        WindowAdjustClick(form);
    designDialogs().showWindowAdjustSettings();
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hide();
    Form7->hide();
}

void TForm3::N83Click()
{
    WindowAdjustSettingsClick(FunctionForm::Button);
}

void TForm3::WindowAdjustPartnerClick(FunctionForm form)
{
    const QString partner = QLatin1String(adjustForm(form).adjust2);
    // A partner already in the design is not placed twice; nothing stays armed.
    if (openedIni(shared().CanvasIni).readString(partner, kVisible, QStringLiteral("false"))
        != QLatin1String("false")) {
        Form7->Label1->setCaption(QString());
        return;
    }
    Images[2]->bringToFront();
    Form7->Label1->setCaption(partner);
}
