/*
 * Builds the "数据转换：" window, a borderless, stay-on-top 444 by 204 panel drawn inside an XpFrame.
 * ComboBox1 picks the target element, Button2 (by its hint) shows that element's connection
 * settings, and Button1 starts the transfer under a fuchsia warning that the target's old data is
 * lost. Every control is created and placed first, and the four handlers are bound last. Label1,
 * Label4 and Memo1 are built hidden and never positioned. Form31 starts null, and nothing here
 * assigns it.
 */
#include "forms/tform31.h"

#include "platform/controls/xp_frame.h"
#include "platform/vcl_color.h"

TForm31* Form31 = nullptr;

namespace {

// Returns the same pointer it was given, so creating, naming and storing a control fit in one
// statement.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm31::TForm31() : Form(QStringLiteral("Form31"), QStringLiteral("数据转换："))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(444, 204);
    new XpFrame(this);

    Label2 = named(new Label(this), QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("当前控件连接数据转换到："));
    Label2->move(24, 56);
    ComboBox1 = named(new ComboBox(this), QStringLiteral("ComboBox1"));
    // Only the thirty main elements can be chosen.
    ComboBox1->setStyle(ComboBox::DropDownList);
    // Kinds form the outer loop, so the list runs button 1..10, image 1..10, title 1..10. For
    // example, index 0 is "主按钮1", index 10 is "主图像1" and index 29 is "主标题10".
    QStringList targets;
    for (const char* kind : {"主按钮", "主图像", "主标题"}) {
        for (int n = 1; n <= 10; ++n)
            targets.append(QString::fromUtf8(kind) + QString::number(n));
    }
    ComboBox1->setItems(targets);
    // Starts on "主按钮1", so the box never opens with nothing chosen. onChange is not yet bound, so
    // this choice does not run ComboBox1Change.
    ComboBox1->setItemIndex(0);
    ComboBox1->setHint(QStringLiteral("选择控件"));
    ComboBox1->setBounds(200, 52, 120, 22);
    Button2 = named(new Button(this), QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("查  看"));
    Button2->setHint(QStringLiteral("查看当前选中的控件的连接设置"));
    Button2->setBounds(336, 50, 84, 26);

    Label3 = named(new Label(this), QStringLiteral("Label3"));
    // Copies the label's current font and changes only the colour, so its face and size stay as
    // they were.
    FontDef statusFont = Label3->font();
    statusFont.color = vclcolors::Fuchsia;
    Label3->setFont(statusFont);
    Label3->setCaption(QStringLiteral("转换到的控件之前的数据会丢失！"));
    Label3->move(24, 110);

    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("转  换"));
    Button1->setHint(QStringLiteral("开始数据转换"));
    Button1->setBounds(180, 158, 84, 28);

    Label1 = named(new Label(this), QStringLiteral("Label1"));
    Label1->hide();
    Label4 = named(new Label(this), QStringLiteral("Label4"));
    Label4->hide();
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->hide();

    // Handlers are bound only after every control they touch exists.
    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    // The lambda ignores the CloseAction reference, leaving the close action as Form passes it in.
    onClose = [this](CloseAction&) { FormClose(); };
}
