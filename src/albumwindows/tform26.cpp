/*
 * Lays out the full-screen dialog: a prompt, a resolution drop-down, a do-not-ask-again box, two
 * buttons and two hidden labels. Activation, both buttons and closing are wired to the form's
 * handlers.
 */
#include "albumwindows/tform26.h"

#include "forms/form_parts.h"

TForm26* Form26 = nullptr;

using namespace formparts;

TForm26::TForm26() : Form(QStringLiteral("Form26"), QStringLiteral("全屏设置："))
{
    describeXpDialog(this, QSize(340, 170), {.font = dialogFont()});

    Label1 = transparentLabel(this, QStringLiteral("Label1"),
                              QStringLiteral("你选用了全屏设置，请设置你运行软件时屏幕的分辩率："), 12, 40);
    ComboBox1 = dropDownList(
        this, QStringLiteral("ComboBox1"),
        {QStringLiteral("无变化"), QStringLiteral("640*480"), QStringLiteral("800*600"), QStringLiteral("1024*768")},
        QStringLiteral("请选择全屏后的分辩率"), 12, 68, 150);
    // Index 0 is the no-change entry, so the list opens there.
    ComboBox1->setItemIndex(0);
    CheckBox1 = checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("不再提示"),
                         QStringLiteral("选中后，即使窗体设置中使用了全屏也不会提示。"), 12, 104, 120);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("取  消"), 172, 134);
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 256, 134);
    // These labels start as 800 and 600 and are hidden at once; they hold values as text rather
    // than show captions.
    Label2 = transparentLabel(this, QStringLiteral("Label2"), QStringLiteral("800"), 200, 72);
    Label3 = transparentLabel(this, QStringLiteral("Label3"), QStringLiteral("600"), 240, 72);
    Label2->hide();
    Label3->hide();

    onActivate = [this] { FormActivate(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
