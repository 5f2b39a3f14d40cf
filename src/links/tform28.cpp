/*
 * Builds the quick link window: a folder tree, a page-size list from 1 to 20, the picture option,
 * two buttons, and a 10 ms timer that stays off until a run starts. An edit, a file list and a
 * memo are kept hidden; they carry a run's folder, its picture files and their names.
 * arrangeForMainImage sizes the window according to whether the picture option shows.
 */
#include "links/tform28.h"

#include "forms/form_parts.h"
#include "platform/file_filter.h"

TForm28* Form28 = nullptr;

using namespace formparts;

TForm28::TForm28() : Form(QStringLiteral("Form28"), QStringLiteral("请选择文件路径："))
{
    describeXpDialog(this, QSize(280, 384));

    ShellTreeView1 = named(new ShellTreeView(this), QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setHint(QStringLiteral("选择图片文件所在位置。"));
    ShellTreeView1->setBounds(8, 30, 264, 198);

    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->hide();
    // The mask limits the listed files to picture types, so a run links only pictures.
    FileListBox1 = named(new FileListBox(this), QStringLiteral("FileListBox1"));
    // The pictures of every kind an album shows.
    FileListBox1->setMask(pictureFilePatterns().join(u';'));
    FileListBox1->hide();
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->setScrollBars(Memo::Both);
    Memo1->setWordWrap(false);
    Memo1->hide();

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("选项："), QRect(8, 236, 264, 97));
    Label1 = label(GroupBox1, QStringLiteral("Label1"), QStringLiteral("副控件个数："), 16, 28);
    // Only the listed sizes can be chosen: a run without a page size would never end.
    QStringList sizes;
    for (int k = 1; k <= 20; ++k)
        sizes.append(QString::number(k));
    ComboBox1 = dropDownList(GroupBox1, QStringLiteral("ComboBox1"), sizes, QStringLiteral("选择您所使用的副控件个数"),
                             110, 24, 80, 22);
    // Index 0 is a page size of 1, since Timer1Timer uses itemIndex + 1 files per page.
    ComboBox1->setItemIndex(0);
    CheckBox1 = checkBox(GroupBox1, QStringLiteral("CheckBox1"), QStringLiteral("与转换变化同一设置"),
                         QStringLiteral("副图像的转换变化使用连接设置中的图片"), 16, 60, 200, 20);

    BitBtn2 = named(new Button(this), QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("确  定"));
    BitBtn1 = named(new Button(this), QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("退  出"));
    arrangeForMainImage(true);
    setHeight(384);

    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    // Each 10 ms tick fills one page, so a large folder fills steadily without blocking the
    // window.
    Timer1->setInterval(10);

    Timer1->onTimer = [this] { Timer1Timer(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}

// Without the option, the group shrinks from 97 to 64 pixels, the buttons move up from 336 to 311,
// and the window shrinks from 383 to 357.
void TForm28::arrangeForMainImage(bool mainImage)
{
    CheckBox1->setVisible(mainImage);
    GroupBox1->setHeight(mainImage ? 97 : 64);
    const int buttonsTop = mainImage ? 336 : 311;
    BitBtn2->setBounds(44, buttonsTop, 82, 26);
    BitBtn1->setBounds(154, buttonsTop, 82, 26);
    setHeight(mainImage ? 383 : 357);
}
