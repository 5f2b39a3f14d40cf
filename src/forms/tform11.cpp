/*
 * Builds the borderless, always-on-top "介面转换" dialog, with six rows of label, path box and browse
 * button inside one group box. Below the group sit OK, clear and exit buttons. A loop creates the
 * rows, filling the Labels, Edits and SpeedButtons arrays from index 1 and pointing the Edit1 to
 * Edit6 fields at the same boxes. The constructor then binds each browse button to one shared
 * handler that gets the row, and binds the three buttons, activation and close to their handlers.
 */
#include "forms/tform11.h"

#include "platform/controls/xp_frame.h"

TForm11* Form11 = nullptr;

namespace {

// Sets the object name and returns the same pointer, so creation and naming fit in one expression.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm11::TForm11() : Form(QStringLiteral("Form11"), QStringLiteral("介面转换"))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(420, 290);
    // The frame gets the form as parent and is not stored.
    new XpFrame(this);

    GroupBox1 = named(new GroupBox(this), QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("请输入介面的路径："));
    GroupBox1->setBounds(12, 32, 396, 206);

    const QStringList captions = {QStringLiteral("介面一："), QStringLiteral("介面二："), QStringLiteral("介面三："),
                                  QStringLiteral("介面四："), QStringLiteral("介面五："), QStringLiteral("介面六：")};
    // Rows are 29 px apart from y 24, so row 6 starts at 169, inside the group's 206 px height.
    // Each label sits 4 px lower than its row so it lines up with the 22 px box.
    for (int row = 1; row <= 6; ++row) {
        const int y = 24 + (row - 1) * 29;
        Labels[row] = named(new Label(GroupBox1), QStringLiteral("Label%1").arg(row));
        Labels[row]->setCaption(captions[row - 1]);
        Labels[row]->move(12, y + 4);
        Edits[row] = named(new Edit(GroupBox1), QStringLiteral("Edit%1").arg(row));
        Edits[row]->setHint(QStringLiteral("介面文件路径"));
        Edits[row]->setBounds(72, y, 226, 22);
        SpeedButtons[row] = named(new SpeedButton(GroupBox1), QStringLiteral("SpeedButton%1").arg(row));
        SpeedButtons[row]->setCaption(QStringLiteral("选择介面"));
        SpeedButtons[row]->setHint(QStringLiteral("选择介面文件"));
        SpeedButtons[row]->setBounds(306, y, 76, 22);
        // row is captured by value, so each button passes its own row number to the shared
        // SpeedButtonClick.
        SpeedButtons[row]->events.onClick = [this, row] { SpeedButtonClick(row); };
    }
    // These fields are the same objects as Edits[1] to Edits[6].
    Edit1 = Edits[1];
    Edit2 = Edits[2];
    Edit3 = Edits[3];
    Edit4 = Edits[4];
    Edit5 = Edits[5];
    Edit6 = Edits[6];

    // The three buttons are 90 px wide and start 125 px apart, at x 40, 165 and 290.
    BitBtn1 = named(new Button(this), QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("确  定"));
    BitBtn1->setBounds(40, 250, 90, 26);
    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("清  空"));
    Button1->setBounds(165, 250, 90, 26);
    BitBtn2 = named(new Button(this), QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("退  出"));
    BitBtn2->setBounds(290, 250, 90, 26);

    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    Button1->events.onClick = [this] { Button1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
