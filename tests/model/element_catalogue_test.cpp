/*
 * Checks the element catalogue, a table of CatalogueEntry rows returned by elementCatalogue(). The
 * rows are found by section name or component name, and catalogueFamily() returns each
 * ElementFamily's members in table order. The tests fix the table's shape: names map one to one,
 * each family has its count and is numbered from one, and the listed rows break the family pattern
 * in component, caption or size. They also check each row's popup menu, placing event, click
 * handler and sizing. Finally they check groupMembers() against the group kinds, and
 * mainWindowHiddenComponents() against the catalogue, whose lookups must miss every hidden name.
 */
#include "model/element_catalogue.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Keeps the entries' order, so a family's rows can be compared with the plain string list that
// groupMembers returns.
QStringList sectionsOf(const QList<const CatalogueEntry*>& entries)
{
    QStringList sections;
    for (const CatalogueEntry* entry : entries)
        sections.append(entry->section);
    return sections;
}

// Joins width and height into one string, so a width of 65 and a height of 25 give "65x25" and one
// expectation checks both numbers.
QString sizeText(const ElementSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width).arg(size.height);
}

// The lookups must return the address of the very row held in elementCatalogue(), so each pointer
// comparison below proves the row was found in place.
TEST(ElementCatalogue, SectionsAndComponentsMapOneToOne)
{
    QSet<QString> sections;
    QSet<QString> components;
    for (const CatalogueEntry& entry : elementCatalogue()) {
        SCOPED_TRACE(entry.section.toStdString());
        // Checking before inserting makes a second row with the same section or component fail on
        // that row.
        EXPECT_FALSE(sections.contains(entry.section));
        EXPECT_FALSE(components.contains(entry.componentName));
        sections.insert(entry.section);
        components.insert(entry.componentName);

        // Section names are stored in lower case, which NamesMatchOnlyExactly relies on when
        // upper-case spellings must miss.
        EXPECT_EQ(entry.section, entry.section.toLower());
        EXPECT_EQ(catalogueEntryForSection(entry.section), &entry);
        EXPECT_EQ(catalogueEntryForComponent(entry.componentName), &entry);
    }
}

TEST(ElementCatalogue, FamiliesHaveTheirCountsAndAreNumberedFromOne)
{
    // count is the family's size; first and last are the sections expected at the two ends of
    // catalogueFamily's list, in table order.
    struct Case {
        ElementFamily family;
        int count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {ElementFamily::MainButton, 10, "sbutton1", "sbutton10"},
        {ElementFamily::SubButton, 20, "button1", "button20"},
        {ElementFamily::MainImage, 10, "spicture1", "spicture10"},
        {ElementFamily::SubImage, 20, "picture1", "picture20"},
        {ElementFamily::MainTitle, 10, "slabel1", "slabel10"},
        {ElementFamily::SubTitle, 20, "label1", "label20"},
        {ElementFamily::DecorationImage, 5, "pic1", "pic5"},
        {ElementFamily::Frame, 5, "shape1", "shape5"},
        {ElementFamily::PageButton, 4, "pagebutton1", "pagebutton4"},
        {ElementFamily::PagePicture, 4, "pagepic1", "pagepic4"},
        {ElementFamily::PageTitle, 4, "pagelabel1", "pagelabel4"},
        {ElementFamily::PageIndicatorPicture, 1, "pageforpic", "pageforpic"},
        {ElementFamily::PageIndicatorTitle, 1, "pageforlabel", "pageforlabel"},
        {ElementFamily::TitleBar, 1, "picforcaption", "picforcaption"},
        {ElementFamily::CaptionPicture, 1, "captionpic", "captionpic"},
        {ElementFamily::SharedImage, 1, "allpic", "allpic"},
        {ElementFamily::ChangingPicture, 1, "changeforpic", "changeforpic"},
        {ElementFamily::RimPicture, 1, "rimforpic", "rimforpic"},
        {ElementFamily::TextBox, 1, "memo", "memo"},
        {ElementFamily::PictureBrowser, 1, "picshell", "picshell"},
        {ElementFamily::SpriteWindow, 1, "rimform", "rimform"},
        {ElementFamily::FunctionButton, 14, "shell", "closeforbutton"},
        {ElementFamily::FunctionPicture, 14, "shellforpic", "closeforpic"},
        {ElementFamily::FunctionTitle, 14, "shellforlabel", "closeforlabel"},
    };
    // The counts add up to 10+20+10+20+10+20+5+5+4+4+4, plus ten families of one, plus 3×14, which
    // is 164. The table must hold exactly that many rows, so no row can sit outside the listed
    // families.
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const QList<const CatalogueEntry*> members = catalogueFamily(c.family);
        // ASSERT ends this case on a wrong size, before first() and last() could be called on an
        // empty list.
        ASSERT_EQ(members.size(), c.count);
        EXPECT_EQ(members.first()->section, QString::fromUtf8(c.first));
        EXPECT_EQ(members.last()->section, QString::fromUtf8(c.last));
        // number is the one-based place in the family, even where the name has no digit. In the
        // function families "shell" is 1 and "closeforbutton" is 14.
        for (int i = 0; i < members.size(); ++i)
            EXPECT_EQ(members[i]->number, i + 1) << members[i]->section.toStdString();
        total += c.count;
    }
    // Every row belongs to one of the families above.
    EXPECT_EQ(elementCatalogue().size(), total);
}

