#include "forms/tform3.h"

#include "forms/form_parts.h"
#include "forms/main_window_size.h"
#include "model/element_catalogue.h"
#include "model/title_section.h"

#include "platform/hint_switch.h"

TForm3* Form3 = nullptr;

using formparts::named;

TForm3::TForm3() : Form(QStringLiteral("Form3"), QStringLiteral("主窗体"))
{
    setBorderStyle(BorderNone);
    resize(kMainWindowBuiltSize);
    createComponents();
    describeElements();
    createMenus();

    // The picture browser's picture, scaled down in proportion when larger than itself.
    Images[62]->setProportional(true);
    Button8->events.onClick = [this] { Button8Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    Button10->events.onClick = [this] { Button10Click(); };
    Button11->events.onClick = [this] { Button11Click(); };
    bindCanvas();
    bindSpecialElements();
    bindButtonElements();
    bindImageElements();
    bindTitleElements();
    bindPagesAndItems();
    bindPlayTimeServices();
}

void TForm3::createComponents()
{
    for (int i = 1; i < int(PopupMenus.size()); ++i)
        PopupMenus[i] = named(new PopupMenu(this), QStringLiteral("PopupMenu%1").arg(i));

    // Created first so that they lie behind every element: the background picture, the window
    // border and the design surface.
    Images[1] = named(new Image(this), QStringLiteral("Image1"));
    Images[1]->setAlign(Align::Client);
    Shapes[1] = named(new Shape(this), QStringLiteral("Shape1"));
    Shapes[1]->setAlign(Align::Client);
    Shapes[1]->setBrushStyle(Shape::Clear);
    Shapes[1]->hide();
    Images[2] = named(new Image(this), QStringLiteral("Image2"));
    Images[2]->setAlign(Align::Client);
    Images[2]->setPopupMenu(PopupMenus[2]);

    Panel1 = named(new Panel(this), QStringLiteral("Panel1"));
    Panel1->setBevelOuter(Bevel::None);
    Panel1->hide();

    for (int i = 3; i < int(Images.size()); ++i) {
        // The picture browser's pictures lie on its panel.
        QWidget* parent = i >= 62 && i <= 64 ? static_cast<QWidget*>(Panel1) : this;
        Images[i] = named(new Image(parent), QStringLiteral("Image%1").arg(i));
        Images[i]->hide();
    }
    for (int i = 2; i < int(Shapes.size()); ++i) {
        QWidget* parent = i >= 7 ? static_cast<QWidget*>(Panel1) : this;
        Shapes[i] = named(new Shape(parent), QStringLiteral("Shape%1").arg(i));
        Shapes[i]->hide();
    }
    for (int i = 1; i < int(SpeedButtons.size()); ++i) {
        SpeedButtons[i] = named(new SpeedButton(this), QStringLiteral("SpeedButton%1").arg(i));
        SpeedButtons[i]->setFont(formparts::dialogFont());
        SpeedButtons[i]->hide();
    }
    for (int i = 1; i < int(Labels.size()); ++i) {
        Labels[i] = named(new Label(this), QStringLiteral("Label%1").arg(i));
        Labels[i]->setCaption(QStringLiteral("Label%1").arg(i));
        Labels[i]->hide();
    }
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->hide();

    std::array<Button**, 12> buttons = {&Button1, &Button2, &Button3, &Button4,  &Button5,  &Button6,
                                        &Button7, &Button8, &Button9, &Button10, &Button11, &Button12};
    for (int i = 0; i < int(buttons.size()); ++i) {
        *buttons[i] = named(new Button(this), QStringLiteral("Button%1").arg(i + 1));
        (*buttons[i])->hide();
    }
    std::array<Edit**, 10> edits = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    for (int i = 0; i < int(edits.size()); ++i) {
        *edits[i] = named(new Edit(this), QStringLiteral("Edit%1").arg(i + 1));
        (*edits[i])->hide();
    }
    MediaPlayer1 = named(new MediaPlayer(this), QStringLiteral("MediaPlayer1"));
    MediaPlayer2 = named(new MediaPlayer(this), QStringLiteral("MediaPlayer2"));
    std::array<Timer**, 5> timers = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5};
    for (int i = 0; i < int(timers.size()); ++i)
        *timers[i] = named(new Timer(this), QStringLiteral("Timer%1").arg(i + 1));
}

