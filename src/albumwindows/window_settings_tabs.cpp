/*
 * Describes the seven pages of Form5's window settings dialog as WindowSettingsTab values, so the
 * fill, OK and control handlers can share code. describeTabs builds the list again on each call
 * from Form5's current controls. windowSettingsTab finds a page by section name, and
 * windowSettingsTabOf finds it by one of its controls. sizeUsed and placeUsed say which geometry
 * fields each placement choice uses. startOptions gives the start-up page's three options, whose
 * order is fixed by index.
 */
#include "albumwindows/window_settings_tabs.h"

#include "forms/tform5.h"

#include "model/window_sections.h"

namespace {

// Each brace list fills the fields in struct order, from section, placement, alignWords and rule
// through to movable, follows and together. Reordering the struct's fields would silently
// misassign these controls.
QList<WindowSettingsTab> describeTabs()
{
    using namespace windowkeys;
    TForm5* d = Form5;
    const QStringList windowWords = {alnone, alclient, autoAlign};
    // The empty third word means choice 2 on the backdrop and sub-window pages writes no "align"
    // word.
    const QStringList withoutAuto = {alnone, alclient, QString()};
    const QStringList albumWords = {alnone, auto1, auto2};
    return {
        {QStringLiteral("form1"), d->RadioGroup2, windowWords, WindowSettingsTab::CustomOnly, d->Edit3, d->Edit4,
         d->Edit5, d->Edit6, d->Shape1, d->CheckBox11, d->CheckBox8, nullptr, nullptr, nullptr, nullptr, d->Edit7,
         nullptr, nullptr, nullptr},
        {QStringLiteral("form2"), d->RadioGroup6, withoutAuto, WindowSettingsTab::CustomOnly, d->Edit10, d->Edit15,
         d->Edit16, d->Edit17, d->Shape3, d->CheckBox12, d->CheckBox7, d->RadioButton5, d->RadioButton6, d->Edit9,
         d->Button4, nullptr, nullptr, nullptr, nullptr},
        {QStringLiteral("form3"), d->RadioGroup4, windowWords, WindowSettingsTab::MainWindow, d->Edit11, d->Edit12,
         d->Edit13, d->Edit14, d->Shape2, nullptr, d->CheckBox6, d->RadioButton3, d->RadioButton4, d->Edit8, d->Button3,
         nullptr, d->CheckBox5, nullptr, nullptr},
        {QStringLiteral("form4"), d->RadioGroup8, withoutAuto, WindowSettingsTab::CustomOnly, d->Edit19, d->Edit20,
         d->Edit21, d->Edit22, d->Shape4, nullptr, nullptr, d->RadioButton7, d->RadioButton8, d->Edit18, d->Button5,
         nullptr, nullptr, nullptr, nullptr},
        {QStringLiteral("form5"), d->RadioGroup10, windowWords, WindowSettingsTab::CustomOnly, d->Edit24, d->Edit25,
         d->Edit26, d->Edit27, d->Shape5, d->CheckBox14, d->CheckBox9, nullptr, nullptr, d->Edit23, d->Button6,
         d->Edit28, nullptr, nullptr, nullptr},
        {QStringLiteral("form15"), d->RadioGroup14, albumWords, WindowSettingsTab::AlbumWindow, d->Edit38, d->Edit39,
         d->Edit40, d->Edit41, d->Shape7, nullptr, d->CheckBox4, d->RadioButton10, d->RadioButton11, d->Edit36,
         d->Button9, nullptr, d->CheckBox15, d->CheckBox16, d->CheckBox17},
        {QStringLiteral("form14"), d->RadioGroup12, albumWords, WindowSettingsTab::AlbumWindow, d->Edit32, d->Edit33,
         d->Edit34, d->Edit35, d->Shape6, nullptr, d->CheckBox3, nullptr, nullptr, d->Edit30, d->Button8, nullptr,
         d->CheckBox10, d->CheckBox18, d->CheckBox19},
    };
}

}  // namespace

// Choice -1 (nothing selected) gives false for every rule. For example, MainWindow gives true for
// choices 0 and 2 and false for 1.
bool WindowSettingsTab::sizeUsed(int choice) const
{
    switch (rule) {
    case CustomOnly:
        return choice == 0;
    case MainWindow:
        return choice == 0 || choice == 2;
    case AlbumWindow:
        return choice >= 0;
    }
    // Reached only for a rule value outside the enum.
    return false;
}

// The same for every rule: only choice 0 uses top and left.
bool WindowSettingsTab::placeUsed(int choice) const
{
    return choice == 0;
}

WindowSettingsTab windowSettingsTab(const QString& section)
{
    const QList<WindowSettingsTab> all = describeTabs();
    for (const WindowSettingsTab& tab : all) {
        if (tab.section == section)
            return tab;
    }
    // An unknown section gets the start-up page, which is first in the list, not an error.
    return all.first();
}

// Only the placement group, show box, picture choices, picker and swatch are matched. Other edits
// return nullopt, and a null argument matches nothing because null entries are skipped.
std::optional<WindowSettingsTab> windowSettingsTabOf(const void* control)
{
    for (const WindowSettingsTab& tab : describeTabs()) {
        for (const void* own : {static_cast<const void*>(tab.placement), static_cast<const void*>(tab.show),
                                static_cast<const void*>(tab.noPicture), static_cast<const void*>(tab.usePicture),
                                static_cast<const void*>(tab.picker), static_cast<const void*>(tab.colour)}) {
            if (own && own == control)
                return tab;
        }
    }
    return std::nullopt;
}

// Index 0 is read as the picture option and 2 as the video option. Both the fill and the OK rely
// on this order.
QList<StartOption> startOptions()
{
    TForm5* d = Form5;
    return {
        {d->RadioButton1, d->Edit1, d->Button1, QStringLiteral("picline")},
        {d->RadioButton2, d->Edit2, d->Button2, QStringLiteral("webline")},
        {d->RadioButton9, d->Edit29, d->Button7, QStringLiteral("radioline")},
    };
}
