// The window-adjustment settings: each direction's box enables its half; "确  定" stores
// [form20] from both halves, the disabled one too.
#include "albumwindows/window_adjust_settings.h"

#include "albumwindows/album_window_ini.h"

#include "design/file_copy.h"

#include "albumwindows/tform20.h"
#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/section_reader.h"
#include "model/settings_key.h"

#include "platform/core/int_text.h"

#include <initializer_list>

namespace {

void enableHalf(std::initializer_list<QWidget*> controls, bool on)
{
    for (QWidget* control : controls)
        control->setEnabled(on);
}

// The dialog offers a section it has never written with both directions on and neither keeping
// the windows centred, which is not what the adjustment itself reads for missing keys.
void fillWindowAdjustSettings()
{
    const SectionReader s(openedIni(shared().CanvasIni), QStringLiteral("form20"));
    TForm20* d = Form20;
    d->CheckBox1->setChecked(s.flag(QStringLiteral("right"), true));
    d->Edit1->setText(QString::number(s.integer(QStringLiteral("extent"), 0)));
    d->ComboBox1->setItemIndex(s.integer(QStringLiteral("appear"), 0));
    d->CheckBox2->setChecked(s.flag(QStringLiteral("move"), false));
    d->CheckBox3->setChecked(s.flag(QStringLiteral("down"), true));
    d->Edit2->setText(QString::number(s.integer(QStringLiteral("extent2"), 0)));
    d->ComboBox2->setItemIndex(s.integer(QStringLiteral("appear2"), 0));
    d->CheckBox4->setChecked(s.flag(QStringLiteral("move2"), false));
    d->CheckBox1Click();
    d->CheckBox3Click();
}

}  // namespace

void showWindowAdjustSettings()
{
    fillWindowAdjustSettings();
    Form20->showForm();
}

void TForm20::CheckBox1Click()
{
    enableHalf({Label1, Edit1, Label3, ComboBox1, CheckBox2}, CheckBox1->checked());
}

void TForm20::CheckBox3Click()
{
    enableHalf({Label2, Edit2, Label4, ComboBox2, CheckBox4}, CheckBox3->checked());
}

void TForm20::BitBtn2Click()
{
    TakeUndoCopy();
    // Each extent is taken from its field just before its key, so one that is no number ends
    // the OK there, with the dialog still open.
    SectionWriter s(settingsDialogIni(), QStringLiteral("form20"));
    s.flag(QStringLiteral("right"), CheckBox1->checked());
    s.integer(QStringLiteral("extent"), strToInt(Edit1->text()));
    s.integer(QStringLiteral("appear"), ComboBox1->itemIndex());
    s.flag(QStringLiteral("move"), CheckBox2->checked());
    s.flag(QStringLiteral("down"), CheckBox3->checked());
    s.integer(QStringLiteral("extent2"), strToInt(Edit2->text()));
    s.integer(QStringLiteral("appear2"), ComboBox2->itemIndex());
    s.flag(QStringLiteral("move2"), CheckBox4->checked());
    closeForm();
}

void TForm20::BitBtn1Click()
{
    closeForm();
}

void TForm20::FormClose()
{
    if (Form6->top() == settingsdefault::DockedDesignerTop)
        Form6->setTop(settingsdefault::StoredDockedDesignerTop);
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    Form7->showForm();
    Form6->showForm();
}
