/*
 * Builds the designer's always-on-top tool window. The constructor sets the window's style, font
 * and position, then stacks the menu bar and five tool bars in a fixed-size column. createMenu
 * builds every menu and binds each item's onClick to its handler. createToolBars makes the bars,
 * shows only the first and fills them with speed buttons. createHiddenControls makes never-shown
 * controls whose captions, colours and text hold state, plus six timers. The order matters: each
 * member must be created before the layout, followUndoState or a later builder reads it.
 */
#include "forms/tform6.h"

#include "forms/form_parts.h"
#include "platform/font_def.h"

#include <QVBoxLayout>

#include <initializer_list>

// The constructor never assigns this pointer, so it stays null until something stores the created
// window in it.
TForm6* Form6 = nullptr;

using formparts::named;

namespace {

// The focus frame's colour as the window describes it: aqua.
constexpr int kAqua = 0xFFFF00;

}  // namespace

TForm6::TForm6() : Form(QStringLiteral("Form6"), QStringLiteral("Quellmark---MorphaluxXP  V3.05"))
{
    setBorderStyle(BorderToolWindow);
    setFormStyle(StayOnTop);
    FontDef font;
    // The tool buttons are measured and drawn with a font of this same height, so their widths fit
    // the captions as the window shows them.
    font.height = -13;
    QWidget::setFont(font.toQFont());
    move(192, 105);

    // The window sizes itself to its menu bar and the tool bars on show; the black frame it
    // paints lies in the margin.
    auto* column = new QVBoxLayout(this);
    // With these margins the window's width is the widest of the menu bar and the visible bars
    // plus 6, and its height is their heights plus 6.
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(0);
    // A fixed-size constraint makes the window follow the layout's size hint, so showing or hiding
    // a tool bar resizes the window and the user cannot drag it to another size.
    column->setSizeConstraint(QLayout::SetFixedSize);

    createMenu();
    // This must come after createMenu, because it works on N17 and N18, which exist only from then
    // on.
    followUndoState();
    column->addWidget(MainMenu1);
    createToolBars();
    // All five bars go into the column, but a hidden widget takes no room in a Qt layout, so at
    // start only the menu and ToolBar1 set the size.
    for (ToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4, ToolBar5})
        column->addWidget(bar);
    // These controls are children of the window but are never added to the column, so they take no
    // part in its size.
    createHiddenControls();

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    events.onMouseMove = [this](ShiftState, int, int) { FormMouseMove(); };
}

