/*
 * Builds the "请选择保存路径：" window, a borderless, stay-on-top 321 by 405 dialog drawn inside an
 * XpFrame. At the top, Edit1 holds the album name, preset to "Zozeviv", and CheckBox1 chooses
 * whether to add an autorun file. In GroupBox1, a drive combo is linked to a directory list, and a
 * right click on the list opens PopupMenu1 with its one item, "创建目录". Button1 saves, and its
 * handler, the menu item's handler, and the activate and close handlers are bound only after all
 * controls exist. Form34 starts null, and nothing here assigns it.
 */
#include "forms/tform34.h"

#include "platform/controls/xp_frame.h"

TForm34* Form34 = nullptr;

namespace {

// Returns its argument, so a control is created, named and stored in one statement.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm34::TForm34() : Form(QStringLiteral("Form34"), QStringLiteral("请选择保存路径："))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(321, 405);
    new XpFrame(this);

    Label2 = named(new Label(this), QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("相册名称："));
    Label2->setBounds(16, 44, 70, 16);
    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->setBounds(86, 40, 219, 22);
    Edit1->setText(QStringLiteral("Zozeviv"));
    Edit1->setHint(QStringLiteral("为您的相册起个名字"));

    CheckBox1 = named(new CheckBox(this), QStringLiteral("CheckBox1"));
    CheckBox1->setCaption(QStringLiteral("带自启动文件"));
    CheckBox1->setHint(QStringLiteral("选中后当相册做成光盘时会自动运行相册"));
    CheckBox1->setBounds(16, 72, 200, 20);

    GroupBox1 = named(new GroupBox(this), QStringLiteral("GroupBox1"));
    GroupBox1->setCaption(QStringLiteral("保存路径："));
    GroupBox1->setBounds(10, 100, 301, 256);
    // Its parent is GroupBox1, so bounds are relative to the box. The combo's 10, 22 inside a box
    // at 10, 100 lands at 20, 122 in the window.
    DriveComboBox1 = named(new DriveComboBox(GroupBox1), QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setBounds(10, 22, 281, 22);
    DirectoryListBox1 = named(new DirectoryListBox(GroupBox1), QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setBounds(10, 50, 281, 172);
    // The directory list must already exist to be linked, which is why it is created before this
    // call.
    DriveComboBox1->setDirList(DirectoryListBox1);
    Label1 = named(new Label(GroupBox1), QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("在目录框内点击鼠标右键可创建目录！"));
    Label1->setBounds(10, 230, 281, 16);

    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("保  存"));
    Button1->setBounds(119, 366, 82, 28);

    // The menu is given to DirectoryListBox1 only after N1 is added, so it already has its item
    // when it is attached.
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // addItem returns the item, which is kept in N1 so its click handler can be bound below.
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("创建目录"));
    DirectoryListBox1->setPopupMenu(PopupMenu1);

    Button1->events.onClick = [this] { Button1Click(); };
    N1->onClick = [this] { N1Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