// The three forms of one function share its number, so a caller can go from one form to another:
// "shell", "shellforpic", "shellforlabel"; "aboutforbutton", "aboutforpic", "aboutforlabel";
// "formbutton", "formpic", "formlabel".
TEST(ElementCatalogue, FunctionFormsOfOneNumberBelongTogether)
{
    const QList<const CatalogueEntry*> buttons = catalogueFamily(ElementFamily::FunctionButton);
    const QList<const CatalogueEntry*> pictures = catalogueFamily(ElementFamily::FunctionPicture);
    const QList<const CatalogueEntry*> titles = catalogueFamily(ElementFamily::FunctionTitle);
    // All three sizes are asserted first, so index i below is in range for every list.
    ASSERT_EQ(buttons.size(), 14);
    ASSERT_EQ(pictures.size(), 14);
    ASSERT_EQ(titles.size(), 14);
    for (int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]->section.toStdString());
        // The trailing "button" or "forbutton" is cut from the button's section. "aboutforbutton"
        // becomes "about", "formbutton" becomes "form", and "shell" is left whole. The picture and
        // title at the same index must then be that stem plus "forpic"/"pic" or
        // "forlabel"/"label".
        QString stem = buttons[i]->section;
        stem.remove(QRegularExpression(QStringLiteral("(for)?button$")));
        EXPECT_TRUE(pictures[i]->section == stem + QStringLiteral("forpic")
                    || pictures[i]->section == stem + QStringLiteral("pic"))
            << pictures[i]->section.toStdString();
        EXPECT_TRUE(titles[i]->section == stem + QStringLiteral("forlabel")
                    || titles[i]->section == stem + QStringLiteral("label"))
            << titles[i]->section.toStdString();
        // The button and the title of one function are placed with the same caption.
        EXPECT_EQ(buttons[i]->placementCaption, titles[i]->placementCaption);
    }
}