void TForm6::createMenu()
{
    MainMenu1 = named(new MainMenu(this), QStringLiteral("MainMenu1"));
    // The item pointer is taken by reference, so one call both creates the item and stores it in
    // the member field passed in.
    auto add = [](PopupMenu* menu, MenuItem*& item, const char* name, const QString& caption) {
        item = menu->addItem(QLatin1String(name), caption);
    };

    PopupMenu* file = MainMenu1->addMenu(QStringLiteral("FileMenu"), QStringLiteral("文件"));
    add(file, N23, "N23", QStringLiteral("新建"));
    file->addSeparatorItem();
    add(file, N6, "N6", QStringLiteral("保存介面"));
    add(file, N5, "N5", QStringLiteral("载入介面"));
    file->addSeparatorItem();
    add(file, N24, "N24", QStringLiteral("完成"));
    file->addSeparatorItem();
    add(file, N8, "N8", QStringLiteral("退 出"));

    PopupMenu* operation = MainMenu1->addMenu(QStringLiteral("OperationMenu"), QStringLiteral("操作"));
    add(operation, N17, "N17", QStringLiteral("撤消上次操作"));
    add(operation, N18, "N18", QStringLiteral("恢复上次操作"));
    operation->addSeparatorItem();
    add(operation, N144, "N144", QStringLiteral("显示控件注释"));
    add(operation, N16, "N16", QStringLiteral("控件焦点提示"));
    add(operation, N33, "N33", QStringLiteral("焦点提示颜色"));
    add(operation, N149, "N149", QStringLiteral("背景颜色"));
    operation->addSeparatorItem();
    add(operation, N44, "N44", QStringLiteral("快捷控件设置"));
    add(operation, N136, "N136", QStringLiteral("连接向导"));
    // Undo and Redo start disabled, since nothing has been done yet when the menu is built.
    N17->setEnabled(false);
    N18->setEnabled(false);
    N144->setAutoCheck(true);
    N16->setAutoCheck(true);

    PopupMenu* tools = MainMenu1->addMenu(QStringLiteral("ToolsMenu"), QStringLiteral("工具"));
    add(tools, N126, "N126", QStringLiteral("附件制作工具"));
    add(tools, N129, "N129", QStringLiteral("图像浏览设置"));
    add(tools, N150, "N150", QStringLiteral("图像格式转换"));
    tools->addSeparatorItem();
    // These five entries carry only the placeholders "1" to "5" as captions, and they are hidden
    // below.
    add(tools, N131, "N131", QStringLiteral("1"));
    add(tools, N210, "N210", QStringLiteral("2"));
    add(tools, N310, "N310", QStringLiteral("3"));
    add(tools, N410, "N410", QStringLiteral("4"));
    add(tools, N125, "N125", QStringLiteral("5"));
    tools->addSeparatorItem();
    add(tools, N128, "N128", QStringLiteral("图像编辑工具"));
    add(tools, N132, "N132", QStringLiteral("记事本"));
    add(tools, N127, "N127", QStringLiteral("计算器"));
    add(tools, N130, "N130", QStringLiteral("录音机"));
    // UserToolItems lists the same five items in the order 1 to 5, so the hiding loop covers
    // exactly these entries.
    for (MenuItem* userTool : UserToolItems())
        userTool->setItemVisible(false);

    // addCommand puts an item straight on the menu bar with no drop-down, so a click on it runs
    // N25Click at once.
    N25 = MainMenu1->addCommand(QStringLiteral("N25"), QStringLiteral("运行"));

    PopupMenu* windows = MainMenu1->addMenu(QStringLiteral("WindowsMenu"), QStringLiteral("窗体设置"));
    add(windows, form11, "form11", QStringLiteral("启动窗体"));
    add(windows, Form21, "Form21", QStringLiteral("修饰窗体"));
    add(windows, Form31, "Form31", QStringLiteral("主窗体"));
    add(windows, N38, "N38", QStringLiteral("副窗体"));
    add(windows, N39, "N39", QStringLiteral("结束窗体"));
    add(windows, N41, "N41", QStringLiteral("系统设置窗体"));
    add(windows, N42, "N42", QStringLiteral("关于窗体"));
    // N38 is hidden but still gets its onClick below, so code can show it later without wiring it
    // again.
    N38->setItemVisible(false);

    PopupMenu* settings = MainMenu1->addMenu(QStringLiteral("SettingsMenu"), QStringLiteral("基本设置"));
    add(settings, N134, "N134", QStringLiteral("背景音乐"));
    add(settings, N3, "N3", QStringLiteral("关联设置"));
    add(settings, N145, "N145", QStringLiteral("全屏设置"));
    add(settings, N10, "N10", QStringLiteral("其它设置"));

    PopupMenu* controls = MainMenu1->addMenu(QStringLiteral("ControlsMenu"), QStringLiteral("控件"));
    // addSubmenu hands back the new drop-down, not the item that opens it, so the item is looked
    // up again by name. This only works while every group name is unique in MainMenu1.
    auto group = [this, controls](const char* name, const QString& caption) {
        MainMenu::addSubmenu(controls, QLatin1String(name), caption);
        return MainMenu1->item(QLatin1String(name));
    };
    N34 = group("N34", QStringLiteral("主控件"));
    N35 = group("N35", QStringLiteral("装饰控件"));
    N37 = group("N37", QStringLiteral("工具控件"));
    N114 = group("N114", QStringLiteral("设置控件"));
    N120 = group("N120", QStringLiteral("关于控件"));
    // The settings and about groups are filled like the others but stay out of reach until
    // something shows them.
    N114->setItemVisible(false);
    N120->setItemVisible(false);
    // This must follow the five group calls, because createControlsMenuItems fills the drop-downs
    // that N34 to N120 open.
    createControlsMenuItems();

    PopupMenu* help = MainMenu1->addMenu(QStringLiteral("HelpMenu"), QStringLiteral("帮助"));
    add(help, N151, "N151", QStringLiteral("简易教程"));
    add(help, N21, "N21", QStringLiteral("使用帮助"));
    help->addSeparatorItem();
    add(help, N27, "N27", QStringLiteral("关于..."));

    N29 = MainMenu1->addCommand(QStringLiteral("N29"), QStringLiteral("最小化"));

    // The handlers are wired once every item exists. The group items and the controls-menu entries
    // get none here; those entries are wired in createControlsMenuItems.
    N23->onClick = [this] { N23Click(); };
    N6->onClick = [this] { N6Click(); };
    N5->onClick = [this] { N5Click(); };
    N24->onClick = [this] { N24Click(); };
    N8->onClick = [this] { N8Click(); };
    N17->onClick = [this] { N17Click(); };
    N18->onClick = [this] { N18Click(); };
    N144->onClick = [this] { N144Click(); };
    N16->onClick = [this] { N16Click(); };
    N33->onClick = [this] { N33Click(); };
    N149->onClick = [this] { N149Click(); };
    N126->onClick = [this] { N126Click(); };
    N129->onClick = [this] { N129Click(); };
    N150->onClick = [this] { N150Click(); };
    N131->onClick = [this] { N131Click(); };
    N210->onClick = [this] { N210Click(); };
    N310->onClick = [this] { N310Click(); };
    N410->onClick = [this] { N410Click(); };
    N125->onClick = [this] { N125Click(); };
    N128->onClick = [this] { N128Click(); };
    N132->onClick = [this] { N132Click(); };
    N127->onClick = [this] { N127Click(); };
    N130->onClick = [this] { N130Click(); };
    N25->onClick = [this] { N25Click(); };
    N3->onClick = [this] { N3Click(); };
    N10->onClick = [this] { N10Click(); };
    N44->onClick = [this] { N44Click(); };
    N134->onClick = [this] { N134Click(); };
    N145->onClick = [this] { N145Click(); };
    form11->onClick = [this] { form11Click(); };
    Form21->onClick = [this] { Form21Click(); };
    Form31->onClick = [this] { Form31Click(); };
    N38->onClick = [this] { N38Click(); };
    N39->onClick = [this] { N39Click(); };
    N41->onClick = [this] { N41Click(); };
    N42->onClick = [this] { N42Click(); };
    N151->onClick = [this] { N151Click(); };
    N21->onClick = [this] { N21Click(); };
    N27->onClick = [this] { N27Click(); };
    N136->onClick = [this] { N136Click(); };
    N29->onClick = [this] { N29Click(); };
}

