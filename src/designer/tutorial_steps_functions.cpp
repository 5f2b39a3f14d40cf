// Tutorial steps 13 to 19: the association and other settings, the page indicator, the title
// picture, the window-adjust picture with the downward extension, and the function buttons.
#include "designer/tutorial_actions.h"

#include "albumwindows/tform20.h"
#include "albumwindows/tform25.h"
#include "forms/shared_variables.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "links/tform10.h"

#include "platform/controls/image.h"
#include "platform/controls/speed_button.h"

namespace tutorial {

namespace {

const QString kClickSound = QStringLiteral("\\sound\\START.WAV");
const QString kHoverSound = QStringLiteral("\\sound\\button.wav");
constexpr int kPageIndicatorPages = 20;

}  // namespace

// A main image's pages take the sub buttons along.
void association()
{
    Form6->N3Click();
    TForm10* d = Form10;
    d->CheckBox1->setChecked(false);
    d->CheckBox2->setChecked(false);
    d->CheckBox3->setChecked(true);
    d->CheckBox4->setChecked(false);
    d->CheckBox5->setChecked(false);
    d->CheckBox6->setChecked(false);
    d->ComboBox1->setItemIndex(0);
    confirm([d] { d->BitBtn2Click(); });
}

void otherSettings()
{
    Form6->N10Click();
    TForm25* d = Form25;
    d->CheckBox5->setChecked(true);
    d->CheckBox6->setChecked(true);
    d->CheckBox7->setChecked(false);
    d->CheckBox8->setChecked(true);
    d->ComboBox1->setItemIndex(0);
    confirm([d] { d->BitBtn1Click(); });
}

// Page k of the album shows "\SKINS\SKINS3\page<k>.bmp" in the indicator.
void pageIndicator()
{
    const QString section = QStringLiteral("pageforpic");
    Image* image = Form3->Images[56];
    shared().CurrentElement = section;
    showElement(image, section);
    runGeneralSettings(SettingsOf::MainPicture, section, {60, 72, 39, 537});
    loadPicture(image, section, QStringLiteral("\\SKINS\\SKINS3\\page0.bmp"));
    switchAutoSize(image, section);
    IniFile& ini = canvas();
    ini.writeInteger(QStringLiteral("pages"), QStringLiteral("time"), kPageIndicatorPages);
    for (int k = 1; k <= kPageIndicatorPages; ++k)
        ini.writeString(QStringLiteral("pages"), QStringLiteral("page%1").arg(k),
                        QStringLiteral("\\SKINS\\SKINS3\\page%1.bmp").arg(k));
}

void titlePicture()
{
    const QString section = QStringLiteral("captionpic");
    Image* image = Form3->Images[53];
    shared().CurrentElement = section;
    showElement(image, section);
    runGeneralSettings(SettingsOf::MainPicture, section, {385, 465, 82, 24});
    loadPicture(image, section, QStringLiteral("\\SKINS\\SKINS3\\open.jpg"));
}

void windowAdjustPicture()
{
    const QString section = QStringLiteral("formpic");
    Image* image = Form3->Images[60];
    shared().CurrentElement = section;
    showElement(image, section);
    giveHandCursor(image, section);
    loadPicture(image, section, QStringLiteral("\\SKINS\\SKINS3\\l9.jpg"), QStringLiteral("\\SKINS\\SKINS3\\l99.jpg"));
    canvas().writeString(section, QStringLiteral("sound"), kClickSound);
    canvas().writeString(section, QStringLiteral("sound2"), kHoverSound);
    runGeneralSettings(SettingsOf::MainPicture, section, {33, 111, 420, 520});
    switchAutoSize(image, section);
}

// The window grows 51 pixels downwards and shows decoration image 1 there. The decoration's
// control stays hidden until the interface is loaded again; its key already says "visible".
void downwardExtension()
{
    Form3->N83Click();
    TForm20* d = Form20;
    d->CheckBox3->setChecked(true);
    d->CheckBox3Click();
    d->Edit2->setText(QStringLiteral("51"));
    d->ComboBox2->setItemIndex(1);
    d->CheckBox4->setChecked(true);
    confirm([d] { d->BitBtn2Click(); });

    const QString section = QStringLiteral("pic1");
    shared().CurrentElement = section;
    canvas().writeString(section, QStringLiteral("visible"), QStringLiteral("true"));
    loadPicture(Form3->Images[3], section, QStringLiteral("\\SKINS\\SKINS3\\2.jpg"));
    runGeneralSettings(SettingsOf::MainPicture, section, {66, 646, 471, 0});
}

// Four bold buttons in a row on the extension: system settings, screen saver, about and exit.
void functionButtons()
{
    struct Row {
        const char* section;
        int button;
        int left;
        const char* caption;
    };
    static const Row rows[] = {
        {"sysforbutton", 47, 35, "系统设置"},
        {"egis", 40, 188, "屏幕保护"},
        {"aboutforbutton", 45, 342, "关     于"},
        {"closeforbutton", 36, 494, "退     出"},
    };
    for (const Row& row : rows)
        styleButton(Form3->SpeedButtons[row.button], QLatin1String(row.section), Bold::Yes, Face::SansSerif);
    for (const Row& row : rows) {
        runGeneralSettings(SettingsOf::MainButton, QLatin1String(row.section),
                           {28, 118, 492, row.left, QString::fromUtf8(row.caption), 16744576});
    }
}

}  // namespace tutorial
