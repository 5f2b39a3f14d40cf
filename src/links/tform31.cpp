/*
 * Builds the conversion dialog's controls: a fixed drop-down of the thirty main elements as
 * targets, a view button, a fuchsia warning line and the convert button, plus three hidden holders
 * for the source, the target's section and the page text. The click, change and close handlers are
 * connected last, after every control they use exists.
 */
#include "links/tform31.h"

#include "forms/form_parts.h"
#include "platform/vcl_color.h"

TForm31* Form31 = nullptr;

using namespace formparts;

TForm31::TForm31() : Form(QStringLiteral("Form31"), QStringLiteral("数据转换："))
{
    describeXpDialog(this, QSize(444, 204));

    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("当前控件连接数据转换到："), 24, 56);
    // Only the thirty main elements can be chosen.
    QStringList targets;
    // The list runs kind by kind, so index 0 is 主按钮1, index 10 is 主图像1 and index 20 is 主标题1.
    for (const char* kind : {"主按钮", "主图像", "主标题"}) {
        for (int n = 1; n <= 10; ++n)
            targets.append(QString::fromUtf8(kind) + QString::number(n));
    }
    ComboBox1 = dropDownList(this, QStringLiteral("ComboBox1"), targets, QStringLiteral("选择控件"), 200, 52, 120, 22);
    // Item 0 is preselected, so the list always starts with a target chosen.
    ComboBox1->setItemIndex(0);
    Button2 = button(this, QStringLiteral("Button2"), QStringLiteral("查  看"), 336, 50, 84, 26);
    Button2->setHint(QStringLiteral("查看当前选中的控件的连接设置"));

    Label3 = named(new Label(this), QStringLiteral("Label3"));
    FontDef statusFont = Label3->font();
    statusFont.color = vclcolors::Fuchsia;
    Label3->setFont(statusFont);
    Label3->setCaption(QStringLiteral("转换到的控件之前的数据会丢失！"));
    Label3->move(24, 110);

    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("转  换"), 180, 158, 84, 28);
    Button1->setHint(QStringLiteral("开始数据转换"));

    Label1 = named(new Label(this), QStringLiteral("Label1"));
    Label1->hide();
    Label4 = named(new Label(this), QStringLiteral("Label4"));
    Label4->hide();
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->hide();

    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
