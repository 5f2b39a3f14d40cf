/*
 * Builds the picture-list editor "页数设置框" and wires its buttons, list, timers and close event to
 * the form's handlers. A group box holds the visible list of picture paths, a hidden second list,
 * a count line that starts at "0" pages, and a small framed preview whose image starts hidden. It
 * also holds insert, clear and delete buttons and an interval edit, which starts at 3000
 * milliseconds. Beneath it sit a hidden path edit and the confirm and exit buttons. Two timers are
 * made disabled with a 1 ms interval; they save or load one entry per tick once a handler enables
 * them.
 */
#include "forms/tform21.h"

#include "forms/form_parts.h"

TForm21* Form21 = nullptr;

using namespace formparts;

namespace {

// The list's command buttons beside the preview.
Button* buttonAt(QWidget* parent, const QString& name, const QString& caption, const QString& hint, int left, int top)
{
    Button* b = button(parent, name, caption, left, top, 74, 26);
    b->setHint(hint);
    return b;
}

}  // namespace

TForm21::TForm21() : Form(QStringLiteral("Form21"), QStringLiteral("页数设置框"))
{
    describeXpDialog(this, QSize(440, 336));

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("请输入图片作为你的每一页："),
                         QRect(10, 32, 420, 256));

    ListBox1 = named(new ListBox(GroupBox1), QStringLiteral("ListBox1"));
    ListBox1->setHint(QStringLiteral("图片文件浏览框"));
    ListBox1->setBounds(12, 22, 236, 190);
    ListBox2 = named(new ListBox(GroupBox1), QStringLiteral("ListBox2"));
    ListBox2->hide();

    // The three labels read as one line, "当前共 0 页", with Label5 in the middle holding the count.
    Label3 = label(GroupBox1, QStringLiteral("Label3"), QStringLiteral("当前共"), 12, 224);
    Label5 = label(GroupBox1, QStringLiteral("Label5"), QStringLiteral("0"), 56, 224);
    Label4 = label(GroupBox1, QStringLiteral("Label4"), QStringLiteral("页"), 88, 224);

    Panel1 = named(new Panel(GroupBox1), QStringLiteral("Panel1"));
    Panel1->setHint(QStringLiteral("小型图片浏览器"));
    Panel1->setBevelOuter(Bevel::Lowered);
    Panel1->setBounds(260, 22, 148, 120);
    // The image fills the panel inside a 2-pixel margin (144 x 116 in 148 x 120); centred and
    // proportional, it fits a picture of any size without distortion.
    Image1 = named(new Image(Panel1), QStringLiteral("Image1"));
    Image1->setBounds(2, 2, 144, 116);
    Image1->setCenter(true);
    Image1->setProportional(true);
    Image1->hide();

    Button1 = buttonAt(GroupBox1, QStringLiteral("Button1"), QStringLiteral("插  入"), QStringLiteral("插入图片"), 260,
                       152);
    Button2 = buttonAt(GroupBox1, QStringLiteral("Button2"), QStringLiteral("全  清"),
                       QStringLiteral("清空浏览框中的所有图片"), 334, 152);
    Button3 = buttonAt(GroupBox1, QStringLiteral("Button3"), QStringLiteral("删  除"), QStringLiteral("删除指定的图片"),
                       260, 184);
    // Delete is the only command that starts disabled.
    Button3->setEnabled(false);

    Label6 = label(GroupBox1, QStringLiteral("Label6"), QStringLiteral("图像转变间隔时间："), 140, 224);
    Edit2 = named(new Edit(GroupBox1), QStringLiteral("Edit2"));
    Edit2->setHint(QStringLiteral("图片转换的间隔时间，以毫秒为单位。"));
    // The default interval, 3000 milliseconds, is 3 seconds between pictures.
    Edit2->setText(QStringLiteral("3000"));
    Edit2->setBounds(262, 220, 80, 22);

    // Edit3 belongs to the form, not the group box; it only carries the picked path and stays
    // hidden.
    Edit3 = named(new Edit(this), QStringLiteral("Edit3"));
    Edit3->hide();

    // Confirm and exit stand at y 298, below the group box, which ends at y 288 (32 + 256).
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("确  定"), 110, 298, 90, 28);
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("退  出"), 240, 298, 90, 28);

    // Both timers stay off until a handler enables them, and they tick every millisecond after
    // that.
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    Timer1->setInterval(1);
    Timer3 = new Timer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setEnabled(false);
    Timer3->setInterval(1);

    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer3->onTimer = [this] { Timer3Timer(); };
    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    Button3->events.onClick = [this] { Button3Click(); };
    // Only the press position reaches the handler; the mouse button and the shift state are
    // dropped.
    ListBox1->events.onMouseDown = [this](MouseButton, ShiftState, int x, int y) { ListBox1MouseDown(x, y); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