// Gives every element component and hidden component what the window description says of it.
void TForm3::describeElements()
{
    for (const CatalogueEntry& entry : elementCatalogue()) {
        QWidget* widget = component(entry.componentName);
        if (!widget)
            continue;
        PopupMenu* menu = nullptr;
        if (entry.popupMenu.startsWith(QLatin1String("PopupMenu")))
            menu = PopupMenus[entry.popupMenu.mid(9).toInt()];
        widget->setToolTip(entry.hint);
        // The hints that the designer's option "显示控件注释" governs start switched off, so a
        // played album shows none of them; the text box and the browser's panel are not
        // governed and keep theirs on.
        if (entry.componentClass != ComponentClass::Memo && entry.componentClass != ComponentClass::Panel)
            setShowHint(widget, false);
        if (auto* button = dynamic_cast<SpeedButton*>(widget)) {
            button->setCaption(entry.describedCaption);
            button->resize(entry.describedSize.width, entry.describedSize.height);
            button->setPopupMenu(menu);
        } else if (auto* image = dynamic_cast<Image*>(widget)) {
            image->setCenter(true);
            image->resize(entry.placementSize.width, entry.placementSize.height);
            image->setPopupMenu(menu);
        } else if (auto* label = dynamic_cast<Label*>(widget)) {
            label->setPopupMenu(menu);
            label->setColor(kTitleSkyBlue);
            // Titles keep the size they are given; placing a main or sub title sizes it to
            // its caption.
            label->setAutoSize(false);
        } else if (auto* shape = dynamic_cast<Shape*>(widget)) {
            shape->resize(entry.placementSize.width, entry.placementSize.height);
        } else if (auto* memo = dynamic_cast<Memo*>(widget)) {
            memo->setText(entry.placementCaption);
            memo->resize(entry.placementSize.width, entry.placementSize.height);
            memo->setPopupMenu(menu);
        } else if (auto* panel = dynamic_cast<Panel*>(widget)) {
            panel->resize(entry.placementSize.width, entry.placementSize.height);
            panel->setPopupMenu(menu);
        }
    }
    for (const HiddenComponent& hidden : mainWindowHiddenComponents()) {
        QObject* object = findChild<QObject*>(hidden.name, Qt::FindDirectChildrenOnly);
        if (auto* button = dynamic_cast<Button*>(object)) {
            button->setCaption(hidden.caption);
        } else if (auto* timer = dynamic_cast<Timer*>(object)) {
            timer->setInterval(hidden.interval);
            timer->setEnabled(hidden.enabled);
        }
    }
}

QWidget* TForm3::component(const QString& name) const
{
    if (name == QLatin1String("Panel1"))
        return Panel1;
    return findChild<QWidget*>(name);
}

QWidget* TForm3::elementComponent(const QString& section) const
{
    const CatalogueEntry* entry = catalogueEntryForSection(section);
    if (!entry || entry->componentClass == ComponentClass::Window)
        return nullptr;
    return component(entry->componentName);
}

namespace {

// The title bar and the function, display and window-adjust pictures; the minimise and close
// pictures follow the common model.
bool pictureWithOwnMouseHandlers(const CatalogueEntry& entry)
{
    switch (entry.family) {
    case ElementFamily::TitleBar:
    case ElementFamily::CaptionPicture:
    case ElementFamily::SharedImage:
    case ElementFamily::PageIndicatorPicture:
    case ElementFamily::ChangingPicture:
    case ElementFamily::RimPicture:
        return true;
    case ElementFamily::FunctionPicture:
        return entry.section != QLatin1String("minimizeforpic") && entry.section != QLatin1String("closeforpic");
    default:
        return false;
    }
}

}  // namespace

// The canvas: the activation, the mouse of the window and of its design surface, the save-file
// helper, the surface's popup menu, and the selection and drag of the buttons, titles and images
// (the title bar, the function, display and window-adjust pictures and the press of "formlabel"
// have handlers of their own). The element menus open only once the activation allows it.
void TForm3::bindCanvas()
{
    onActivate = [this] { FormActivate(); };
    for (VclControl<QWidget>* surface :
         {static_cast<VclControl<QWidget>*>(this), static_cast<VclControl<QWidget>*>(Images[2])}) {
        surface->events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
        surface->events.onMouseMove = [this](ShiftState s, int x, int y) { FormMouseMove(s, x, y); };
        surface->events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseUp(b, s, x, y); };
    }
    Button9->events.onClick = [this] { Button9Click(); };

    PopupMenu* surfaceMenu = PopupMenus[2];
    N2 = surfaceMenu->addItem(QStringLiteral("N2"), QStringLiteral("移动"));
    N2->setAutoCheck(true);
    surfaceMenu->addSeparatorItem();
    N6 = surfaceMenu->addItem(QStringLiteral("N6"), QStringLiteral("设置边框"));
    N60 = surfaceMenu->addItem(QStringLiteral("N60"), QStringLiteral("主窗体设置"));
    N6->onClick = [this] { N6Click(); };
    N60->onClick = [this] { N60Click(); };
    for (int i = 1; i < int(PopupMenus.size()); ++i)
        PopupMenus[i]->setAutoPopup(false);

    for (const CatalogueEntry& entry : elementCatalogue()) {
        const ComponentClass kind = entry.componentClass;
        if (kind != ComponentClass::SpeedButton && kind != ComponentClass::Label && kind != ComponentClass::Image)
            continue;
        if (pictureWithOwnMouseHandlers(entry))
            continue;
        auto* control = static_cast<VclControl<QWidget>*>(component(entry.componentName));
        const QString section = entry.section;
        if (section != QLatin1String("formlabel")) {
            control->events.onMouseDown = [this, section](MouseButton b, ShiftState s, int x, int y) {
                ElementMouseDown(section, b, s, x, y);
            };
        }
        control->events.onMouseMove = [this, section](ShiftState s, int x, int y) {
            ElementMouseMove(section, s, x, y);
        };
        control->events.onMouseUp = [this, section](MouseButton b, ShiftState s, int x, int y) {
            ElementMouseUp(section, b, s, x, y);
        };
    }
}
