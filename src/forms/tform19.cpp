/*
 * Builds the borderless, always-on-top dialog "附件制作" at a fixed size and place, and wires its
 * buttons and its close event to the form's handlers. A group box holds the open button and three
 * radio choices: attachment one, attachment two, or screen saver. An OLE container below it
 * previews the file, and exit and confirm buttons close the form. Attachment one is checked at
 * construction, so a choice is already set before the user picks one.
 */
#include "forms/tform19.h"

#include "platform/controls/xp_frame.h"
#include "platform/font_def.h"

TForm19* Form19 = nullptr;

namespace {

// Sets the Qt object name and returns the same pointer typed as given, so a control can be made,
// named and stored in one expression.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm19::TForm19() : Form(QStringLiteral("Form19"), QStringLiteral("附件制作"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    setGeometry(214, 133, 416, 376);
    FontDef font;
    font.height = -13;
    QWidget::setFont(font.toQFont());
    // No pointer to the frame is kept; it is made with the form as its parent.
    new XpFrame(this);

    GroupBox1 = named(new GroupBox(this), QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("输入文件："));
    GroupBox1->setColor(16775159);
    GroupBox1->setBounds(16, 36, 384, 100);
    // The open button and the radio buttons are children of GroupBox1, so their bounds are
    // measured from the box's corner and not the form's.
    Button1 = named(new Button(GroupBox1), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("打   开"));
    Button1->setHint(QStringLiteral("打开选择单个的运行文件"));
    Button1->setBounds(20, 28, 90, 28);
    RadioButton2 = named(new RadioButton(GroupBox1), QStringLiteral("RadioButton2"));
    RadioButton2->setCaption(QStringLiteral("作为附件一"));
    RadioButton2->setHint(QStringLiteral("作为主窗体的附件，点击\"附件\"按钮即可运行该文件。"));
    RadioButton2->setBounds(140, 20, 110, 20);
    RadioButton3 = named(new RadioButton(GroupBox1), QStringLiteral("RadioButton3"));
    RadioButton3->setCaption(QStringLiteral("作为附件二"));
    RadioButton3->setHint(QStringLiteral("作为系统设置窗体的附件，点击\"附件\"按钮即可运行该文件。"));
    RadioButton3->setBounds(140, 44, 110, 20);
    RadioButton1 = named(new RadioButton(GroupBox1), QStringLiteral("RadioButton1"));
    RadioButton1->setCaption(QStringLiteral("作为屏幕保护"));
    RadioButton1->setHint(QStringLiteral("作为主窗体中的屏幕保护程序，点击\"屏幕保护\"按钮即可运行该文件。"));
    RadioButton1->setBounds(140, 68, 120, 20);
    // Attachment one is the choice before the user picks one.
    RadioButton2->setChecked(true);

    OleContainer1 = named(new OleContainerBox(this), QStringLiteral("OleContainer1"));
    OleContainer1->setHint(QStringLiteral("浏览窗口，当加入文件后可浏览文件，双击可以运行文件。"));
    OleContainer1->setBounds(24, 148, 369, 161);

    BitBtn1 = named(new Button(this), QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("退  出"));
    BitBtn1->setBounds(300, 330, 90, 28);
    // Confirm stands at x 196, to the left of exit at x 300; both are 90 x 28 at y 330, below the
    // preview, which ends at y 309.
    BitBtn2 = named(new Button(this), QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("确  定"));
    BitBtn2->setBounds(196, 330, 90, 28);

    Button1->events.onClick = [this] { Button1Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
