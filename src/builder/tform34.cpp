/*
 * Builds the output dialog: a name edit with a preset name, the autorun check box, and a drive box
 * tied to a folder list inside the save-path group, whose right-click menu offers one item for
 * making a folder. Handlers for save, that item, activation and close are wired last.
 */
#include "builder/tform34.h"

#include "forms/form_parts.h"

TForm34* Form34 = nullptr;

using namespace formparts;

TForm34::TForm34() : Form(QStringLiteral("Form34"), QStringLiteral("请选择保存路径："))
{
    describeXpDialog(this, QSize(321, 405));

    Label2 = named(new Label(this), QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("相册名称："));
    Label2->setBounds(16, 44, 70, 16);
    Edit1 = edit(this, QStringLiteral("Edit1"), QStringLiteral("为您的相册起个名字"), 86, 40, 219, 22);
    Edit1->setText(QStringLiteral("Zozeviv"));

    CheckBox1 = checkBox(this, QStringLiteral("CheckBox1"), QStringLiteral("带自启动文件"),
                         QStringLiteral("选中后当相册做成光盘时会自动运行相册"), 16, 72, 200, 20);

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("保存路径："), QRect(10, 100, 301, 256));
    DriveComboBox1 = named(new DriveComboBox(GroupBox1), QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setBounds(10, 22, 281, 22);
    DirectoryListBox1 = named(new DirectoryListBox(GroupBox1), QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setBounds(10, 50, 281, 172);
    // The folder list is built before this call so the drive box has a list to tie to.
    DriveComboBox1->setDirList(DirectoryListBox1);
    // The box shows where the album goes: the highlighted folder.
    DriveComboBox1->setShowsFolderPath(true);
    Label1 = named(new Label(GroupBox1), QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("在目录框内点击鼠标右键可创建目录！"));
    Label1->setBounds(10, 230, 281, 16);

    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("保  存"), 119, 366, 82, 28);

    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("创建目录"));
    DirectoryListBox1->setPopupMenu(PopupMenu1);

    // Wired after every control exists, so no handler can meet an unset field.
    Button1->events.onClick = [this] { Button1Click(); };
    N1->onClick = [this] { N1Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