// The rows where the table is irregular: components out of order, captions that differ from the
// window description, sizes that differ from the family's.
TEST(ElementCatalogue, IrregularRows)
{
    // captionOrPicture is compared with placementCaption for classes that show text, and with
    // defaultPicture for the others. size is the placement size as sizeText renders it.
    struct Case {
        const char* section;
        const char* component;
        const char* captionOrPicture;
        const char* size;
    };
    const Case cases[] = {
        {"pagebutton1", "SpeedButton33", "最前一页", "65x25"},
        {"pagebutton2", "SpeedButton31", "上一页", "65x25"},
        {"pagebutton3", "SpeedButton32", "下一页", "65x25"},
        {"pagebutton4", "SpeedButton34", "最后一页", "65x25"},
        {"pagepic1", "Image43", "\\DATA\\pic\\n3.bmp", "65x26"},
        {"pagepic2", "Image41", "\\DATA\\pic\\n1.bmp", "65x26"},
        {"pagelabel1", "Label35", "最前一页", "73x17"},
        {"pagelabel4", "Label36", "最后一页", "73x17"},
        {"minimizeforbutton", "SpeedButton35", "最小化", "65x25"},
        {"closeforbutton", "SpeedButton36", "关闭", "65x25"},
        {"minimizeforpic", "Image39", "\\DATA\\pic\\minimize1.bmp", "23x23"},
        {"closeforpic", "Image40", "\\DATA\\pic\\close1.bmp", "23x23"},
        {"minimizeforlabel", "Label31", "最小化", "57x16"},
        {"closeforlabel", "Label32", "关闭", "57x16"},
        {"aboutforbutton", "SpeedButton45", "关     于", "80x40"},
        {"sysforbutton", "SpeedButton47", "系统设置", "80x40"},
        {"sysforlabel", "Label46", "系统设置", "73x17"},
        {"aboutforlabel", "Label47", "关     于", "73x17"},
        {"next1forpic", "Image51", "\\DATA\\pic\\nn1.bmp", "84x41"},
        {"pageforlabel", "Label45", "页     数", "73x17"},
        {"picforcaption", "Image38", "\\DATA\\pic\\CAPTION.bmp", "573x30"},
        {"memo", "Memo1", "文本框", "161x25"},
        {"picshell", "Panel1", "\\DATA\\pic\\picshell.jpg", "280x280"},
        {"spicture10", "Image17", "\\DATA\\pic\\s10.jpg", "58x58"},
        {"picture20", "Image37", "\\DATA\\pic\\20.jpg", "58x58"},
        {"pic5", "Image7", "\\DATA\\pic\\pic.bmp", "48x48"},
        {"shape1", "Shape2", "", "65x65"},
        {"label20", "Label30", "Label20", "54x16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const CatalogueEntry* entry = catalogueEntryForSection(QString::fromUtf8(c.section));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->componentName, QString::fromUtf8(c.component));
        // Speed buttons, labels and the memo carry a caption. Images, panels and shapes carry a
        // picture path, and "shape1" expects an empty one.
        const bool captioned = entry->componentClass == ComponentClass::SpeedButton
                               || entry->componentClass == ComponentClass::Label
                               || entry->componentClass == ComponentClass::Memo;
        EXPECT_EQ(captioned ? entry->placementCaption : entry->defaultPicture, QString::fromUtf8(c.captionOrPicture));
        EXPECT_EQ(sizeText(entry->placementSize), QString::fromUtf8(c.size));
    }

    // Only the minimize and close pictures are checked for a hover picture here. "htmforpic"
    // stands for a picture row that has none.
    EXPECT_EQ(catalogueEntryForSection(QStringLiteral("minimizeforpic"))->hoverPicture,
              QStringLiteral("\\DATA\\pic\\minimize2.bmp"));
    EXPECT_EQ(catalogueEntryForSection(QStringLiteral("closeforpic"))->hoverPicture,
              QStringLiteral("\\DATA\\pic\\close2.bmp"));
    EXPECT_TRUE(catalogueEntryForSection(QStringLiteral("htmforpic"))->hoverPicture.isEmpty());
}

// "formbutton" is the one speed button whose placement caption differs from its described caption.
TEST(ElementCatalogue, SpeedButtonsKeepTheirDescribedCaptionAndSize)
{
    const CatalogueEntry* formButton = catalogueEntryForSection(QStringLiteral("formbutton"));
    ASSERT_NE(formButton, nullptr);
    EXPECT_EQ(formButton->componentName, QStringLiteral("SpeedButton46"));
    EXPECT_EQ(formButton->placementCaption, QStringLiteral("调节窗体"));
    EXPECT_EQ(formButton->describedCaption, QStringLiteral("窗体调节"));

    // Every other speed button is placed with the caption it is described with.
    int speedButtons = 0;
    for (const CatalogueEntry& entry : elementCatalogue()) {
        // describedCaption belongs to speed buttons only. Every other class must leave it empty.
        if (entry.componentClass != ComponentClass::SpeedButton) {
            EXPECT_TRUE(entry.describedCaption.isEmpty()) << entry.section.toStdString();
            continue;
        }
        ++speedButtons;
        SCOPED_TRACE(entry.componentName.toStdString());
        if (&entry != formButton) {
            EXPECT_EQ(entry.describedCaption, entry.placementCaption);
        }
        // mid(11) drops the eleven letters of "SpeedButton", so "SpeedButton33" gives 33. Buttons
        // 31 to 36 (the page, minimize and close buttons) are described at 65x25, and every other
        // one at 80x40.
        const int number = entry.componentName.mid(11).toInt();
        const bool small = number >= 31 && number <= 36;
        EXPECT_EQ(sizeText(entry.describedSize), small ? QStringLiteral("65x25") : QStringLiteral("80x40"));
    }
    // There must be 48 speed buttons, and "SpeedButton48" must be one of them.
    EXPECT_EQ(speedButtons, 48);
    EXPECT_NE(catalogueEntryForComponent(QStringLiteral("SpeedButton48")), nullptr);
}

TEST(ElementCatalogue, PopupMenusPlacementAndClickHandlers)
{
    struct Case {
        const char* section;
        const char* popupMenu;
        PlacementEvent placedOn;
        ClickHandler clicksBy;
    };
    // An empty popupMenu means the row has no menu, as for "shape3". "rimform" names a menu owned
    // by another window.
    const Case cases[] = {
        {"sbutton1", "PopupMenu1", PlacementEvent::MouseDown, ClickHandler::ButtonElements},
        {"picture7", "PopupMenu3", PlacementEvent::MouseDown, ClickHandler::ImageElements},
        {"slabel3", "PopupMenu4", PlacementEvent::MouseDown, ClickHandler::TitleElements},
        {"pic2", "PopupMenu3", PlacementEvent::MouseUp, ClickHandler::None},
        {"shape3", "", PlacementEvent::MouseUp, ClickHandler::None},
        {"pagepic3", "PopupMenu3", PlacementEvent::MouseDownAsGroup, ClickHandler::PageNavigation},
        {"picforcaption", "PopupMenu5", PlacementEvent::MouseUp, ClickHandler::None},
        {"memo", "PopupMenu6", PlacementEvent::MouseDownWhileHidden, ClickHandler::None},
        {"picshell", "PopupMenu8", PlacementEvent::MouseUp, ClickHandler::None},
        {"rimform", "TForm29.PopupMenu1", PlacementEvent::MouseDown, ClickHandler::AlbumWindows},
        {"htm", "PopupMenu1", PlacementEvent::MouseUpInGroup, ClickHandler::PageNavigation},
        {"next2forlabel", "PopupMenu4", PlacementEvent::MouseUpInGroup, ClickHandler::PageNavigation},
        {"wallforpic", "PopupMenu3", PlacementEvent::MouseUp, ClickHandler::None},
        {"wall", "PopupMenu1", PlacementEvent::MouseUp, ClickHandler::None},
        {"closeforlabel", "PopupMenu4", PlacementEvent::MouseUp, ClickHandler::PageNavigation},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        const CatalogueEntry* entry = catalogueEntryForSection(QString::fromUtf8(c.section));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->popupMenu, QString::fromUtf8(c.popupMenu));
        EXPECT_EQ(entry->placedOn, c.placedOn);
        EXPECT_EQ(entry->clicksBy, c.clicksBy);
    }

    // Of the function elements only the start-up picture has no click, in all three forms.
    QStringList withoutClick;
    // The families are walked in button, picture, title order, which is why the expected list at
    // the end runs "wall", "wallforpic", "wallforlabel".
    for (ElementFamily family :
         {ElementFamily::FunctionButton, ElementFamily::FunctionPicture, ElementFamily::FunctionTitle}) {
        for (const CatalogueEntry* entry : catalogueFamily(family)) {
            if (entry->clicksBy != ClickHandler::PageNavigation)
                withoutClick.append(entry->section);
        }
    }
    EXPECT_EQ(withoutClick, QStringList({"wall", "wallforpic", "wallforlabel"}));

    // A sub title sizes itself to its caption, while a page title keeps a fixed size.
    EXPECT_EQ(catalogueEntryForSection(QStringLiteral("label4"))->sizing, PlacementSizing::AutoSizedToCaption);
    EXPECT_EQ(catalogueEntryForSection(QStringLiteral("pagelabel4"))->sizing, PlacementSizing::Fixed);
    // The sprite window is the one window-class row here, and it takes its picture's size.
    const CatalogueEntry* sprite = catalogueEntryForSection(QStringLiteral("rimform"));
    EXPECT_EQ(sprite->sizing, PlacementSizing::PictureSize);
    EXPECT_EQ(sprite->componentClass, ComponentClass::Window);
}

