// "一般设置" of the button popup: fills the general settings dialog with what the current button
// shows and opens it in the main window's dialog manner. The dialog's OK takes the undo copy and
// writes; this command writes nothing.
#include "elements/buttons/button_elements.h"

#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "loader/glyph_layout.h"

#include "model/element_catalogue.h"

namespace {

// The name under which the dialog's OK recognises the button: the numbered families
// capitalised ("Sbutton3", "Button12", "PageButton4"), the function buttons by their section.
QString dialogName(const CatalogueEntry& entry)
{
    switch (entry.family) {
    case ElementFamily::MainButton:
        return QStringLiteral("Sbutton%1").arg(entry.number);
    case ElementFamily::SubButton:
        return QStringLiteral("Button%1").arg(entry.number);
    case ElementFamily::PageButton:
        return QStringLiteral("PageButton%1").arg(entry.number);
    default:
        return entry.section;
    }
}

}  // namespace

void TForm3::N14Click()
{
    // The tutorial runs this as a procedure and fills the dialog itself afterwards, so the
    // dialog is shown without being waited for.
    if (const buttonelements::Element element = buttonelements::current()) {
        const SpeedButton* button = element.button;
        Form4->setCaption(dialogName(*element.entry));
        Form4->ComboBox1->setItemIndex(layoutIndex(button->layout()));
        Form4->Edit1->setText(QString::number(button->height()));
        Form4->Edit2->setText(QString::number(button->width()));
        Form4->Edit3->setText(QString::number(button->top()));
        Form4->Edit4->setText(QString::number(button->left()));
        Form4->Shape1->setBrushColor(button->font().color);
        Form4->Edit5->setText(button->caption());
    }
    Form4->showForm();
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hide();
    Form7->hide();
}
