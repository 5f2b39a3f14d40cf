// The hints of the designer's windows and dialogs: the designer's option "显示控件注释" switches
// them on and off together, for a fixed list of controls.
#include "player/dialog_hints.h"

#include "forms/form_list.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

#include "platform/hint_switch.h"

#include <QHash>
#include <QList>

#include <functional>

namespace {

// A run of numbered controls of one kind, "Edit1" .. "Edit4".
struct ControlRun {
    // The name prefix that each number of the run is appended to, as "Edit" or "SpeedButton".
    const char* kind;
    // first and last are both inclusive: {"Edit", 1, 4} gives Edit1 through Edit4, and a run whose
    // first exceeds its last gives no names.
    int first;
    int last;
};

// window is compared with each form's objectName in switchListedHints, so it must match that name
// exactly.
struct HintedWindow {
    const char* window;
    QList<ControlRun> controls;
};

// The listed controls, by window; a control whose number stands alone is a run of one.
const QList<HintedWindow>& hintedControls()
{
    // The list is built once, at the first call. Numbers that a window skips are left out by
    // splitting its runs: Form5 lists CheckBox 1, 3..12 and 14..19, so CheckBox2 and CheckBox13
    // are never switched.
    static const QList<HintedWindow> list = {
        {"Form37", {{"XP_CheckBox", 1, 1}, {"XP_Button", 1, 1}}},
        {"Form32", {{"ComboBox", 1, 1}, {"SpeedButton", 1, 2}, {"Edit", 1, 2}}},
        {"Form34", {{"CheckBox", 1, 1}, {"Edit", 1, 1}}},
        {"Form36", {{"RadioButton", 1, 2}, {"CheckBox", 1, 1}}},
        {"Form31", {{"ComboBox", 1, 1}, {"Button", 1, 2}}},
        {"Form28", {{"ShellTreeView", 1, 1}, {"ComboBox", 1, 1}, {"CheckBox", 1, 1}}},
        {"Form16", {{"Edit", 1, 4}, {"Button", 1, 1}, {"Shape", 1, 1}, {"ComboBox", 1, 3}}},
        {"Form30", {{"Edit", 1, 9}, {"SpeedButton", 1, 5}, {"Button", 1, 2}, {"CheckBox", 1, 1}, {"ComboBox", 1, 1}}},
        {"Form21", {{"Panel", 1, 1}, {"Button", 1, 3}, {"ListBox", 1, 1}, {"Edit", 2, 2}}},
        {"Form4", {{"Edit", 1, 5}, {"ComboBox", 1, 1}, {"Shape", 1, 1}}},
        {"Form23", {{"Edit", 1, 8}, {"Shape", 1, 3}}},
        {"Form20", {{"CheckBox", 1, 4}, {"Edit", 1, 2}, {"ComboBox", 1, 2}}},
        {"Form11", {{"Edit", 1, 6}, {"SpeedButton", 1, 6}}},
        {"Form5", {{"CheckBox", 1, 1},     {"CheckBox", 3, 12},   {"CheckBox", 14, 19},   {"RadioGroup", 2, 2},
                   {"RadioGroup", 4, 4},   {"RadioGroup", 6, 6},  {"RadioGroup", 10, 10}, {"RadioGroup", 12, 12},
                   {"RadioGroup", 14, 14}, {"Edit", 1, 1},        {"Edit", 3, 17},        {"Edit", 23, 30},
                   {"Edit", 32, 36},       {"Edit", 38, 41},      {"Shape", 1, 1},        {"Shape", 3, 3},
                   {"Shape", 5, 7},        {"Button", 1, 1},      {"Button", 3, 4},       {"Button", 6, 10},
                   {"RadioButton", 1, 1},  {"RadioButton", 3, 6}, {"RadioButton", 9, 11}}},
        {"Form8", {{"SpeedButton", 1, 14}, {"Edit", 1, 60}, {"Button", 1, 20}, {"Button", 23, 42}, {"Button", 55, 74}}},
        {"Form9", {{"Edit", 1, 5}, {"CheckBox", 1, 1}, {"Shape", 1, 2}, {"ComboBox", 1, 4}}},
        {"Form25", {{"CheckBox", 1, 8}, {"ComboBox", 1, 1}, {"ScrollBar", 1, 1}}},
        {"Form26", {{"ComboBox", 1, 1}, {"CheckBox", 1, 1}}},
        {"Form10", {{"CheckBox", 1, 6}, {"ComboBox", 1, 1}}},
        {"Form18", {{"Button", 1, 4}, {"CheckBox", 1, 1}, {"ListBox", 1, 1}}},
        {"Form19", {{"OleContainer", 1, 1}, {"Button", 1, 1}, {"RadioButton", 1, 3}}},
        {"Form24",
         {{"Edit", 1, 2},
          {"Edit", 5, 8},
          {"ComboBox", 1, 6},
          {"ComboBox", 8, 8},
          {"CheckBox", 1, 1},
          {"SpeedButton", 1, 1},
          {"SpeedButton", 3, 4}}},
        {"Form6", {{"SpeedButton", 1, 33}}},
        {"Form7", {{"SpeedButton", 1, 2}, {"Image", 1, 3}, {"Image", 5, 5}, {"Label", 2, 3}}},
        {"Form3", {{"SpeedButton", 1, 48}, {"Image", 1, 61}, {"Image", 63, 63}, {"Label", 1, 49}, {"Shape", 2, 6}}},
        {"Form15", {{"SpeedButton", 1, 1}, {"SpeedButton", 37, 41}}},
        {"Form14", {{"Label", 38, 39}, {"SpeedButton", 1, 1}}},
    };
    return list;
}

// Sets the hint switch of every listed control; on tells the switch of each.
void switchListedHints(const std::function<bool(const QString& window, const QString& control)>& on)
{
    // Indexes the forms by objectName, so each listed window is found with one hash lookup; if two
    // forms share a name, the later one replaces the earlier.
    QHash<QString, Form*> windows;
    for (Form* window : allForms())
        windows.insert(window->objectName(), window);
    // A listed window that allForms does not hold gives a null value and is passed over.
    for (const auto& [window, control] : hintedControlNames()) {
        if (Form* form = windows.value(window))
            setShowHint(form->findChild<QWidget*>(control), on(window, control));
    }
}

}  // namespace

QList<std::pair<QString, QString>> hintedControlNames()
{
    // Names come out in list order: window by window, then run by run, then by rising number.
    // Form32 gives ComboBox1, SpeedButton1, SpeedButton2, Edit1 and Edit2.
    QList<std::pair<QString, QString>> names;
    for (const HintedWindow& hinted : hintedControls()) {
        for (const ControlRun& run : hinted.controls) {
            for (int n = run.first; n <= run.last; ++n)
                names.append(
                    {QLatin1String(hinted.window), QStringLiteral("%1%2").arg(QLatin1String(run.kind)).arg(n)});
        }
    }
    return names;
}

void applyDescribedHintSwitches()
{
    // The window descriptions switch every listed hint off but the opacity bar's.
    switchListedHints([](const QString& window, const QString& control) {
        // Only Form25's ScrollBar1 gets true; every other listed control has its hint switched
        // off.
        return window == QLatin1String("Form25") && control == QLatin1String("ScrollBar1");
    });
}

void TForm3::Button10Click()
{
    // Reads N144's checked state once and hands that one value to every listed control, so all
    // their hints go on or off together.
    const bool on = Form6->N144->checked();
    switchListedHints([on](const QString&, const QString&) { return on; });
}
