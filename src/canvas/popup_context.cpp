// The popup context: the button, picture and title menus fit their items to CurrentElement
// each time they open. A command that does not fit is hidden, not disabled; every item with a
// rule is set on every run, so what a menu shows never depends on the element before.
#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include <QScopedValueRollback>

namespace {

bool numbered(const QString& section, const QString& stem, int count)
{
    if (!section.startsWith(stem))
        return false;
    bool ok = false;
    const QString digits = section.mid(stem.size());
    const int n = digits.toInt(&ok);
    // "sbutton01" is no section name.
    return ok && n >= 1 && n <= count && digits == QString::number(n);
}

bool isOneOf(const QString& section, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (section == QLatin1String(name))
            return true;
    }
    return false;
}

bool isPassivePicture(const QString& section)
{
    return numbered(section, QStringLiteral("pic"), 5)
           || isOneOf(section, {"captionpic", "changeforpic", "rimforpic", "allpic", "pageforpic", "wallforpic"});
}

// Showing or hiding an item is itself a change of its menu, which runs the handler again; the
// inner run would only repeat what the outer one is doing.
bool fittingMenu = false;

}  // namespace

void TForm3::PopupMenu1Change()
{
    if (fittingMenu)
        return;
    QScopedValueRollback<bool> fitting(fittingMenu, true);
    const QString& current = shared().CurrentElement;
    const bool mainButton = numbered(current, QStringLiteral("sbutton"), 10);
    N83->setItemVisible(current == QLatin1String("formbutton"));
    N85->setItemVisible(current == QLatin1String("formbutton"));
    N57->setItemVisible(current == QLatin1String("shell"));
    N1->setItemVisible(mainButton || isOneOf(current, {"htm", "mail"}));
    N43->setItemVisible(mainButton);
}

void TForm3::PopupMenu3Change()
{
    if (fittingMenu)
        return;
    QScopedValueRollback<bool> fitting(fittingMenu, true);
    const QString& current = shared().CurrentElement;
    const bool passive = isPassivePicture(current);
    N58->setItemVisible(current == QLatin1String("shellforpic"));
    N71->setItemVisible(isOneOf(current, {"pageforpic", "changeforpic"}));
    N71->setCaption(current == QLatin1String("changeforpic") ? QStringLiteral("图片转变设置")
                                                             : QStringLiteral("页数设置"));
    N68->setItemVisible(current == QLatin1String("formpic"));
    N86->setItemVisible(current == QLatin1String("formpic"));
    N24->setItemVisible(numbered(current, QStringLiteral("spicture"), 10)
                        || isOneOf(current, {"htmforpic", "mailforpic"}));
    N56->setItemVisible(!passive && !numbered(current, QStringLiteral("picture"), 20));
    N27->setItemVisible(!passive);
    N26->setItemVisible(!passive);
    // The separator goes with the sound and hand-cursor items, so that a passive picture's
    // menu shows no empty group.
    N81->setItemVisible(!passive);
    N25->setItemVisible(!passive);
    N11->setCaption(current == QLatin1String("allpic") ? QStringLiteral("自动居中") : QStringLiteral("透明"));
}

void TForm3::PopupMenu4Change()
{
    if (fittingMenu)
        return;
    QScopedValueRollback<bool> fitting(fittingMenu, true);
    const QString& current = shared().CurrentElement;
    const bool pageIndicator = current == QLatin1String("pageforlabel");
    N82->setItemVisible(current == QLatin1String("formlabel"));
    N87->setItemVisible(current == QLatin1String("formlabel"));
    N59->setItemVisible(current == QLatin1String("shellforlabel"));
    N31->setItemVisible(numbered(current, QStringLiteral("slabel"), 10)
                        || isOneOf(current, {"htmforlabel", "mailforlabel"}));
    N34->setItemVisible(!pageIndicator);
    N36->setItemVisible(!pageIndicator);
    N37->setItemVisible(!pageIndicator);
}
