// The controls of the window settings pages: placement choices, "显示窗体", picture choices and
// start options, pickers and colour swatches.
#include "albumwindows/album_button_commands.h"
#include "albumwindows/album_window_ini.h"
#include "albumwindows/window_settings_tabs.h"

#include "design/save_file_helper.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform5.h"

#include "model/window_sections.h"

#include "platform/file_filter.h"
#include "platform/services.h"

#include <initializer_list>

namespace {

// Tabs give nullptr for the controls they lack, so those entries are skipped rather than
// dereferenced.
void enableAll(std::initializer_list<QWidget*> controls, bool on)
{
    for (QWidget* control : controls) {
        if (control)
            control->setEnabled(on);
    }
}

// The start-up and backdrop pages show the stored geometry again when "自定义" is chosen.
void reReadGeometry(const WindowSettingsTab& tab)
{
    // The defaults 480, 640, 60 and 80 match the ones the dialog fill uses. A key that is missing
    // therefore shows the same number here as it did when the dialog opened.
    const SectionReader s(settingsDialogIni(), tab.section);
    tab.height->setText(QString::number(s.integer(windowkeys::height, 480)));
    tab.width->setText(QString::number(s.integer(windowkeys::width, 640)));
    tab.top->setText(QString::number(s.integer(windowkeys::top, 60)));
    tab.left->setText(QString::number(s.integer(windowkeys::left, 80)));
}

// One file-choosing button: which dialog it opens, the filter it sets, and the edit that receives
// the result.
struct Picker {
    Button* button;
    bool pictureDialog;
    QString filter;
    const char* purpose;  // empty: nothing is copied, a file outside the program folder is refused
    Edit* path;
};

// Button pointers are matched in list order, and the first match wins. "form" and "avi" are
// written into Form3's Edit10 before the dialog opens.
QList<Picker> pickers()
{
    TForm5* d = Form5;
    const QString pictures = pictureFileFilter();
    return {
        {d->Button1, true, pictures, "form", d->Edit1},
        {d->Button7, false, "Mpeg files(*.avi *.mpg)|*.avi;*.mpg", "avi", d->Edit29},
        {d->Button2, false, "html files(*.htm *.html)|*.htm;*.html", "", d->Edit2},
        {d->Button4, true, pictures, "form", d->Edit9},
        {d->Button3, true, pictures, "form", d->Edit8},
        {d->Button6, true, pictures, "form", d->Edit23},
        {d->Button9, true, pictures, "form", d->Edit36},
        {d->Button8, true, pictures, "form", d->Edit30},
        {d->Button5, true, "Jpg files(*.jpg)|*.jpg|Bmp files(*.bmp)|*.bmp;*.gif", "", d->Edit18},
    };
}

}  // namespace

// For example, the main window (MainWindow rule) with choice 2 enables height and width and
// disables top and left. Choosing 0 on the start-up or backdrop page replaces any unsaved field
// edits with the stored values.
void TForm5::placementChanged(RadioGroup* group)
{
    const std::optional<WindowSettingsTab> tab = windowSettingsTabOf(group);
    if (!tab)
        return;
    const int choice = group->itemIndex();
    tab->height->setEnabled(tab->sizeUsed(choice));
    tab->width->setEnabled(tab->sizeUsed(choice));
    tab->top->setEnabled(tab->placeUsed(choice));
    tab->left->setEnabled(tab->placeUsed(choice));
    if (choice == 0 && (tab->section == QLatin1String("form1") || tab->section == QLatin1String("form2")))
        reReadGeometry(*tab);
}

// Geometry fields are enabled only when the window is shown and "自定义" (index 0) is chosen.
// Unticking the box disables them whatever the placement is.
void TForm5::showWindowClicked(CheckBox* box)
{
    const std::optional<WindowSettingsTab> tab = windowSettingsTabOf(box);
    if (!tab)
        return;
    const bool on = box->checked();
    enableAll({tab->placement, tab->proportional, tab->colour, tab->time, tab->noPicture, tab->usePicture, tab->path,
               tab->picker},
              on);
    const bool custom = tab->placement->itemIndex() == 0;
    enableAll({tab->height, tab->width, tab->top, tab->left}, on && custom);
    if (tab->section == QLatin1String("form1")) {
        for (const StartOption& o : startOptions())
            enableAll({o.option, o.path, o.picker}, on);
    }
}

// Start options are checked first. Picking one enables only that option's path and picker, then
// reloads its path from [form1], dropping any unsaved text.
void TForm5::pictureChoiceClicked(RadioButton* choice)
{
    const QList<StartOption> options = startOptions();
    for (const StartOption& chosen : options) {
        if (chosen.option != choice)
            continue;
        for (const StartOption& o : options)
            enableAll({o.path, o.picker}, o.option == choice);
        chosen.path->setText(settingsDialogIni().readString(QStringLiteral("form1"), chosen.key, QString()));
        return;
    }
    // On the other pages the path and picker are enabled only for "使用背景". Clicking "不使用背景"
    // disables them.
    if (const std::optional<WindowSettingsTab> tab = windowSettingsTabOf(choice))
        enableAll({tab->path, tab->picker}, choice == tab->usePicture);
}

// Cancelling the dialog returns with nothing changed. Edit10 may still have been set by then.
void TForm5::pickerClicked(Button* button)
{
    for (const Picker& p : pickers()) {
        if (p.button != button)
            continue;
        FileDialog& dialog = p.pictureDialog ? OpenPictureDialog1 : OpenDialog1;
        const QString purpose = QLatin1String(p.purpose);
        if (!purpose.isEmpty())
            Form3->Edit10->setText(purpose);
        dialog.setFileName(QString());
        dialog.request.filter = p.filter;
        if (!dialog.execute())
            return;
        SharedVariables& v = shared();
        // With no purpose, the path is shown only when storedPathOfPick returns true. Otherwise
        // the field keeps its old text.
        if (purpose.isEmpty()) {
            QString stored;
            if (storedPathOfPick(dialog.fileName(), stored))
                p.path->setText(stored);
            return;
        }
        // After Button9Click has run, the stored path is computed again from Edit31. The field
        // therefore takes whatever Edit31 holds once the click has run, and nothing if Edit31 is
        // empty.
        v.PickedRelativePath = cutToStoredPath(dialog.fileName());
        Edit31->setText(dialog.fileName());
        if (!dialog.fileName().isEmpty())
            Form3->Button9Click();
        v.PickedRelativePath = cutToStoredPath(Edit31->text());
        if (!Edit31->text().isEmpty())
            p.path->setText(v.PickedRelativePath);
        return;
    }
}

void TForm5::swatchPressed(Shape* swatch)
{
    // When the colour picker yields no colour, the swatch keeps its colour.
    if (const std::optional<int> colour = services().pickColor(swatch->brushColor()))
        swatch->setBrushColor(*colour);
}
