// Tutorial steps 20 to 26: the system-settings window and its buttons, the about window, the
// start-up and end windows, the way back to the main window with the background songs, and the
// Finish dialog. "浏览窗体" makes each of these windows the designed one in turn.
#include "designer/tutorial_actions.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform5.h"
#include "forms/tform6.h"

#include "platform/controls/speed_button.h"

namespace tutorial {

namespace {

// The album windows stand 80 pixels below and 23 right of the main window's corner, 465 x 385.
void placeRelativeToMainWindow(RadioGroup* placement, Edit* height, Edit* width, Edit* top, Edit* left)
{
    placement->setItemIndex(0);
    height->setText(QStringLiteral("385"));
    width->setText(QStringLiteral("465"));
    top->setText(QStringLiteral("80"));
    left->setText(QStringLiteral("23"));
}

}  // namespace

void systemSettingsWindow()
{
    Form6->N41Click();
    confirm([] { Form5->Button10Click(); });
    Form6->N41Click();
    TForm5* d = Form5;
    placeRelativeToMainWindow(d->RadioGroup14, d->Edit38, d->Edit39, d->Edit40, d->Edit41);
    d->CheckBox4->setChecked(true);
    d->CheckBox16->setChecked(true);
    d->CheckBox17->setChecked(true);
    d->RadioButton11->setChecked(true);
    d->Edit36->setText(QStringLiteral("\\SKINS\\SKINS3\\sys.jpg"));
    confirm([d] { d->BitBtn1Click(); });
}

// The music and prompt-sound switches show "caption2" while they are off.
void systemSettingsButtons()
{
    struct Row {
        const char* section;
        SpeedButton* button;
        const char* caption2;
        int top;
        const char* caption;
        int colour;
    };
    const Row rows[] = {
        {"soft2", Form15->SpeedButton41, nullptr, 60, "运行附件", 16759295},
        {"music", Form15->SpeedButton37, "启动音乐", 142, "关闭音乐", 16759295},
        {"wav", Form15->SpeedButton38, "启动提示音", 227, "关闭提示音", 16759295},
        {"ok", Form15->SpeedButton1, nullptr, 313, "确  定", 16711808},
    };
    for (const Row& row : rows) {
        const QString section = QLatin1String(row.section);
        styleButton(row.button, section, Bold::No, Face::SansSerif);
        if (row.caption2)
            canvas().writeString(section, QStringLiteral("caption2"), QString::fromUtf8(row.caption2));
    }
    for (const Row& row : rows) {
        runGeneralSettings(SettingsOf::SettingsWindowButton, QLatin1String(row.section),
                           {40, 88, row.top, 50, QString::fromUtf8(row.caption), row.colour});
    }
}

// The about window's OK is a flat button without a caption over its background picture.
void aboutWindow()
{
    Form6->N42Click();
    confirm([] { Form5->Button10Click(); });
    Form6->N42Click();
    TForm5* d = Form5;
    placeRelativeToMainWindow(d->RadioGroup12, d->Edit32, d->Edit33, d->Edit34, d->Edit35);
    d->CheckBox18->setChecked(true);
    d->CheckBox19->setChecked(true);
    d->Edit30->setText(QStringLiteral("\\SKINS\\SKINS3\\about.jpg"));
    confirm([d] { d->BitBtn1Click(); });

    styleButton(Form14->SpeedButton1, QStringLiteral("ok2"), Bold::No, Face::Kept);
    runGeneralSettings(SettingsOf::AboutWindowButton, QStringLiteral("ok2"), {40, 88, 333, 359, QString()});
}

// Shown for five seconds at the size of its picture.
void startupWindow()
{
    Form6->form11Click();
    TForm5* d = Form5;
    d->RadioGroup2->setItemIndex(2);
    d->CheckBox11->setChecked(true);
    d->Edit7->setText(QStringLiteral("5000"));
    d->Edit1->setText(QStringLiteral("\\SKINS\\SKINS3\\open1.jpg"));
    confirm([d] { d->BitBtn1Click(); });
}

// Shown for two seconds at the size of its picture; then the end window is designed.
void endWindow()
{
    Form6->N39Click();
    TForm5* d = Form5;
    d->RadioGroup10->setItemIndex(2);
    d->CheckBox14->setChecked(true);
    d->Edit28->setText(QStringLiteral("2000"));
    d->Edit23->setText(QStringLiteral("\\SKINS\\SKINS3\\exit.jpg"));
    confirm([d] { d->BitBtn1Click(); });
    Form6->N39Click();
    confirm([] { Form5->Button10Click(); });
}

void backgroundSongs()
{
    Form6->Form31Click();
    confirm([] { Form5->Button10Click(); });
    IniFile& ini = canvas();
    const QString songs = QStringLiteral("song");
    ini.writeString(songs, QStringLiteral("play"), QStringLiteral("yes"));
    ini.writeInteger(songs, QStringLiteral("how"), 3);
    for (int k = 0; k < 3; ++k)
        ini.writeString(songs, QStringLiteral("song%1").arg(k), QStringLiteral("\\sound\\%1.ogg").arg(k + 1));
}

void finish()
{
    Form6->N24Click();
}

}  // namespace tutorial
