// "删除" of the tools' popup menus: the element under the mouse goes in every form it has. The
// commands delete nothing themselves; they run the delete commands of the element families and
// of the display elements in turn, each on CurrentElement, and rename CurrentElement between
// them so that each finds its form. Each of those takes its own undo copy.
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

void deleteEveryForm(const QString& button, const QString& image, const QString& title)
{
    SharedVariables& v = shared();
    v.CurrentElement = button;
    Form3->N15Click();
    v.CurrentElement = image;
    Form3->N23Click();
    v.CurrentElement = title;
    Form3->N40Click();
}

}  // namespace

void TForm6::N147Click()
{
    SharedVariables& v = shared();
    Form3->N15Click();
    v.CurrentElement = nextForm(v.CurrentElement, &FunctionForms::button, &FunctionForms::image);
    Form3->N23Click();
    v.CurrentElement = nextForm(v.CurrentElement, &FunctionForms::image, &FunctionForms::title);
    Form3->N40Click();

    // The other members of the pairs and of the page group go with the first.
    if (v.CurrentElement == QLatin1String("htmforlabel"))
        deleteEveryForm(QStringLiteral("mail"), QStringLiteral("mailforpic"), QStringLiteral("mailforlabel"));
    if (v.CurrentElement == QLatin1String("next1forlabel"))
        deleteEveryForm(QStringLiteral("next2"), QStringLiteral("next2forpic"), QStringLiteral("next2forlabel"));
    if (v.CurrentElement == QLatin1String("pagelabel1")) {
        for (int k = 2; k <= 4; ++k) {
            const QString n = QString::number(k);
            deleteEveryForm(QStringLiteral("pagebutton") + n, QStringLiteral("pagepic") + n, QStringLiteral("pagelabel") + n);
        }
    }
    if (v.CurrentToolKind == QLatin1String("form"))
        deleteEveryForm(QStringLiteral("seebutton"), QStringLiteral("seepic"), QStringLiteral("seelabel"));
}

// The image delete serves the picture tools; the display elements with deletes of their own
// go only while they are there.
void TForm6::N146Click()
{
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
    SharedVariables& v = shared();
    if (v.CurrentElement == QLatin1String("pageforpic")) {
        Form3->N23Click();
        v.CurrentElement = QStringLiteral("pageforlabel");
    }
    Form3->N40Click();
}