std::array<MenuItem*, 5> TForm6::UserToolItems() const
{
    // This reads the member pointers as they are, so it gives meaningful items only after
    // createMenu has run.
    return {N131, N210, N310, N410, N125};
}

void TForm6::createToolBars()
{
    ToolBar1 = named(new ToolBar(this), QStringLiteral("ToolBar1"));
    ToolBar2 = named(new ToolBar(this), QStringLiteral("ToolBar2"));
    ToolBar3 = named(new ToolBar(this), QStringLiteral("ToolBar3"));
    ToolBar4 = named(new ToolBar(this), QStringLiteral("ToolBar4"));
    ToolBar5 = named(new ToolBar(this), QStringLiteral("ToolBar5"));
    // Only ToolBar1 is visible at start, so the window first sizes itself to the menu and that one
    // bar.
    for (ToolBar* bar : {ToolBar2, ToolBar3, ToolBar4, ToolBar5})
        bar->hide();
    // ToolBar4 and ToolBar5 get their mouse-move handlers in createToolButtons; ToolBar2 and
    // ToolBar3 get none.
    ToolBar1->events.onMouseMove = [this](ShiftState, int, int) { ToolBar1MouseMove(); };
    // This must follow the five constructions above, because each button is placed on the bar its
    // table row names.
    createToolButtons();
}

void TForm6::createHiddenControls()
{
    Label1 = named(new Label(this), QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("2"));
    Label2 = named(new Label(this), QStringLiteral("Label2"));
    // The empty caption means no control is armed at start.
    Label2->setCaption(QString());
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    // The focus-frame colour starts at kAqua and is read back from this memo's colour.
    Memo1->setColor(kAqua);
    Memo3 = named(new Memo(this), QStringLiteral("Memo3"));
    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit2 = named(new Edit(this), QStringLiteral("Edit2"));
    FileListBox1 = named(new FileListBox(this), QStringLiteral("FileListBox1"));
    FileListBox1->setMask(QStringLiteral("*.txt;*.ini;"));
    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("窗体适应"));
    // These buttons are never shown, yet each gets a click handler, so code can still trigger
    // them.
    Button1->events.onClick = [this] { Button1Click(); };
    Button2 = named(new Button(this), QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("隐藏所有控件"));
    Button2->events.onClick = [this] { Button2Click(); };
    Button3 = named(new Button(this), QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("窗口返回"));
    Button3->events.onClick = [this] { Button3Click(); };
    // The element type is spelled out because the pointers here have different types, and a braced
    // list of mixed types cannot deduce one element type.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Memo1, Memo3, Edit1, Edit2, FileListBox1, Button1,
                                                      Button2, Button3})
        w->hide();

    // The handler is a pointer to a member function, bound to this window when the timer fires, so
    // one helper serves all six timers.
    auto timer = [this](const char* name, int interval, bool enabled, void (TForm6::*handler)()) {
        auto* t = new Timer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        t->setEnabled(enabled);
        t->onTimer = [this, handler] { (this->*handler)(); };
        return t;
    };
    Timer1 = timer("Timer1", 10, false, &TForm6::Timer1Timer);
    Timer2 = timer("Timer2", 10, false, &TForm6::Timer2Timer);
    Timer3 = timer("Timer3", 1, false, &TForm6::Timer3Timer);
    Timer4 = timer("Timer4", 1, false, &TForm6::Timer4Timer);
    // Timer5 is the only timer enabled at construction, so the pointer watch runs from the start
    // while the other five wait to be enabled.
    Timer5 = timer("Timer5", 100, true, &TForm6::Timer5Timer);
    Timer6 = timer("Timer6", 100, false, &TForm6::Timer6Timer);
}
