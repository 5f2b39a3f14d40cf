/*
 * Builds the interface list dialog: six rows inside a group box, each with a label, a path box and
 * a pick button, and three buttons along the bottom. Each button, activation and close is wired to
 * the class's handlers.
 */
#include "designer/tform11.h"

#include "forms/form_parts.h"

TForm11* Form11 = nullptr;

using namespace formparts;

TForm11::TForm11() : Form(QStringLiteral("Form11"), QStringLiteral("介面转换"))
{
    describeXpDialog(this, QSize(420, 290));

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("请输入介面的路径："),
                         QRect(12, 32, 396, 206));

    const QStringList captions = {QStringLiteral("介面一："), QStringLiteral("介面二："), QStringLiteral("介面三："),
                                  QStringLiteral("介面四："), QStringLiteral("介面五："), QStringLiteral("介面六：")};
    // Rows start at 24 and step by 29, so row 3 sits at 24 + 2 * 29 = 82. Its label sits 4 lower
    // to line up with the 22-high box. Index 0 of each array stays null.
    for (int row = 1; row <= 6; ++row) {
        const int y = 24 + (row - 1) * 29;
        Labels[row] = label(GroupBox1, QStringLiteral("Label%1").arg(row), captions[row - 1], 12, y + 4);
        Edits[row] = edit(GroupBox1, QStringLiteral("Edit%1").arg(row), QStringLiteral("介面文件路径"), 72, y, 226, 22);
        SpeedButtons[row] = speedButton(GroupBox1, QStringLiteral("SpeedButton%1").arg(row), QStringLiteral("选择介面"),
                                        QStringLiteral("选择介面文件"), 306, y, 76, 22);
        // row is captured by value, so each pick button passes its own row.
        SpeedButtons[row]->events.onClick = [this, row] { SpeedButtonClick(row); };
    }
    Edit1 = Edits[1];
    Edit2 = Edits[2];
    Edit3 = Edits[3];
    Edit4 = Edits[4];
    Edit5 = Edits[5];
    Edit6 = Edits[6];

    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 40, 250, 90, 26);
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("清  空"), 165, 250, 90, 26);
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("退  出"), 290, 250, 90, 26);

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    Button1->events.onClick = [this] { Button1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
