// The bulk settings dialog: its lists, the show command, the layout menu and the close. The
// commands read the dialog's controls when they run, whether the dialog is shown or not (the
// tutorial fills it hidden and calls them).
#include "dialogs/bulk_elements.h"
#include "dialogs/bulk_properties.h"
#include "links/designer_return.h"

#include "dialogs/tform24.h"
#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/int_text.h"

namespace {

QStringList counting(int last)
{
    QStringList numbers;
    for (int n = 1; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

}  // namespace

// A main kind offers up to 10 elements to show, a sub kind up to 20.
void TForm24::ComboBox1Change()
{
    const int kind = ComboBox1->itemIndex();
    if (kind >= 0)
        ComboBox2->setItems(counting(kind % 2 == 0 ? 10 : 20));
    ComboBox2->setItemIndex(0);
}

void TForm24::ComboBox3Change()
{
    Label2->setEnabled(true);
    Label3->setEnabled(true);
}

void TForm24::ComboBox6Change()
{
    for (Label* label :
         {Label7, Label8, Label10, Label19, Label9, Label18, Label11, Label13, Label15, Label17, Label14, Label16})
        label->setEnabled(true);
}

// A typed type keeps the property list of the type before; the choice of property and "反值" go
// all the same.
void TForm24::ComboBox4Change()
{
    const int type = ComboBox4->itemIndex();
    if (type >= 0)
        ComboBox5->setItems(bulkPropertyItems(type));
    ComboBox5->setText(QStringLiteral("属性选择"));
    CheckBox1->setEnabled(false);
}

// "反值" is offered for the properties that have an opposite value; its tick stays.
void TForm24::ComboBox5Change()
{
    const QList<BulkPropertyRow> rows = bulkPropertyRows(ComboBox4->itemIndex());
    if (rows.isEmpty())
        return;
    const int row = ComboBox5->itemIndex();
    CheckBox1->setEnabled(row >= 0 && row < rows.size() && hasOppositeValue(rows[row].property));
}

// Shows the first N elements of the kind and writes their "visible"; elements beyond N keep their
// state, and a shown element keeps its place, size and look until the interface file is applied
// again. A count beyond the kind's number of elements stops at its last one: there are no sections
// for elements the main window does not have.
void TForm24::Button1Click()
{
    const QList<BulkElement> members = bulkKindMembers(ComboBox1->itemIndex());
    if (members.isEmpty())
        return;
    const int count = strToInt(ComboBox2->text());
    IniFile& ini = openedIni(shared().DialogIni);
    for (int i = 0; i < count && i < members.size(); ++i) {
        ini.writeString(members[i].section, QStringLiteral("visible"), QStringLiteral("true"));
        members[i].visit([](auto* component) { component->show(); });
    }
}

// The ">>" buttons open the layout menu near the dialog's lower right corner.
void TForm24::SpeedButton1Click()
{
    PopupMenu1->popupAt(QPoint(left() + width() - 12, top() + height() - 37));
}

void TForm24::SpeedButton3Click()
{
    SpeedButton1Click();
}

void TForm24::SpeedButton4Click()
{
    SpeedButton1Click();
}

void TForm24::N1Click()
{
    GroupBox3->show();
    GroupBox4->hide();
    GroupBox2->hide();
    SpeedButton3->show();
    resize(334, 282);
}

void TForm24::N2Click()
{
    GroupBox3->hide();
    GroupBox4->show();
    GroupBox2->hide();
    GroupBox4->setLeft(GroupBox3->left());
    SpeedButton4->show();
    resize(329, 281);
}

void TForm24::N3Click()
{
    GroupBox3->hide();
    GroupBox4->hide();
    GroupBox2->show();
    GroupBox2->move(GroupBox3->left(), GroupBox3->top());
    SpeedButton1->show();
    resize(649, 186);
}

void TForm24::N5Click()
{
    GroupBox3->show();
    GroupBox4->show();
    GroupBox2->show();
    GroupBox4->move(328, 32);
    GroupBox2->move(8, 274);
    SpeedButton3->hide();
    SpeedButton4->hide();
    SpeedButton1->show();
    resize(649, 427);
}

// The close gives back all four album windows, whichever window the designer was working on.
void TForm24::FormClose()
{
    raiseDockedDesigner();
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    if (Form3->visible())
        Form7->showForm();
    Form6->showForm();
    Form14->setEnabled(true);
    Form15->setEnabled(true);
}
