// "一般设置" of the title popup: the general settings dialog opened on the title under the
// mouse, filled from the live label. The dialog's OK writes the section, and its close gives the
// design back.
#include "elements/titles/title_elements.h"

#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/element_catalogue.h"

namespace {

// The name by which the dialog's OK finds the title, compared with case: the main titles go by
// "Slabel1" .. "Slabel10", every other title by its section name.
QString dialogTarget(const CatalogueEntry& title)
{
    if (title.family == ElementFamily::MainTitle)
        return QStringLiteral("Slabel%1").arg(title.number);
    return title.section;
}

}  // namespace

void TForm3::N32Click()
{
    // Titles have no picture layout; their colour is the background, in the layout choice's place.
    Form4->ComboBox1->hide();
    Form4->Label6->setCaption(QStringLiteral("背景色："));
    Form4->Shape1->setLeft(88);

    const QString& current = shared().CurrentElement;
    if (const CatalogueEntry* title = titleEntry(current)) {
        const Label* label = titleLabel(current);
        Form4->setCaption(dialogTarget(*title));
        Form4->Edit1->setText(QString::number(label->height()));
        Form4->Edit2->setText(QString::number(label->width()));
        Form4->Edit3->setText(QString::number(label->top()));
        Form4->Edit4->setText(QString::number(label->left()));
        Form4->Shape1->setBrushColor(label->color());
        Form4->Edit5->setText(label->caption());
    }

    Form4->showForm();
    setEnabled(false);
    Form29->setEnabled(false);
    Form6->hideForm();
    Form7->hideForm();
}
