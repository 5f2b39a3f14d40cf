/*
 * Builds the attachment maker: a group box holding the open button and three radio buttons that
 * choose where the file goes, the object container below it, and the exit and confirm buttons.
 * Clicks and close are wired to the class's handlers, and no activation handler is set.
 */
#include "designer/tform19.h"

#include "forms/form_parts.h"

TForm19* Form19 = nullptr;

using namespace formparts;

TForm19::TForm19() : Form(QStringLiteral("Form19"), QStringLiteral("附件制作"))
{
    describeXpDialog(this, QRect(214, 133, 416, 376), {.font = dialogFont()});

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("输入文件："), QRect(16, 36, 384, 100));
    GroupBox1->setColor(16775159);
    // Button1 and the radio buttons take GroupBox1 as parent, so their positions count from the
    // group box. The radio buttons stand 24 apart, at 20, 44 and 68.
    Button1 = button(GroupBox1, QStringLiteral("Button1"), QStringLiteral("打   开"), 20, 28, 90, 28);
    Button1->setHint(QStringLiteral("打开选择单个的运行文件"));
    RadioButton2 = radioButton(GroupBox1, QStringLiteral("RadioButton2"), QStringLiteral("作为附件一"),
                               QStringLiteral("作为主窗体的附件，点击\"附件\"按钮即可运行该文件。"), 140, 20, 110, 20);
    RadioButton3 = radioButton(GroupBox1, QStringLiteral("RadioButton3"), QStringLiteral("作为附件二"),
                               QStringLiteral("作为系统设置窗体的附件，点击\"附件\"按钮即可运行该文件。"), 140, 44, 110,
                               20);
    RadioButton1 = radioButton(GroupBox1, QStringLiteral("RadioButton1"), QStringLiteral("作为屏幕保护"),
                               QStringLiteral("作为主窗体中的屏幕保护程序，点击\"屏幕保护\"按钮即可运行该文件。"), 140,
                               68, 120, 20);
    // The first attachment is the choice when the window opens.
    RadioButton2->setChecked(true);

    OleContainer1 = named(new OleContainerBox(this), QStringLiteral("OleContainer1"));
    OleContainer1->setHint(QStringLiteral("浏览窗口，当加入文件后可浏览文件，双击可以运行文件。"));
    OleContainer1->setBounds(24, 148, 369, 161);

    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("退  出"), 300, 330, 90, 28);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("确  定"), 196, 330, 90, 28);

    Button1->events.onClick = [this] { Button1Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
