#include "forms/tform6.h"

#include "platform/font_def.h"

#include <QVBoxLayout>

#include <initializer_list>

TForm6* Form6 = nullptr;

namespace {

template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

// The focus frame's colour as the window describes it: aqua.
constexpr int kAqua = 0xFFFF00;

}  // namespace

TForm6::TForm6() : Form(QStringLiteral("Form6"), QStringLiteral("Quellmark---MorphaluxXP  V3.05"))
{
    setBorderStyle(BorderToolWindow);
    setFormStyle(StayOnTop);
    FontDef font;
    font.height = -13;
    QWidget::setFont(font.toQFont());
    move(192, 105);

    // The window sizes itself to its menu bar and the tool bars on show; the black frame it
    // paints lies in the margin.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);

    createMenu();
    column->addWidget(MainMenu1);
    createToolBars();
    for (ToolBar* bar : {ToolBar1, ToolBar2, ToolBar3, ToolBar4, ToolBar5})
        column->addWidget(bar);
    createHiddenControls();

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    events.onMouseMove = [this](ShiftState, int, int) { FormMouseMove(); };
}

void TForm6::createMenu()
{
    MainMenu1 = named(new MainMenu(this), QStringLiteral("MainMenu1"));

    PopupMenu* file = MainMenu1->addMenu(QStringLiteral("FileMenu"), QStringLiteral("文件"));
    N23 = file->addItem(QStringLiteral("N23"), QStringLiteral("新建"));
    file->addSeparatorItem();
    N6 = file->addItem(QStringLiteral("N6"), QStringLiteral("保存介面"));
    N5 = file->addItem(QStringLiteral("N5"), QStringLiteral("载入介面"));
    file->addSeparatorItem();
    N8 = file->addItem(QStringLiteral("N8"), QStringLiteral("退 出"));

    PopupMenu* operation = MainMenu1->addMenu(QStringLiteral("OperationMenu"), QStringLiteral("操作"));
    N17 = operation->addItem(QStringLiteral("N17"), QStringLiteral("撤消上次操作"));
    N18 = operation->addItem(QStringLiteral("N18"), QStringLiteral("恢复上次操作"));
    operation->addSeparatorItem();
    N144 = operation->addItem(QStringLiteral("N144"), QStringLiteral("显示控件注释"));
    N16 = operation->addItem(QStringLiteral("N16"), QStringLiteral("控件焦点提示"));
    N33 = operation->addItem(QStringLiteral("N33"), QStringLiteral("焦点提示颜色"));
    N149 = operation->addItem(QStringLiteral("N149"), QStringLiteral("背景颜色"));
    N17->setEnabled(false);
    N18->setEnabled(false);
    N144->setAutoCheck(true);
    N16->setAutoCheck(true);

    N25 = MainMenu1->addCommand(QStringLiteral("N25"), QStringLiteral("运行"));

    PopupMenu* controls = MainMenu1->addMenu(QStringLiteral("ControlsMenu"), QStringLiteral("控件"));
    auto group = [this, controls](const char* name, const QString& caption) {
        MainMenu::addSubmenu(controls, QLatin1String(name), caption);
        return MainMenu1->item(QLatin1String(name));
    };
    N34 = group("N34", QStringLiteral("主控件"));
    N35 = group("N35", QStringLiteral("装饰控件"));
    N37 = group("N37", QStringLiteral("工具控件"));
    N114 = group("N114", QStringLiteral("设置控件"));
    N120 = group("N120", QStringLiteral("关于控件"));
    N114->setItemVisible(false);
    N120->setItemVisible(false);

    N29 = MainMenu1->addCommand(QStringLiteral("N29"), QStringLiteral("最小化"));

    N23->onClick = [this] { N23Click(); };
    N6->onClick = [this] { N6Click(); };
    N5->onClick = [this] { N5Click(); };
    N8->onClick = [this] { N8Click(); };
    N17->onClick = [this] { N17Click(); };
    N18->onClick = [this] { N18Click(); };
    N144->onClick = [this] { N144Click(); };
    N16->onClick = [this] { N16Click(); };
    N33->onClick = [this] { N33Click(); };
    N149->onClick = [this] { N149Click(); };
    N25->onClick = [this] { N25Click(); };
    N29->onClick = [this] { N29Click(); };
}

void TForm6::createToolBars()
{
    ToolBar1 = named(new ToolBar(this), QStringLiteral("ToolBar1"));
    ToolBar2 = named(new ToolBar(this), QStringLiteral("ToolBar2"));
    ToolBar3 = named(new ToolBar(this), QStringLiteral("ToolBar3"));
    ToolBar4 = named(new ToolBar(this), QStringLiteral("ToolBar4"));
    ToolBar5 = named(new ToolBar(this), QStringLiteral("ToolBar5"));
    for (ToolBar* bar : {ToolBar2, ToolBar3, ToolBar4, ToolBar5})
        bar->hide();
    ToolBar1->events.onMouseMove = [this](ShiftState, int, int) { ToolBar1MouseMove(); };
}

void TForm6::createHiddenControls()
{
    Label1 = named(new Label(this), QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("2"));
    Label2 = named(new Label(this), QStringLiteral("Label2"));
    Label2->setCaption(QString());
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->setColor(kAqua);
    Memo3 = named(new Memo(this), QStringLiteral("Memo3"));
    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit2 = named(new Edit(this), QStringLiteral("Edit2"));
    FileListBox1 = named(new FileListBox(this), QStringLiteral("FileListBox1"));
    FileListBox1->setMask(QStringLiteral("*.txt;*.ini;"));
    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("窗体适应"));
    Button1->events.onClick = [this] { Button1Click(); };
    Button2 = named(new Button(this), QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("隐藏所有控件"));
    Button2->events.onClick = [this] { Button2Click(); };
    Button3 = named(new Button(this), QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("窗口返回"));
    Button3->events.onClick = [this] { Button3Click(); };
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Memo1, Memo3, Edit1, Edit2, FileListBox1, Button1, Button2, Button3})
        w->hide();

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
    Timer4 = timer("Timer4", 1, false, &TForm6::Timer4Timer);
    Timer5 = timer("Timer5", 100, true, &TForm6::Timer5Timer);
    Timer6 = timer("Timer6", 100, false, &TForm6::Timer6Timer);
}
