/*
 * Builds the viewer's settings window and wires its events: a file association group, and a music
 * group whose drive box, folder list and song list are chained so that picking a folder fills the
 * playlist. The background media player and the 10 ms next-song timer are also created here. The
 * association table gets one row per picture kind.
 */
#include "viewer/tform37.h"

#include "forms/form_parts.h"
#include "forms/program_environment.h"
#include "platform/controls/media_player.h"

TForm37* Form37 = nullptr;

using namespace formparts;

namespace {

// One association row for a picture kind, e.g. "jpg" gives the extension ".jpg", the type
// "Varifex.jpg" and the description "JPG图像文件". The last two fields are left empty here.
FileAssociation associationRow(const char* kind)
{
    const QString k = QLatin1String(kind);
    return {u'.' + k, QLatin1String("Varifex.") + k, k.toUpper() + QStringLiteral("图像文件"), QString(), QString()};
}

}  // namespace

TForm37::TForm37() : Form(QStringLiteral("Form37"), QStringLiteral("图像浏览器"))
{
    describeXpDialog(this, QSize(482, 539), {.stayOnTop = false});

    GroupBox1 = groupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("文件关联设置："), QRect(16, 36, 450, 112));
    Label1 = label(GroupBox1, QStringLiteral("Label1"),
                   QStringLiteral("点击以下按钮将用本软件来观赏BMP、JPG、PTT、PST图像文件！"), 16, 28);
    XP_Button1 = button(GroupBox1, QStringLiteral("XP_Button1"), QStringLiteral("文件关联"), 16, 60, 100, 28);
    XP_Button1->setHint(QStringLiteral("点击与Jpg、Bmp文件关联"));
    Label2 = named(new Label(GroupBox1), QStringLiteral("Label2"));
    Label2->move(136, 67);
    FontDef resultFont;
    resultFont.color = 8421631;
    Label2->setFont(resultFont);
    Label2->hide();

    GroupBox2 = groupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("背景音乐设置："), QRect(16, 160, 450, 318));
    XP_CheckBox1 = checkBox(GroupBox2, QStringLiteral("XP_CheckBox1"), QStringLiteral("是否浏览图片时使用背景音乐"),
                            QStringLiteral("选中后当浏览Jpg、Bmp图片的时候会自动播放音乐"), 16, 26, 300, 20);

    GroupBox3 = groupBox(GroupBox2, QStringLiteral("GroupBox3"), QStringLiteral("请选择背景音乐的位置："),
                         QRect(12, 56, 426, 250));
    DriveComboBox1 = named(new DriveComboBox(GroupBox3), QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setBounds(12, 26, 196, 22);
    DirectoryListBox1 = named(new DirectoryListBox(GroupBox3), QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setBounds(12, 54, 196, 184);
    FileListBox1 = named(new FileListBox(GroupBox3), QStringLiteral("FileListBox1"));
    // Besides the system's three kinds, the kinds the desktop's media back-end plays.
    FileListBox1->setMask(QStringLiteral("*.mp3;*.mid;*.wav;*.ogg;*.opus;*.flac;*.m4a;"));
    FileListBox1->setBounds(218, 26, 196, 174);
    XP_Button4 = button(GroupBox3, QStringLiteral("XP_Button4"), QStringLiteral("为此曲添加歌词"), 218, 210, 196, 28);
    // The drive box drives the folder list and the folder list the file list.
    DriveComboBox1->setDirList(DirectoryListBox1);
    // Each folder change reloads the song list from the new folder. The hook is set before the
    // starting folder is given, so the playlist follows every later folder change.
    DirectoryListBox1->onChange = [this] { FileListBox1->setDirectory(DirectoryListBox1->directory()); };
    DirectoryListBox1->setDirectory(programEnvironment().programFolder);
    // The three music lists start disabled; only the drive box is linked to the folder list above,
    // and the folder list feeds the song list through the hook.
    DriveComboBox1->setEnabled(false);
    DirectoryListBox1->setEnabled(false);
    FileListBox1->setEnabled(false);

    XP_Button2 = button(this, QStringLiteral("XP_Button2"), QStringLiteral("确  定"), 191, 494, 100, 30);

    MediaPlayer1 = new MediaPlayer(this);
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Created stopped; only the interval is fixed here.
    Timer1->setEnabled(false);
    Timer1->setInterval(10);

    // Rows in the order bmp, jpg, ptt, pst, filling all four places of the array.
    AssociationRows = {associationRow("bmp"), associationRow("jpg"), associationRow("ptt"), associationRow("pst")};

    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
    XP_Button2->events.onClick = [this] { XP_Button2Click(); };
    XP_Button4->events.onClick = [this] { XP_Button4Click(); };
    XP_CheckBox1->events.onClick = [this] { XP_CheckBox1Click(); };
    FileListBox1->events.onDblClick = [this] { FileListBox1DblClick(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    MediaPlayer1->onNotify = [this] { MediaPlayer1Notify(); };
    MediaPlayer1->onFailed = [this](const QString& message) {
        // What the desktop lacks (a sound output, a decoder for the kind) is said once; the song
        // box names each song that did not play.
        if (!MediaPlayer1->failureCause().isEmpty())
            reportPlayerFailure(*MediaPlayer1, message);
        // Runs on every failure, whether or not a desktop cause was reported above.
        MediaPlayer1Failed();
    };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
}
