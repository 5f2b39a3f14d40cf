// "删除" of the tools' popup menus: the element under the mouse goes in every form it has. The
// commands delete nothing themselves; they run the delete commands of the element families and
// of the display elements in turn, each on CurrentElement, and rename CurrentElement between
// them so that each finds its form. Each command takes one undo copy, before its first change.
#include "design/default_pictures.h"
#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"

namespace {

// The button, image and title forms of the function elements, by the names the hovers set.
struct FunctionForms {
    const char* button;
    const char* image;
    const char* title;
};

constexpr FunctionForms functionForms[] = {
    {"closeforbutton", "closeforpic", "closeforlabel"},
    {"minimizeforbutton", "minimizeforpic", "minimizeforlabel"},
    {"shell", "shellforpic", "shellforlabel"},
    {"egis", "egisforpic", "egisforlabel"},
    {"soft", "softforpic", "softforlabel"},
    {"sysforbutton", "sysforpic", "sysforlabel"},
    {"aboutforbutton", "aboutforpic", "aboutforlabel"},
    {"formbutton", "formpic", "formlabel"},
    {"pagebutton1", "pagepic1", "pagelabel1"},
    {"next1", "next1forpic", "next1forlabel"},
    {"htm", "htmforpic", "htmforlabel"},
};

// The next form's name of a row whose form from names the element; the name itself otherwise.
QString nextForm(const QString& element, const char* FunctionForms::*from, const char* FunctionForms::*to)
{
    for (const FunctionForms& forms : functionForms) {
        if (element == QLatin1String(forms.*from))
            return QLatin1String(forms.*to);
    }
    return element;
}

struct ElementForms {
    QString button;
    QString image;
    QString title;
};

// The forms "删除" takes, in order: the element's own, then the other members of a pair or of
// the page group, and the adjust-2 element with the window adjustment.
QList<ElementForms> formsToDelete(const QString& element, const QString& toolKind)
{
    const QString image = nextForm(element, &FunctionForms::button, &FunctionForms::image);
    const QString title = nextForm(image, &FunctionForms::image, &FunctionForms::title);
    QList<ElementForms> forms = {{element, image, title}};
    if (title == QLatin1String("htmforlabel"))
        forms.append({QStringLiteral("mail"), QStringLiteral("mailforpic"), QStringLiteral("mailforlabel")});
    if (title == QLatin1String("next1forlabel"))
        forms.append({QStringLiteral("next2"), QStringLiteral("next2forpic"), QStringLiteral("next2forlabel")});
    if (title == QLatin1String("pagelabel1")) {
        for (int k = 2; k <= 4; ++k) {
            const QString n = QString::number(k);
            forms.append(
                {QStringLiteral("pagebutton") + n, QStringLiteral("pagepic") + n, QStringLiteral("pagelabel") + n});
        }
    }
    if (toolKind == QLatin1String("form"))
        forms.append({QStringLiteral("seebutton"), QStringLiteral("seepic"), QStringLiteral("seelabel")});
    return forms;
}

}  // namespace

// The whole element goes as one change: every default picture is loaded before the first form
// is deleted, and one undo copy, taken before that, brings every form back.
void TForm6::N147Click()
{
    SharedVariables& v = shared();
    const QList<ElementForms> forms = formsToDelete(v.CurrentElement, v.CurrentToolKind);
    QStringList images;
    for (const ElementForms& element : forms)
        images.append(element.image);
    checkDefaultPictures(images);

    const UndoCopyScope oneUndoCopy;
    for (const ElementForms& element : forms) {
        v.CurrentElement = element.button;
        Form3->N15Click();
        v.CurrentElement = element.image;
        Form3->N23Click();
        v.CurrentElement = element.title;
        Form3->N40Click();
    }
}

// The image delete serves the picture tools; the display elements with deletes of their own
// go only while they are there. One undo copy brings back what went.
void TForm6::N146Click()
{
    const UndoCopyScope oneUndoCopy;
    const SharedVariables& v = shared();
    if (Form3->visible()) {
        Form3->N23Click();
        if (Form3->Memo1->visible() && v.CurrentElement == QLatin1String("memo"))
            Form3->N70Click();
        if (Form3->Images[38]->visible() && v.CurrentElement == QLatin1String("picforcaption"))
            Form3->N53Click();
        if (Form3->Panel1->visible() && v.CurrentElement == QLatin1String("picshell"))
            Form3->N79Click();
        if (Form29->visible() && v.CurrentElement == QLatin1String("rimform"))
            Form29->N6Click();
    }
    if (Form15->visible())
        Form15->N15Click();
    if (Form14->visible()) {
        Form14->N15Click();
        Form14->N40Click();
    }
}

void TForm6::N148Click()
{
    const UndoCopyScope oneUndoCopy;
    SharedVariables& v = shared();
    if (v.CurrentElement == QLatin1String("pageforpic")) {
        Form3->N23Click();
        v.CurrentElement = QStringLiteral("pageforlabel");
    }
    Form3->N40Click();
}
