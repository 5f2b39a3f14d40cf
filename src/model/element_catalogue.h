#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The main window TForm3 holds a fixed stock of pre-built components, one per element of a design.
// The element catalogue ties each element's section name in the interface file to its component,
// its family, its popup menu, its look at placement and the subsystem that carries out its click.
// Elements are never created or destroyed: adding shows a component, deleting hides it again.

// The rows of the catalogue. Function elements (interface switch, home page, e-mail, screen saver,
// start-up picture, attachment, previous item, next item, about, system settings, window adjust,
// window adjust 2, minimise, close; numbered 1 to 14 in that order) come in three forms, and the
// three forms of one function share its number.
enum class ElementFamily {
    MainButton,
    SubButton,
    MainImage,
    SubImage,
    MainTitle,
    SubTitle,
    DecorationImage,
    Frame,
    PageButton,
    PagePicture,
    PageTitle,
    PageIndicatorPicture,
    PageIndicatorTitle,
    TitleBar,
    CaptionPicture,
    SharedImage,
    ChangingPicture,
    RimPicture,
    TextBox,
    PictureBrowser,
    SpriteWindow,
    FunctionButton,
    FunctionPicture,
    FunctionTitle,
};

enum class ComponentClass { SpeedButton, Image, Label, Shape, Memo, Panel, Window };

// The mouse event of the main window's surface that places an armed element.
enum class PlacementEvent {
    MouseDown,
    MouseDownAsGroup,      // at the press, together with the other members of its page group
    MouseDownWhileHidden,  // at the press, only while its section's "visible" is "false"
    MouseUp,
    MouseUpInGroup,  // at the release, together with the other member of its pair
};

// How the placement size is meant.
enum class PlacementSizing {
    Fixed,
    AutoSizedToCaption,  // placed at the size given, then the label takes the size of its caption
    PictureSize,         // the sprite window takes the size of its picture; no size is given
};

// The subsystem that carries out an element's clicks.
enum class ClickHandler {
    None,
    ButtonElements,
    ImageElements,
    TitleElements,
    PageNavigation,  // page navigation and play-time services
    AlbumWindows,
};

struct ElementSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ElementSize&, const ElementSize&) = default;
};

struct CatalogueEntry {
    QString section;
    ElementFamily family = ElementFamily::MainButton;
    ComponentClass componentClass = ComponentClass::SpeedButton;
    QString componentName;  // "SpeedButton11", "Image8", "Memo1", "TForm29"
    int number = 0;         // 1-based, inside the family
    // Buttons and titles: the caption given at placement; the text box: its text.
    QString placementCaption;
    // Images, the title bar and the picture browser: the stored path of the default picture,
    // the one the family's delete command writes back.
    QString defaultPicture;
    // The default hover picture of the minimise and close pictures. Every other picture with a
    // hover look starts with its default picture as its hover picture too.
    QString hoverPicture;
    QString popupMenu;  // "PopupMenu1" .. "PopupMenu8", "TForm29.PopupMenu1", or empty for none
    ElementSize placementSize;
    PlacementSizing sizing = PlacementSizing::Fixed;
    PlacementEvent placedOn = PlacementEvent::MouseDown;
    ClickHandler clicksBy = ClickHandler::None;
    // Speed buttons only: the caption and size the window description gives the component before
    // any placement. The caption may differ from the placement caption ("formbutton").
    QString describedCaption;
    ElementSize describedSize;
    // The hint the window description gives the component ("主按钮1", "装饰框架2"); empty where
    // it gives none.
    QString hint;
};

// Every element of the main window, in a fixed order.
const QList<CatalogueEntry>& elementCatalogue();

// Section names are compared as exact strings, as the program does when it chooses an element by
// name: "Sbutton1" selects nothing. Null when nothing matches.
const CatalogueEntry* catalogueEntryForSection(const QString& section);
const CatalogueEntry* catalogueEntryForComponent(const QString& componentName);

// The members of one family, in number order.
QList<const CatalogueEntry*> catalogueFamily(ElementFamily family);

// The section names placed together by one armed group kind ("pagebutton", "next", "htmmail",
// ...), in order; empty for a text that is no group kind.
QStringList groupMembers(const QString& groupKind);

// The main window's hidden components that the other subsystems use as shared procedures, flags
// and arguments. They are never shown.
enum class HiddenComponentClass { Button, Edit, Label, Image, MediaPlayer, OleContainer, Timer };

struct HiddenComponent {
    QString name;
    HiddenComponentClass componentClass = HiddenComponentClass::Button;
    QString caption;       // buttons: the caption of the window description; several are read as flags
    int interval = 0;      // timers: milliseconds
    bool enabled = false;  // timers: running at start
};

const QList<HiddenComponent>& mainWindowHiddenComponents();
