// The page commands first, previous, next and last page, one implementation for their button,
// picture and title forms.
#include "design/report_once.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "viewer/tform27.h"

#include "player/page_families.h"

#include <optional>

namespace {

using PageCommand = TForm3::PageCommand;
using ElementForm = TForm3::ElementForm;

QString soundSection(PageCommand command, ElementForm form)
{
    const int number = int(command);
    switch (form) {
    case ElementForm::Button:
        return QStringLiteral("pagebutton%1").arg(number);
    case ElementForm::Picture:
        return QStringLiteral("pagepic%1").arg(number);
    case ElementForm::Title:
        break;
    }
    return QStringLiteral("pagelabel%1").arg(number);
}

// The page-turn reference [form10] "page": 0 every followed family turns, 1 the button, 2 the
// picture and 3 the title page set; any other value turns none.
std::optional<PageKind> referencedFamily(int reference)
{
    switch (reference) {
    case 1:
        return PageKind::Button;
    case 2:
        return PageKind::Picture;
    case 3:
        return PageKind::Title;
    default:
        return std::nullopt;
    }
}

class PageSteps {
public:
    explicit PageSteps(TForm3& form) : form_(form) {}

    void first()
    {
        for (PageKind family : kPageOrder)
            familyPage(family) = 1;
        form_.Edit2->setText(QStringLiteral("0"));
        if (const std::optional<PageKind> family = pageKindNamed(form_.Edit5->text()))
            showWalkedPage(*family);
    }

    void previous()
    {
        for (PageKind family : kPageOrder) {
            if (familyPage(family) > 1)
                --familyPage(family);
        }
        // The current item stays, so that item navigation can step back into the page.
        for (PageKind family : kPageOrder) {
            if (familyWalked(form_, family))
                showWalkedPage(family);
        }
    }

    void next()
    {
        const int reference = pageReference();
        if (reference == 0) {
            for (PageKind family : kPageOrder)
                stepForward(family, true);
        } else if (const std::optional<PageKind> family = referencedFamily(reference)) {
            stepForward(*family, false);
        }
    }

    // Runs only while row 1 of some family is shown.
    bool last()
    {
        if (!form_.SpeedButtons[11]->visible() && !form_.Images[18]->visible() && !form_.Labels[11]->visible())
            return false;
        const int reference = pageReference();
        if (reference == 0) {
            for (PageKind family : kPageOrder) {
                if (familyFollows(family))
                    moveToLast(family, true);
            }
        } else if (const std::optional<PageKind> family = referencedFamily(reference)) {
            // The referenced page set is turned whether it follows or not.
            moveToLast(*family, false);
        }
        return true;
    }

private:
    int pageReference() const
    {
        return openedIni(shared().CanvasIni).readInteger(QStringLiteral("form10"), QStringLiteral("page"), 0);
    }

    void stepForward(PageKind family, bool pictureByLastMain)
    {
        if (!familyFollows(family) || familyPage(family) >= familyPageCount(family))
            return;
        const int page = ++familyPage(family);
        form_.Edit2->setText(QStringLiteral("0"));
        showIndicator(page);
        if (family == PageKind::Picture && page == familyPageCount(family))
            hidePicturesMissingOn(page);
        if (!pictureByLastMain || form_.Edit5->text() == pageKindName(family))
            showPagePicture(page);
    }

    void moveToLast(PageKind family, bool pictureByLastMain)
    {
        form_.Edit2->setText(QStringLiteral("0"));
        const int page = familyPage(family) = familyPageCount(family);
        showIndicator(page);
        if (family == PageKind::Picture)
            hidePicturesMissingOn(page);
        if (!pictureByLastMain || form_.Edit5->text() == pageKindName(family))
            showPagePicture(page);
    }

    void showWalkedPage(PageKind family)
    {
        const int page = familyPage(family);
        showIndicator(page);
        form_.Button7Click();
        showPagePicture(page);
    }

    void showIndicator(int page) { form_.Labels[45]->setCaption(QStringLiteral("第%1页").arg(page)); }

    // The page picture keeps its picture when the page has none, or one that cannot be shown
    // (reported once in the run); the command goes on to apply the page.
    void showPagePicture(int page)
    {
        const QString stored = openedIni(shared().CanvasIni)
                                   .readString(QStringLiteral("pages"), pageKey(QStringLiteral("page"), page),
                                               QString());
        loadPictureReportingOnce(form_.Images[56], basePath(stored));
    }

    // At the last picture page the sub images without a picture there disappear; the show step
    // of a later first or previous page brings them back.
    void hidePicturesMissingOn(int page)
    {
        for (int row = 1; row <= kPageRows; ++row) {
            if (!storedFileExists(pageRowKey(PageKind::Picture, row, pagefilekeys::pic, page)))
                form_.Images[17 + row]->hide();
        }
    }

    TForm3& form_;
};

}  // namespace

void TForm3::PageCommandClick(PageCommand command, ElementForm form)
{
    // The full-screen browser turns pages through these commands without their sounds.
    if (!Form27->visible())
        playElementSound(soundSection(command, form), QStringLiteral("sound"));
    PageSteps steps(*this);
    switch (command) {
    case PageCommand::First:
        steps.first();
        break;
    case PageCommand::Previous:
        steps.previous();
        break;
    case PageCommand::Next:
        steps.next();
        break;
    case PageCommand::Last:
        if (!steps.last())
            return;
        break;
    }
    Button1Click();
}
