// Item navigation: the previous and next item commands, one implementation for their button,
// picture and title forms. They step through the sub elements of the walked family as if the
// user clicked them in turn, turning the page where a page runs out.
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "viewer/tform27.h"

#include "player/page_families.h"

#include <optional>

namespace {

using ElementForm = TForm3::ElementForm;
using ItemCommand = TForm3::ItemCommand;
using PageCommand = TForm3::PageCommand;

QString soundSection(ItemCommand command, ElementForm form)
{
    const QString stem = QStringLiteral("next%1").arg(int(command));
    switch (form) {
    case ElementForm::Button:
        return stem;
    case ElementForm::Picture:
        return stem + QStringLiteral("forpic");
    case ElementForm::Title:
        break;
    }
    return stem + QStringLiteral("forlabel");
}

// Each family turns its pages with the page commands of its own form.
ElementForm pageFormOf(PageKind family)
{
    switch (family) {
    case PageKind::Button:
        return ElementForm::Button;
    case PageKind::Picture:
        return ElementForm::Picture;
    case PageKind::Title:
        break;
    }
    return ElementForm::Title;
}

class ItemSteps {
public:
    explicit ItemSteps(TForm3& form) : form_(form) {}

    void next(PageKind family)
    {
        const std::optional<int> k = index();
        if (!k)
            return;
        if (*k >= 0 && *k < kPageRows && shown(family, *k + 1)) {
            clickItem(family, *k + 1);
            return;
        }
        // Past the last shown item. A page command that moved a page has set the index to 0;
        // one that moved none (the last page) leaves it, and nothing more happens.
        turnPage(family, PageCommand::Next);
        if (*k < 1 || index() != 0)
            return;
        if (shown(family, 1))
            clickItem(family, 1);
        else
            turnPage(family, PageCommand::Next);
    }

    void previous(PageKind family)
    {
        std::optional<int> j = index();
        if (!j)
            return;
        if (*j == 1) {
            // From the first item the walk goes on behind the highest item the design places,
            // whatever the page shows.
            for (int row = 1; row <= kPageRows; ++row) {
                if (designed(family, row))
                    j = row + 1;
            }
            setIndex(*j);
        }
        if (*j < 2 || *j > kPageRows + 1)
            return;
        if (shown(family, *j - 1))
            clickItem(family, *j - 1);
        else
            turnPage(family, PageCommand::Previous);
    }

    // The current item, Edit2. It is empty until the first main element click or press on a
    // sub element; an index that is no number matches no step, so the command only sounds.
    std::optional<int> index() const
    {
        bool ok = false;
        const int value = form_.Edit2->text().toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }

private:
    void setIndex(int value) { form_.Edit2->setText(QString::number(value)); }

    bool shown(PageKind family, int row) const { return !subElement(form_, family, row)->isHidden(); }

    bool designed(PageKind family, int row) const
    {
        return openedIni(shared().CanvasIni).readString(rowSection(family, row), QStringLiteral("visible"), QString())
               == QLatin1String("true");
    }

    // Runs the item's own click as a procedure. A click that fails ends the command here, before
    // the index moves, so the next step tries the same item again.
    void clickItem(PageKind family, int row)
    {
        VclControl<QWidget>* item = subElement(form_, family, row);
        if (item->events.onClick)
            item->events.onClick();
        setIndex(row);
    }

    void turnPage(PageKind family, PageCommand command) { form_.PageCommandClick(command, pageFormOf(family)); }

    TForm3& form_;
};

}  // namespace

void TForm3::ItemCommandClick(ItemCommand command, ElementForm form)
{
    if (!Form27->visible())
        playElementSound(soundSection(command, form), QStringLiteral("sound"));
    // Items are stepped in a played album only.
    if (openedIni(shared().CanvasIni).readString(QStringLiteral("sys"), QStringLiteral("keep"), QString())
        != QLatin1String("true"))
        return;
    ItemSteps steps(*this);
    if (command == ItemCommand::Previous && steps.index() == 1) {
        // The button form's page command turns back first, whatever family is walked.
        PageCommandClick(PageCommand::Previous, ElementForm::Button);
    }
    for (PageKind family : kItemOrder) {
        if (!familyWalked(*this, family))
            continue;
        if (command == ItemCommand::Next)
            steps.next(family);
        else
            steps.previous(family);
    }
}
