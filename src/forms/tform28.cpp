/*
 * Builds the borderless, always-on-top folder dialog. It holds a shell tree for choosing the
 * pictures' folder, an options group with a count list from 1 to 20 and a check box, two buttons,
 * and a hidden edit, file list (jpg and bmp only) and memo. The constructor creates every control,
 * applies the layout that includes the check box, and only then binds the timer, button, activate
 * and close events. arrangeForMainImage can be called again to switch between the two layouts.
 */
#include "forms/tform28.h"

#include "platform/controls/xp_frame.h"

TForm28* Form28 = nullptr;

namespace {

// Sets the object name and hands back the same pointer, so each control is created, named and
// stored in one expression.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm28::TForm28() : Form(QStringLiteral("Form28"), QStringLiteral("请选择文件路径："))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(280, 384);
    new XpFrame(this);

    ShellTreeView1 = named(new ShellTreeView(this), QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setHint(QStringLiteral("选择图片文件所在位置。"));
    ShellTreeView1->setBounds(8, 30, 264, 198);

    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->hide();
    FileListBox1 = named(new FileListBox(this), QStringLiteral("FileListBox1"));
    FileListBox1->setMask(QStringLiteral("*.jpg;*.bmp"));
    FileListBox1->hide();
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->setScrollBars(Memo::Both);
    Memo1->setWordWrap(false);
    Memo1->hide();

    GroupBox1 = named(new GroupBox(this), QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("选项："));
    GroupBox1->setBounds(8, 236, 264, 97);
    Label1 = named(new Label(GroupBox1), QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("副控件个数："));
    Label1->move(16, 28);
    ComboBox1 = named(new ComboBox(GroupBox1), QStringLiteral("ComboBox1"));
    // Only the listed sizes can be chosen: a run without a page size would never end.
    ComboBox1->setStyle(ComboBox::DropDownList);
    QStringList sizes;
    // Fills the list with the items "1" through "20", so item index 0 below selects "1".
    for (int k = 1; k <= 20; ++k)
        sizes.append(QString::number(k));
    ComboBox1->setItems(sizes);
    ComboBox1->setItemIndex(0);
    ComboBox1->setHint(QStringLiteral("选择您所使用的副控件个数"));
    ComboBox1->setBounds(110, 24, 80, 22);
    CheckBox1 = named(new CheckBox(GroupBox1), QStringLiteral("CheckBox1"));
    CheckBox1->setCaption(QStringLiteral("与转换变化同一设置"));
    CheckBox1->setHint(QStringLiteral("副图像的转换变化使用连接设置中的图片"));
    CheckBox1->setBounds(16, 60, 200, 20);

    BitBtn2 = named(new Button(this), QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("确  定"));
    BitBtn1 = named(new Button(this), QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("退  出"));
    arrangeForMainImage(true);
    // Runs after the layout call, so the window ends up 384 high rather than the 383 that the
    // layout sets.
    setHeight(384);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Starts switched off and ticks every 10 ms once something enables it.
    Timer1->setEnabled(false);
    Timer1->setInterval(10);

    Timer1->onTimer = [this] { Timer1Timer(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}

// With mainImage false, the check box is hidden, the group box shrinks from 97 to 64 and the
// buttons move up from 336 to 311. The window shrinks from 383 to 357, and the buttons still clear
// the box's bottom edge (236+64=300, which is less than 311).
void TForm28::arrangeForMainImage(bool mainImage)
{
    CheckBox1->setVisible(mainImage);
    GroupBox1->setHeight(mainImage ? 97 : 64);
    const int buttonsTop = mainImage ? 336 : 311;
    BitBtn2->setBounds(44, buttonsTop, 82, 26);
    BitBtn1->setBounds(154, buttonsTop, 82, 26);
    setHeight(mainImage ? 383 : 357);
}
