/*
 * Checks that popup menus 1, 3 and 4 show only the items that fit the current element, and that
 * the picture menu renames two items. A menu is fitted by emitting aboutToShow, which the helpers
 * do without showing it; its visible named items are then compared, in menu order, with the full
 * list minus the names expected to be hidden.
 */
#include "specials_fixture.h"

namespace {

using PopupContext = CanvasSpecialsTest;

// The names of a menu's visible items, in menu order.
QStringList shownItems(PopupMenu* menu)
{
    QStringList names;
    for (MenuItem* item : menu->items()) {
        // Items without an object name are left out of the list.
        if (item->itemVisible() && !item->objectName().isEmpty())
            names << item->objectName();
    }
    return names;
}

// Opens the menu as a right click does, without showing it.
QStringList opened(PopupMenu* menu)
{
    emit menu->aboutToShow();
    return shownItems(menu);
}

// Every item of menus 1, 3 and 4, in menu order, for without() to cut down.
const QString kButtonItems = QStringLiteral("N4 N3 N83 N85 N57 N1 N14 N16 N43 N20 N18 N22 N21 N17 N19 N15");
const QString kPictureItems = QStringLiteral(
    "N7 N8 N58 N71 N68 N86 N24 N10 N42 N9 N56 N80 N27 N26 N81 N12 N28 N25 N84 N11 N13 N23");
const QString kTitleItems = QStringLiteral("N29 N30 N82 N87 N59 N31 N32 N33 N34 N35 N36 N41 N37 N38 N39 N40");

QStringList without(const QString& all, const QString& hidden)
{
    QStringList items = all.split(QLatin1Char(' '));
    // SkipEmptyParts makes an empty hidden string remove nothing.
    for (const QString& name : hidden.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        items.removeAll(name);
    return items;
}

TEST_F(PopupContext, EachMenuShowsTheCommandsThatFitTheCurrentElement)
{
    startCanvas();
    const struct {
        const char* element;
        int menu;
        const char* hidden;
    } cases[] = {
        {"sbutton4", 1, "N83 N85 N57"},
        {"formbutton", 1, "N57 N1 N43"},
        {"seebutton", 1, "N83 N85 N57 N1 N43"},
        {"shell", 1, "N83 N85 N1 N43"},
        {"htm", 1, "N83 N85 N57 N43"},
        {"button7", 1, "N83 N85 N57 N1 N43"},
        {"spicture2", 3, "N58 N71 N68 N86"},
        {"picture3", 3, "N58 N71 N68 N86 N24 N56"},
        {"allpic", 3, "N58 N71 N68 N86 N24 N56 N27 N26 N81 N25"},
        {"pic2", 3, "N58 N71 N68 N86 N24 N56 N27 N26 N81 N25"},
        {"changeforpic", 3, "N58 N68 N86 N24 N56 N27 N26 N81 N25"},
        {"pageforpic", 3, "N58 N68 N86 N24 N56 N27 N26 N81 N25"},
        {"shellforpic", 3, "N71 N68 N86 N24"},
        {"mailforpic", 3, "N58 N71 N68 N86"},
        {"formpic", 3, "N58 N71 N24"},
        {"closeforpic", 3, "N58 N71 N68 N86 N24"},
        {"slabel1", 4, "N82 N87 N59"},
        {"pageforlabel", 4, "N82 N87 N59 N31 N34 N36 N37"},
        {"formlabel", 4, "N59 N31"},
        {"shellforlabel", 4, "N82 N87 N31"},
        {"htmforlabel", 4, "N82 N87 N59"},
        {"label12", 4, "N82 N87 N59 N31"},
    };
    // Every case is run after the one that shows the most, so no state carries over.
    const char* widest[] = {"", "formbutton", "", "formpic", "formlabel"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        // Menu 1 holds the button items, 3 the picture items and 4 the title items.
        const QString all = c.menu == 1 ? kButtonItems : c.menu == 3 ? kPictureItems : kTitleItems;
        // widest is indexed by menu number, so slots 0 and 2 are never read; opening first for
        // that element brings back any item the case before hid.
        shared().CurrentElement = QLatin1String(widest[c.menu]);
        opened(Form3->PopupMenus[c.menu]);
        shared().CurrentElement = QLatin1String(c.element);
        EXPECT_EQ(opened(Form3->PopupMenus[c.menu]), without(all, QLatin1String(c.hidden)));
    }
}

TEST_F(PopupContext, PictureMenuRenamesItsPageAndTransparencyItems)
{
    startCanvas();
    const struct {
        const char* element;
        const char* pageItem;
        const char* transparencyItem;
    } cases[] = {
        {"changeforpic", "图片转变设置", "透明"},
        {"pageforpic", "页数设置", "透明"},
        {"allpic", "页数设置", "自动居中"},
        {"spicture1", "页数设置", "透明"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        shared().CurrentElement = QLatin1String(c.element);
        opened(Form3->PopupMenus[3]);
        // Only changeforpic renames N71 and only allpic renames N11; the other elements get the
        // first captions.
        EXPECT_EQ(Form3->N71->caption(), QString::fromUtf8(c.pageItem));
        EXPECT_EQ(Form3->N11->caption(), QString::fromUtf8(c.transparencyItem));
    }
}

TEST_F(PopupContext, MenusAreFittedAsTheWindowIsMadeAndWhenAnItemIsShown)
{
    startCanvas();
    // Made with no current element: only the commands for every element are shown.
    EXPECT_EQ(shownItems(Form3->PopupMenus[1]), without(kButtonItems, QStringLiteral("N83 N85 N57 N1 N43")));
    EXPECT_EQ(shownItems(Form3->PopupMenus[4]), without(kTitleItems, QStringLiteral("N82 N87 N59 N31")));

    // Showing an item is a change of the menu, which fits it at once to the current element.
    shared().CurrentElement = QStringLiteral("formbutton");
    // N1 is hidden for formbutton, so the fitting hides it again at once, while N83, which
    // formbutton does not hide, is shown.
    Form3->N1->setItemVisible(true);
    EXPECT_FALSE(Form3->N1->itemVisible());
    EXPECT_TRUE(Form3->N83->itemVisible());
}

}  // namespace
