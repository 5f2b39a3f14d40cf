// The general settings dialog's OK and close. The OK action finds its target by the caption the
// opener wrote; the title bar ("标题栏设置：") is the target handled here, and a caption that
// names no target takes the undo copy and closes the dialog.
#include "designer/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/image_section.h"

#include "platform/core/int_text.h"
#include "platform/core/rounding.h"

namespace {

const QString kTitleBarTarget = QStringLiteral("标题栏设置：");

// Each field becomes a number just before the write that needs it, so a field that is no number
// ends the action there with the keys before it written and nothing applied.
void applyTitleBar()
{
    IniFile& ini = openedIni(shared().DialogIni);
    const QString section = QStringLiteral("picforcaption");
    ini.writeInteger(section, imagekeys::height, strToInt(Form4->Edit1->text()));
    ini.writeInteger(section, imagekeys::width, strToInt(Form4->Edit2->text()));
    ini.writeInteger(section, imagekeys::top, strToInt(Form4->Edit3->text()));
    ini.writeInteger(section, imagekeys::left, strToInt(Form4->Edit4->text()));
    ini.writeBool(section, imagekeys::autosize, false);
    ini.writeString(section, imagekeys::align, QStringLiteral("alnone"));

    // The bar leaves its place at the top edge and takes the entered bounds.
    Image* bar = Form3->Images[38];
    bar->setAlign(Align::None);
    bar->setAutoSize(false);
    bar->setTop(strToInt(Form4->Edit3->text()));
    bar->setLeft(strToInt(Form4->Edit4->text()));
    bar->setWidth(strToInt(Form4->Edit2->text()));
    bar->setHeight(strToInt(Form4->Edit1->text()));
    Form3->N48->setChecked(false);
}

}  // namespace

void TForm4::BitBtn1Click()
{
    TakeUndoCopy();
    if (caption() == kTitleBarTarget)
        applyTitleBar();
    closeForm();
}

void TForm4::FormClose()
{
    const QString designed = Form6->Label1->caption();
    if (designed == QLatin1String("5"))
        Form14->setEnabled(true);
    if (designed == QLatin1String("4"))
        Form15->setEnabled(true);
    // A designer pulled down from the screen's top edge is tucked up again.
    if (Form6->top() == -5)
        Form6->setTop(-63);
    if (designed == QLatin1String("2")) {
        Form3->setEnabled(true);
        Form29->setEnabled(true);
        Form7->showForm();
    }
    TabSheet2->setTabVisible(true);
    ComboBox1->show();
    Label6->setCaption(QStringLiteral("方式："));
    Shape1->setLeft(168);
    Form6->showForm();
    const SharedVariables& v = shared();
    moveTo(roundHalfEven(v.ScreenWidth / 2.0 - width() / 2.0), roundHalfEven(v.ScreenHeight / 2.0 - height() / 2.0));
}
