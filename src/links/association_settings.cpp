// The association settings [form10]: which other sub families follow a main element, and which
// page set the page buttons follow.
#include "links/association_settings.h"

#include "design/file_copy.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "links/designer_return.h"
#include "links/tform10.h"

namespace {

// The one section name used by both the opening and OK, so they read and write the same keys.
const QString kForm10 = QStringLiteral("form10");

QString checkboxKey(int k)
{
    // Key k names a box: k = 3 gives "checkbox3", for boxes 1 to 6.
    return QStringLiteral("checkbox%1").arg(k);
}

}  // namespace

void openAssociationSettings()
{
    // Reads the store that CanvasIni already holds; the dialog's activation reopens it only
    // afterwards. Missing keys give unchecked boxes and item 0.
    const IniFile& ini = openedIni(shared().CanvasIni);
    for (int k = 1; k <= 6; ++k)
        Form10->CheckBoxes[k]->setChecked(ini.readBool(kForm10, checkboxKey(k), false));
    Form10->ComboBox1->setItemIndex(ini.readInteger(kForm10, QStringLiteral("page"), 0));
    // The dialog's close enables these four windows again.
    for (Form* window : {static_cast<Form*>(Form3), static_cast<Form*>(Form14), static_cast<Form*>(Form15),
                         static_cast<Form*>(Form29)})
        window->setEnabled(false);
    Form6->hide();
    Form7->hide();
    Form10->showForm();
    Form10->activateForm();
}

void TForm10::FormActivate()
{
    // Replaces the held store with sys.dat of the program folder now shown in Edit4, which is the
    // file that OK writes.
    shared().CanvasIni = std::make_unique<IniFile>(Form1->Edit4->text() + QStringLiteral("\\sys.dat"));
}

void TForm10::BitBtn2Click()
{
    // The undo copy is taken before any key is written.
    TakeUndoCopy();
    IniFile& ini = openedIni(shared().CanvasIni);
    for (int k = 1; k <= 6; ++k)
        ini.writeBool(kForm10, checkboxKey(k), CheckBoxes[k]->checked());
    ini.writeInteger(kForm10, QStringLiteral("page"), ComboBox1->itemIndex());
    closeForm();
}

void TForm10::FormClose()
{
    // The designer is moved before it is shown again below.
    raiseDockedDesigner();
    Form3->setEnabled(true);
    // The palette comes back only while the main window is visible.
    if (Form3->visible())
        Form7->showForm();
    Form6->showForm();
    for (Form* window : {static_cast<Form*>(Form14), static_cast<Form*>(Form15), static_cast<Form*>(Form29)})
        window->setEnabled(true);
}