TEST(ElementCatalogue, NamesMatchOnlyExactly)
{
    // Each of these must miss: a change of case, a leading or trailing space, number 0, one past a
    // family's count, a group kind and the empty string.
    for (const char* name : {"Sbutton1", "SBUTTON1", " sbutton1", "sbutton1 ", "sbutton0", "sbutton11", "button21",
                             "pagebutton", "htmmail", "clear", ""}) {
        EXPECT_EQ(catalogueEntryForSection(QString::fromUtf8(name)), nullptr) << name;
    }
    EXPECT_EQ(catalogueEntryForComponent(QStringLiteral("speedbutton1")), nullptr);
    EXPECT_EQ(catalogueEntryForComponent(QStringLiteral("Image2")), nullptr);   // the design surface
    EXPECT_EQ(catalogueEntryForComponent(QStringLiteral("Button1")), nullptr);  // a hidden command
}

// A group kind names several sections that are handled together. groupMembers lists them in order,
// and an unknown name gives an empty list.
TEST(ElementCatalogue, GroupKindsListTheirMembersInOrder)
{
    struct Case {
        const char* kind;
        QStringList members;
    };
    const Case cases[] = {
        {"pagebutton", {"pagebutton1", "pagebutton2", "pagebutton3", "pagebutton4"}},
        {"pagepic", {"pagepic1", "pagepic2", "pagepic3", "pagepic4"}},
        {"pagelabel", {"pagelabel1", "pagelabel2", "pagelabel3", "pagelabel4"}},
        {"next", {"next1", "next2"}},
        {"nextforpic", {"next1forpic", "next2forpic"}},
        {"nextforlabel", {"next1forlabel", "next2forlabel"}},
        {"htmmail", {"htm", "mail"}},
        {"htmmailforpic", {"htmforpic", "mailforpic"}},
        {"htmmailforlabel", {"htmforlabel", "mailforlabel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QStringList members = groupMembers(QString::fromUtf8(c.kind));
        EXPECT_EQ(members, c.members);
        for (const QString& member : members) {
            const CatalogueEntry* entry = catalogueEntryForSection(member);
            ASSERT_NE(entry, nullptr) << member.toStdString();
            // Every group member is placed by one of the two group events.
            EXPECT_TRUE(entry->placedOn == PlacementEvent::MouseDownAsGroup
                        || entry->placedOn == PlacementEvent::MouseUpInGroup);
        }
    }
    // The page button family and the "pagebutton" group list the same sections in the same order.
    EXPECT_EQ(sectionsOf(catalogueFamily(ElementFamily::PageButton)), groupMembers(QStringLiteral("pagebutton")));

    // A member's own name, a wrong case, a single row and the empty string are not kinds, so each
    // gives an empty list.
    for (const char* notAGroup : {"pagebutton1", "Next", "rimform", "clear", ""})
        EXPECT_TRUE(groupMembers(QString::fromUtf8(notAGroup)).isEmpty()) << notAGroup;
}

TEST(ElementCatalogue, HiddenComponents)
{
    // The list is taken by reference, and find below returns references into it.
    const QList<HiddenComponent>& components = mainWindowHiddenComponents();
    QSet<QString> names;
    for (const HiddenComponent& component : components) {
        // Hidden component names must be unique, like element names.
        EXPECT_FALSE(names.contains(component.name)) << component.name.toStdString();
        names.insert(component.name);
        // None of them is an element.
        EXPECT_EQ(catalogueEntryForComponent(component.name), nullptr) << component.name.toStdString();
    }
    // Button1 to Button12 and Edit1 to Edit10 must all be present. Other names may be present too.
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(names.contains(QStringLiteral("Button%1").arg(n))) << n;
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(names.contains(QStringLiteral("Edit%1").arg(n))) << n;

    // On a miss, find records a failure and returns a static default-constructed component. The
    // field checks that follow then still have a valid object to read.
    auto find = [&](const char* name) -> const HiddenComponent& {
        for (const HiddenComponent& component : components) {
            if (component.name == QString::fromUtf8(name))
                return component;
        }
        ADD_FAILURE() << name;
        static const HiddenComponent none;
        return none;
    };
    // Captions that other windows read back as flags.
    EXPECT_EQ(find("Button1").caption, QStringLiteral("转变"));
    EXPECT_EQ(find("Button2").caption, QStringLiteral("转变2"));
    EXPECT_EQ(find("Button7").caption, QStringLiteral("控件隐现"));
    EXPECT_EQ(find("Button11").caption, QStringLiteral("哪一个按钮先按下"));
    EXPECT_EQ(find("Button12").caption, QStringLiteral("Button12"));

    struct TimerCase {
        const char* name;
        int interval;
        bool enabled;
    };
    // Timer4 is the only one of these expected to start enabled. The three others start disabled,
    // at intervals of 1, 500 and 10.
    for (const TimerCase& t : {TimerCase{"Timer1", 1, false}, TimerCase{"Timer3", 500, false},
                               TimerCase{"Timer4", 10, true}, TimerCase{"Timer5", 10, false}}) {
        const HiddenComponent& timer = find(t.name);
        EXPECT_EQ(timer.componentClass, HiddenComponentClass::Timer) << t.name;
        EXPECT_EQ(timer.interval, t.interval) << t.name;
        EXPECT_EQ(timer.enabled, t.enabled) << t.name;
    }
    // Only Timer2's enabled state is checked. Its interval is left open.
    EXPECT_FALSE(find("Timer2").enabled);
}

}  // namespace
