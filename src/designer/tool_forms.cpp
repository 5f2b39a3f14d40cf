// The image and title forms of the function elements, added from the tools' popup menus (and by
// the controls menu and the tutorial) for the tool kind last under the mouse.
#include "designer/tool_adds.h"
#include "designer/tool_resets.h"

#include "forms/shared_variables.h"
#include "forms/tform6.h"

namespace {

// The sections of one form are named after the tool kind: "closeforpic", "nextforlabel"; the
// page and window-adjust elements after their own names: "pagepic1", "formlabel".
void addToolForm(const QString& kind, const QString& form, ToolReset reset)
{
    static const QStringList singles = {QStringLiteral("about"), QStringLiteral("sys"),   QStringLiteral("soft"),
                                        QStringLiteral("egis"),  QStringLiteral("shell"), QStringLiteral("minimize"),
                                        QStringLiteral("close")};
    const QString named = QStringLiteral("for") + form;
    if (singles.contains(kind)) {
        addSingleElement(kind + named, reset);
    } else if (kind == QLatin1String("next")) {
        addElementPair({QStringLiteral("next1") + named, QStringLiteral("next2") + named}, kind + named, reset);
    } else if (kind == QLatin1String("htmmail")) {
        addElementPair({QStringLiteral("mail") + named, QStringLiteral("htm") + named}, kind + named, reset);
    } else if (kind == QLatin1String("page")) {
        QStringList members;
        for (int k = 1; k <= 4; ++k)
            members.append(QStringLiteral("page%1%2").arg(form).arg(k));
        addPageGroup(members, QStringLiteral("page") + form, reset);
    } else if (kind == QLatin1String("form")) {
        addWindowAdjust(QStringLiteral("form") + form, QStringLiteral("see") + form, reset);
    }
}

}  // namespace

void TForm6::N12Click()
{
    addToolForm(shared().CurrentToolKind, QStringLiteral("pic"), resetToolPicture);
}

void TForm6::N14Click()
{
    addToolForm(shared().CurrentToolKind, QStringLiteral("label"), resetToolTitle);
}

// A page-indicator picture already there leaves even an earlier armed kind armed.
void TForm6::N108Click()
{
    if (elementShown(QStringLiteral("pageforpic")))
        return;
    addSingleElement(QStringLiteral("pageforpic"), resetToolPicture);
}
