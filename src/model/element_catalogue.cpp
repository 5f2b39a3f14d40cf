/*
 * Builds, once, the table of every main-window element and answers lookups into it. buildCatalogue
 * expands several constexpr tables (numbered families, page members, single elements and function
 * elements) through makeEntry. makeEntry copies a family's shared traits from familyTraits, and
 * the loops then fill each member's section, component, captions, pictures and hints. A last pass
 * gives each speed button the caption and size that the window description assigns it.
 * elementCatalogue keeps the result in a function-local static, and catalogueIndex keeps hash maps
 * of pointers into that same list, so those pointers stay valid for the life of the program.
 */
#include "model/element_catalogue.h"

#include <QHash>

#include <iterator>

namespace {

using enum ElementFamily;
using enum PlacementEvent;

// What every member of a family shares: its component class, popup menu, placement and the
// subsystem that carries out its clicks.
struct FamilyTraits {
    ElementFamily family;
    ComponentClass componentClass;
    const char* popupMenu;
    // The placement size unless a row overrides it. SpriteWindow leaves it at 0 x 0 because its
    // sizing is PictureSize.
    ElementSize size;
    PlacementSizing sizing;
    // A family default. buildCatalogue replaces it for every function element with that row's own
    // event.
    PlacementEvent placedOn;
    // A family default. Function rows that are not clickable replace it with None.
    ClickHandler clicksBy;
};

// clang-format off
constexpr FamilyTraits familyTraits[] = {
    {MainButton, ComponentClass::SpeedButton, "PopupMenu1", {80, 40}, PlacementSizing::Fixed, MouseDown, ClickHandler::ButtonElements},
    {SubButton, ComponentClass::SpeedButton, "PopupMenu1", {80, 40}, PlacementSizing::Fixed, MouseDown, ClickHandler::ButtonElements},
    {MainImage, ComponentClass::Image, "PopupMenu3", {58, 58}, PlacementSizing::Fixed, MouseDown, ClickHandler::ImageElements},
    {SubImage, ComponentClass::Image, "PopupMenu3", {58, 58}, PlacementSizing::Fixed, MouseDown, ClickHandler::ImageElements},
    {MainTitle, ComponentClass::Label, "PopupMenu4", {54, 16}, PlacementSizing::AutoSizedToCaption, MouseDown, ClickHandler::TitleElements},
    {SubTitle, ComponentClass::Label, "PopupMenu4", {54, 16}, PlacementSizing::AutoSizedToCaption, MouseDown, ClickHandler::TitleElements},
    {DecorationImage, ComponentClass::Image, "PopupMenu3", {48, 48}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {Frame, ComponentClass::Shape, "", {65, 65}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {PageButton, ComponentClass::SpeedButton, "PopupMenu1", {65, 25}, PlacementSizing::Fixed, MouseDownAsGroup, ClickHandler::PageNavigation},
    {PagePicture, ComponentClass::Image, "PopupMenu3", {65, 26}, PlacementSizing::Fixed, MouseDownAsGroup, ClickHandler::PageNavigation},
    {PageTitle, ComponentClass::Label, "PopupMenu4", {73, 17}, PlacementSizing::Fixed, MouseDownAsGroup, ClickHandler::PageNavigation},
    {PageIndicatorPicture, ComponentClass::Image, "PopupMenu3", {84, 41}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {PageIndicatorTitle, ComponentClass::Label, "PopupMenu4", {73, 17}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {TitleBar, ComponentClass::Image, "PopupMenu5", {573, 30}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {CaptionPicture, ComponentClass::Image, "PopupMenu3", {84, 41}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {SharedImage, ComponentClass::Image, "PopupMenu3", {84, 41}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {ChangingPicture, ComponentClass::Image, "PopupMenu3", {84, 41}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {RimPicture, ComponentClass::Image, "PopupMenu3", {84, 41}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    // The play-mode menu of the text box (PopupMenu7) has no items; the catalogue names the design one.
    {TextBox, ComponentClass::Memo, "PopupMenu6", {161, 25}, PlacementSizing::Fixed, MouseDownWhileHidden, ClickHandler::None},
    // The browser's popup commands and loader belong to page navigation, but it has no click.
    {PictureBrowser, ComponentClass::Panel, "PopupMenu8", {280, 280}, PlacementSizing::Fixed, MouseUp, ClickHandler::None},
    {SpriteWindow, ComponentClass::Window, "TForm29.PopupMenu1", {}, PlacementSizing::PictureSize, MouseDown, ClickHandler::AlbumWindows},
    {FunctionButton, ComponentClass::SpeedButton, "PopupMenu1", {80, 40}, PlacementSizing::Fixed, MouseUp, ClickHandler::PageNavigation},
    {FunctionPicture, ComponentClass::Image, "PopupMenu3", {84, 41}, PlacementSizing::Fixed, MouseUp, ClickHandler::PageNavigation},
    {FunctionTitle, ComponentClass::Label, "PopupMenu4", {73, 17}, PlacementSizing::Fixed, MouseUp, ClickHandler::PageNavigation},
};
// clang-format on

const FamilyTraits& traitsOf(ElementFamily family)
{
    // Each ElementFamily value has exactly one row, so the loop returns. A family added to the
    // enum needs a row here, or the lookup falls through to Q_UNREACHABLE.
    for (const FamilyTraits& traits : familyTraits) {
        if (traits.family == family)
            return traits;
    }
    Q_UNREACHABLE();
}

// Fills identity and the shared traits only. Captions, pictures and hints stay empty for the
// caller, and the caller may still override the size, placement event and click handler taken from
// the traits.
CatalogueEntry makeEntry(ElementFamily family, int number, const QString& section, const QString& component)
{
    const FamilyTraits& traits = traitsOf(family);
    CatalogueEntry entry;
    entry.section = section;
    entry.family = family;
    entry.componentClass = traits.componentClass;
    entry.componentName = component;
    entry.number = number;
    entry.popupMenu = QString::fromUtf8(traits.popupMenu);
    entry.placementSize = traits.size;
    entry.sizing = traits.sizing;
    entry.placedOn = traits.placedOn;
    entry.clicksBy = traits.clicksBy;
    return entry;
}

// Example: numbered("sbutton", 3) gives "sbutton3". The number is not padded, so 10 gives
// "sbutton10".
QString numbered(const char* prefix, int number)
{
    return QString::fromUtf8(prefix) + QString::number(number);
}

// The numbered families: section n belongs to component firstComponent + n - 1.
struct NumberedFamily {
    ElementFamily family;
    // Members run from 1 to count. Families that share a component prefix use ranges that do not
    // overlap: SpeedButton 1 to 10 and 11 to 30, Image 8 to 17 and 18 to 37, Label 1 to 10 and 11
    // to 30.
    int count;
    const char* sectionPrefix;
    const char* componentPrefix;
    int firstComponent;
    const char* captionPrefix;  // buttons and titles
    const char* picturePrefix;  // images: picturePrefix + n + pictureSuffix
    const char* pictureSuffix;
    const char* hintPrefix;  // hintPrefix + n
};

// Example: MainImage member 3 is section "spicture3" on component "Image10" (8 + 3 - 1), with
// default picture "\DATA\pic\s3.jpg" and its hint prefix followed by 3.
constexpr NumberedFamily numberedFamilies[] = {
    {MainButton, 10, "sbutton", "SpeedButton", 1, "Sbutton", nullptr, nullptr, "主按钮"},
    {SubButton, 20, "button", "SpeedButton", 11, "Button", nullptr, nullptr, "副按钮"},
    {MainImage, 10, "spicture", "Image", 8, nullptr, "\\DATA\\pic\\s", ".jpg", "主图像"},
    {SubImage, 20, "picture", "Image", 18, nullptr, "\\DATA\\pic\\", ".jpg", "副图像"},
    {MainTitle, 10, "slabel", "Label", 1, "Slabel", nullptr, nullptr, "主标题"},
    {SubTitle, 20, "label", "Label", 11, "Label", nullptr, nullptr, "副标题"},
};

// Members numbered first, previous, next, last; their components are not in that order. The
// picture's hint is the member's caption.
struct PageMember {
    const char* speedButton;
    const char* image;
    const char* label;
    const char* caption;
    const char* picture;
};

// Rows are indexed by member number minus one. Row 2 (SpeedButton31, Image41, Label33) therefore
// becomes "pagebutton2", "pagepic2" and "pagelabel2".
constexpr PageMember pageMembers[] = {
    {"SpeedButton33", "Image43", "Label35", "最前一页", "\\DATA\\pic\\n3.bmp"},
    {"SpeedButton31", "Image41", "Label33", "上一页", "\\DATA\\pic\\n1.bmp"},
    {"SpeedButton32", "Image42", "Label34", "下一页", "\\DATA\\pic\\n2.bmp"},
    {"SpeedButton34", "Image44", "Label36", "最后一页", "\\DATA\\pic\\n4.bmp"},
};

// The elements that exist once. Captions are for labels and the text box, pictures for the rest.
struct SingleElement {
    ElementFamily family;
    const char* section;
    const char* component;
    const char* caption;
    const char* picture;
    const char* hint;
};

// Each row becomes one entry numbered 1. A null column leaves the matching field empty through
// text().
constexpr SingleElement singleElements[] = {
    {PageIndicatorPicture, "pageforpic", "Image56", nullptr, "\\DATA\\pic\\pageforpic.jpg", "页数"},
    {PageIndicatorTitle, "pageforlabel", "Label45", "页     数", nullptr, nullptr},
    {TitleBar, "picforcaption", "Image38", nullptr, "\\DATA\\pic\\CAPTION.bmp", "标题"},
    {CaptionPicture, "captionpic", "Image53", nullptr, "\\DATA\\pic\\captionpic.jpg", "标题图像"},
    {SharedImage, "allpic", "Image54", nullptr, "\\DATA\\pic\\allpic.jpg", "共享图像"},
    {ChangingPicture, "changeforpic", "Image58", nullptr, "\\DATA\\pic\\change.jpg", "变化图像"},
    {RimPicture, "rimforpic", "Image59", nullptr, "\\DATA\\pic\\rim.jpg", "框架图像"},
    {TextBox, "memo", "Memo1", "文本框", nullptr, "文本框"},
    // The browser's hint is on its design face, Image63, not on the panel.
    {PictureBrowser, "picshell", "Panel1", nullptr, "\\DATA\\pic\\picshell.jpg", nullptr},
    // The sprite window's picture is the design's own, [move] "pic0".
    {SpriteWindow, "rimform", "TForm29", nullptr, nullptr, nullptr},
};

struct FunctionElement {
    const char* button;
    const char* speedButton;
    const char* caption;  // of the button and the title form alike
    const char* picture;
    const char* image;
    const char* defaultPicture;
    const char* hoverPicture;
    const char* title;
    const char* label;
    // Replaces the family's MouseUp placement for all three forms of the function.
    PlacementEvent placedOn;
    // False strips the click handler from all three forms. Only the "wall" row has it false.
    bool clickable;
    bool compact;  // minimise and close are smaller than the other function elements in every form
    const char* pictureHint;
    const char* formHint;  // of the button and the title form alike, where the description gives one
};

// Row order sets the function number: "shell" is 1 and "closeforbutton" is 14.
constexpr FunctionElement functionElements[] = {
    {"shell", "SpeedButton37", "介面转换", "shellforpic", "Image45", "\\DATA\\pic\\shell.jpg", nullptr, "shellforlabel",
     "Label37", MouseUp, true, false, "介面转换按钮", "介面转换按钮"},
    {"htm", "SpeedButton38", "我的主页", "htmforpic", "Image46", "\\DATA\\pic\\htm.jpg", nullptr, "htmforlabel",
     "Label38", MouseUpInGroup, true, false, "我的主页按钮", nullptr},
    {"mail", "SpeedButton39", "给我写信", "mailforpic", "Image47", "\\DATA\\pic\\mail.jpg", nullptr, "mailforlabel",
     "Label39", MouseUpInGroup, true, false, "给我写信按钮", nullptr},
    {"egis", "SpeedButton40", "屏幕保护", "egisforpic", "Image48", "\\DATA\\pic\\egis.jpg", nullptr, "egisforlabel",
     "Label40", MouseUp, true, false, "屏幕保护按钮", nullptr},
    {"wall", "SpeedButton41", "启动图像", "wallforpic", "Image49", "\\DATA\\pic\\wall.jpg", nullptr, "wallforlabel",
     "Label41", MouseUp, false, false, "启动图像", nullptr},
    {"soft", "SpeedButton42", "运行附件", "softforpic", "Image50", "\\DATA\\pic\\soft.jpg", nullptr, "softforlabel",
     "Label42", MouseUp, true, false, "附件按钮", nullptr},
    {"next1", "SpeedButton43", "上一个", "next1forpic", "Image51", "\\DATA\\pic\\nn1.bmp", nullptr, "next1forlabel",
     "Label43", MouseUpInGroup, true, false, "上一个", nullptr},
    {"next2", "SpeedButton44", "下一个", "next2forpic", "Image52", "\\DATA\\pic\\nn2.bmp", nullptr, "next2forlabel",
     "Label44", MouseUpInGroup, true, false, "下一个", nullptr},
    {"aboutforbutton", "SpeedButton45", "关     于", "aboutforpic", "Image55", "\\DATA\\pic\\about.jpg", nullptr,
     "aboutforlabel", "Label47", MouseUp, true, false, "关于按钮", nullptr},
    {"sysforbutton", "SpeedButton47", "系统设置", "sysforpic", "Image57", "\\DATA\\pic\\sys.jpg", nullptr,
     "sysforlabel", "Label46", MouseUp, true, false, "系统设置按钮", nullptr},
    {"formbutton", "SpeedButton46", "调节窗体", "formpic", "Image60", "\\DATA\\pic\\formpic.jpg", nullptr, "formlabel",
     "Label48", MouseUp, true, false, "窗体调节按钮", "窗体调节按钮"},
    {"seebutton", "SpeedButton48", "窗体调节2", "seepic", "Image61", "\\DATA\\pic\\seepic.jpg", nullptr, "seelabel",
     "Label49", MouseUp, true, false, "窗体调节按钮2", "窗体调节按钮2"},
    {"minimizeforbutton", "SpeedButton35", "最小化", "minimizeforpic", "Image39", "\\DATA\\pic\\minimize1.bmp",
     "\\DATA\\pic\\minimize2.bmp", "minimizeforlabel", "Label31", MouseUp, true, true, "最小化按钮", nullptr},
    {"closeforbutton", "SpeedButton36", "关闭", "closeforpic", "Image40", "\\DATA\\pic\\close1.bmp",
     "\\DATA\\pic\\close2.bmp", "closeforlabel", "Label32", MouseUp, true, true, "关闭按钮", nullptr},
};

// Null columns give an empty QString, so optional fields of an entry stay empty.
QString text(const char* literal)
{
    return literal ? QString::fromUtf8(literal) : QString();
}

// The window description's captions of SpeedButton31 to SpeedButton48; the first thirty carry the
// captions they are placed with.
constexpr const char* describedCaptionsFrom31[] = {
    "上一页",   "下一页",   "最前一页", "最后一页", "最小化", "关闭",      "介面转换", "我的主页", "给我写信",
    "屏幕保护", "启动图像", "运行附件", "上一个",   "下一个", "关     于", "窗体调节", "系统设置", "窗体调节2",
};

// Expects componentName to be "SpeedButton" followed by a number from 1 to 48, since numbers from
// 31 up index describedCaptionsFrom31 directly. It must run after placementCaption is set, because
// buttons 1 to 30 copy it.
void describeSpeedButton(CatalogueEntry& entry)
{
    // mid() strips the prefix, so "SpeedButton37" gives 37.
    const int number = entry.componentName.mid(QStringLiteral("SpeedButton").size()).toInt();
    if (number <= 30) {
        entry.describedCaption = entry.placementCaption;
    } else {
        // Example: SpeedButton46 ("formbutton") gives index 15, whose caption differs from its
        // placement caption. SpeedButton48 gives index 17, the last one.
        entry.describedCaption = QString::fromUtf8(describedCaptionsFrom31[number - 31]);
    }
    // SpeedButton31 to 36 are the four page buttons plus minimise and close, which the description
    // sizes 65 x 25. Every other speed button gets 80 x 40.
    entry.describedSize = (number >= 31 && number <= 36) ? ElementSize{65, 25} : ElementSize{80, 40};
}

// Appends families in a fixed order: numbered families, decoration images, frames, the three page
// families, single elements, then function elements as button, picture and title for each
// function. Within each family the members go in rising number, which catalogueFamily relies on.
QList<CatalogueEntry> buildCatalogue()
{
    QList<CatalogueEntry> table;

    for (const NumberedFamily& f : numberedFamilies) {
        for (int n = 1; n <= f.count; ++n) {
            // Example: SubButton member 20 is section "button20" on component "SpeedButton30" (11
            // + 20 - 1), with caption "Button20".
            CatalogueEntry entry = makeEntry(f.family, n, numbered(f.sectionPrefix, n),
                                             numbered(f.componentPrefix, f.firstComponent + n - 1));
            if (f.captionPrefix)
                entry.placementCaption = numbered(f.captionPrefix, n);
            if (f.picturePrefix)
                entry.defaultPicture = numbered(f.picturePrefix, n) + QString::fromUtf8(f.pictureSuffix);
            entry.hint = numbered(f.hintPrefix, n);
            table.append(entry);
        }
    }

    for (int n = 1; n <= 5; ++n) {
        // pic1 to pic5 map to Image3 to Image7, and all five share one default picture.
        CatalogueEntry entry = makeEntry(DecorationImage, n, numbered("pic", n), numbered("Image", n + 2));
        entry.defaultPicture = QStringLiteral("\\DATA\\pic\\pic.bmp");
        entry.hint = numbered("装饰图像", n);
        table.append(entry);
    }
    for (int n = 1; n <= 5; ++n) {
        // shape1 to shape5 map to Shape2 to Shape6. Frames get no caption or picture, only a hint.
        CatalogueEntry entry = makeEntry(Frame, n, numbered("shape", n), numbered("Shape", n + 1));
        entry.hint = numbered("装饰框架", n);
        table.append(entry);
    }

    // Three separate passes over pageMembers keep each page family contiguous in the table, unlike
    // the interleaved function elements.
    for (int n = 1; n <= 4; ++n) {
        const PageMember& m = pageMembers[n - 1];
        CatalogueEntry button = makeEntry(PageButton, n, numbered("pagebutton", n), text(m.speedButton));
        button.placementCaption = text(m.caption);
        table.append(button);
    }
    for (int n = 1; n <= 4; ++n) {
        const PageMember& m = pageMembers[n - 1];
        CatalogueEntry picture = makeEntry(PagePicture, n, numbered("pagepic", n), text(m.image));
        picture.defaultPicture = text(m.picture);
        picture.hint = text(m.caption);
        table.append(picture);
    }
    for (int n = 1; n <= 4; ++n) {
        const PageMember& m = pageMembers[n - 1];
        CatalogueEntry title = makeEntry(PageTitle, n, numbered("pagelabel", n), text(m.label));
        title.placementCaption = text(m.caption);
        table.append(title);
    }

    for (const SingleElement& s : singleElements) {
        CatalogueEntry entry = makeEntry(s.family, 1, text(s.section), text(s.component));
        entry.placementCaption = text(s.caption);
        entry.defaultPicture = text(s.picture);
        entry.hint = text(s.hint);
        table.append(entry);
    }

    // n counts from 1, so all three forms share the function's 1-based number. For example, n = 13
    // is "minimizeforbutton".
    for (int n = 1; n <= int(std::size(functionElements)); ++n) {
        const FunctionElement& f = functionElements[n - 1];
        CatalogueEntry button = makeEntry(FunctionButton, n, text(f.button), text(f.speedButton));
        CatalogueEntry picture = makeEntry(FunctionPicture, n, text(f.picture), text(f.image));
        CatalogueEntry title = makeEntry(FunctionTitle, n, text(f.title), text(f.label));
        button.placementCaption = text(f.caption);
        title.placementCaption = text(f.caption);
        picture.defaultPicture = text(f.defaultPicture);
        // Only the minimise and close rows give a hover picture. Elsewhere text() leaves it empty.
        picture.hoverPicture = text(f.hoverPicture);
        picture.hint = text(f.pictureHint);
        // The button and title share formHint, which only "shell", "formbutton" and "seebutton"
        // give. The other functions get no hint on those two forms.
        button.hint = text(f.formHint);
        title.hint = text(f.formHint);
        // Compact rows replace the family sizes of all three forms: 65 x 25, 23 x 23 and 57 x 16
        // instead of 80 x 40, 84 x 41 and 73 x 17.
        if (f.compact) {
            button.placementSize = {65, 25};
            picture.placementSize = {23, 23};
            title.placementSize = {57, 16};
        }
        // The row's placement event and clickability replace what makeEntry took from the family
        // traits. They must be applied before the appends below copy the entries into the table.
        for (CatalogueEntry* entry : {&button, &picture, &title}) {
            entry->placedOn = f.placedOn;
            if (!f.clickable)
                entry->clicksBy = ClickHandler::None;
        }
        table.append(button);
        table.append(picture);
        table.append(title);
    }

    // Runs last so that every speed button's placementCaption is already set. It covers main, sub,
    // page and function buttons.
    for (CatalogueEntry& entry : table) {
        if (entry.componentClass == ComponentClass::SpeedButton)
            describeSpeedButton(entry);
    }
    return table;
}

struct CatalogueIndex {
    QHash<QString, const CatalogueEntry*> bySection;
    QHash<QString, const CatalogueEntry*> byComponent;
};

const CatalogueIndex& catalogueIndex()
{
    // The lambda runs once, on first use. Its pointers address elements of the static list from
    // elementCatalogue, so they stay valid. QHash::insert replaces an existing key, so a repeated
    // section or component name would map to the later entry.
    static const CatalogueIndex index = [] {
        CatalogueIndex built;
        for (const CatalogueEntry& entry : elementCatalogue()) {
            built.bySection.insert(entry.section, &entry);
            built.byComponent.insert(entry.componentName, &entry);
        }
        return built;
    }();
    return index;
}

}  // namespace

const QList<CatalogueEntry>& elementCatalogue()
{
    // Built on the first call and never changed afterwards. Function-local static initialisation
    // runs only once even when several threads make the first call.
    static const QList<CatalogueEntry> table = buildCatalogue();
    return table;
}

const CatalogueEntry* catalogueEntryForSection(const QString& section)
{
    // value() gives a null pointer for an unknown name, which callers such as isButtonSection test
    // before use.
    return catalogueIndex().bySection.value(section);
}

const CatalogueEntry* catalogueEntryForComponent(const QString& componentName)
{
    // The same contract keyed by component name; for example, "Image10" finds "spicture3".
    return catalogueIndex().byComponent.value(componentName);
}

QList<const CatalogueEntry*> catalogueFamily(ElementFamily family)
{
    // The table lists every family in number order.
    QList<const CatalogueEntry*> members;
    // A linear scan on every call. It keeps table order, so the result needs no sorting.
    for (const CatalogueEntry& entry : elementCatalogue()) {
        if (entry.family == family)
            members.append(&entry);
    }
    return members;
}

QStringList groupMembers(const QString& groupKind)
{
    // Built once. Each list is in member order, and its keys are group kinds rather than section
    // names.
    static const QHash<QString, QStringList> groups = {
        {QStringLiteral("pagebutton"),
         {QStringLiteral("pagebutton1"), QStringLiteral("pagebutton2"), QStringLiteral("pagebutton3"),
          QStringLiteral("pagebutton4")}},
        {QStringLiteral("pagepic"),
         {QStringLiteral("pagepic1"), QStringLiteral("pagepic2"), QStringLiteral("pagepic3"),
          QStringLiteral("pagepic4")}},
        {QStringLiteral("pagelabel"),
         {QStringLiteral("pagelabel1"), QStringLiteral("pagelabel2"), QStringLiteral("pagelabel3"),
          QStringLiteral("pagelabel4")}},
        {QStringLiteral("next"), {QStringLiteral("next1"), QStringLiteral("next2")}},
        {QStringLiteral("nextforpic"), {QStringLiteral("next1forpic"), QStringLiteral("next2forpic")}},
        {QStringLiteral("nextforlabel"), {QStringLiteral("next1forlabel"), QStringLiteral("next2forlabel")}},
        {QStringLiteral("htmmail"), {QStringLiteral("htm"), QStringLiteral("mail")}},
        {QStringLiteral("htmmailforpic"), {QStringLiteral("htmforpic"), QStringLiteral("mailforpic")}},
        {QStringLiteral("htmmailforlabel"), {QStringLiteral("htmforlabel"), QStringLiteral("mailforlabel")}},
    };
    // An unknown kind gives an empty list.
    return groups.value(groupKind);
}

const QList<HiddenComponent>& mainWindowHiddenComponents()
{
    using enum HiddenComponentClass;
    // Entries leave out interval and enabled except for timers, so those fields default to 0 and
    // false. Timer4 is the only component running at start, and Timer1 has the shortest interval
    // at 1 millisecond.
    static const QList<HiddenComponent> components = {
        {QStringLiteral("Button1"), Button, QStringLiteral("转变")},
        {QStringLiteral("Button2"), Button, QStringLiteral("转变2")},
        {QStringLiteral("Button3"), Button, QStringLiteral("按钮点击转换")},
        {QStringLiteral("Button4"), Button, QStringLiteral("同一设置")},
        {QStringLiteral("Button5"), Button, QStringLiteral("提示音")},
        {QStringLiteral("Button6"), Button, QStringLiteral("窗体调节")},
        {QStringLiteral("Button7"), Button, QStringLiteral("控件隐现")},
        {QStringLiteral("Button8"), Button, QStringLiteral("载入图像")},
        {QStringLiteral("Button9"), Button, QStringLiteral("保存文件")},
        {QStringLiteral("Button10"), Button, QStringLiteral("注释")},
        {QStringLiteral("Button11"), Button, QStringLiteral("哪一个按钮先按下")},
        {QStringLiteral("Button12"), Button, QStringLiteral("Button12")},
        {QStringLiteral("Edit1"), Edit, {}},
        {QStringLiteral("Edit2"), Edit, {}},
        {QStringLiteral("Edit3"), Edit, {}},
        {QStringLiteral("Edit4"), Edit, {}},
        {QStringLiteral("Edit5"), Edit, {}},
        {QStringLiteral("Edit6"), Edit, {}},
        {QStringLiteral("Edit7"), Edit, {}},
        {QStringLiteral("Edit8"), Edit, {}},
        {QStringLiteral("Edit9"), Edit, {}},
        {QStringLiteral("Edit10"), Edit, {}},
        {QStringLiteral("Label50"), Label, {}},
        {QStringLiteral("Label51"), Label, {}},
        {QStringLiteral("Image65"), Image, {}},
        {QStringLiteral("MediaPlayer1"), MediaPlayer, {}},
        {QStringLiteral("MediaPlayer2"), MediaPlayer, {}},
        {QStringLiteral("OleContainer1"), OleContainer, {}},
        {QStringLiteral("Timer1"), Timer, {}, 1, false},
        // The loader and the picture-list dialog set the interval from [changeforpic] "timer",
        // whose default this is.
        {QStringLiteral("Timer2"), Timer, {}, 3000, false},
        {QStringLiteral("Timer3"), Timer, {}, 500, false},
        {QStringLiteral("Timer4"), Timer, {}, 10, true},
        {QStringLiteral("Timer5"), Timer, {}, 10, false},
    };
    return components;
}
