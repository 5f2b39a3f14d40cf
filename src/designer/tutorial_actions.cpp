// "自动执行此步": the dispatch on the tutorial's current step, and the conventions its steps share.
#include "designer/tutorial_actions.h"

#include "albumwindows/album_window_ini.h"
#include "canvas/placement.h"
#include "design/menu_dialogs.h"

#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform4.h"

#include "model/font_keys.h"

#include "platform/controls/image.h"
#include "platform/controls/speed_button.h"
#include "platform/handler_guard.h"

#include <array>

namespace tutorial {

IniFile& canvas()
{
    return openedIni(shared().CanvasIni);
}

void confirm(const std::function<void()>& command)
{
    runGuarded(command);
}

void showElement(QWidget* control, const QString& section)
{
    control->show();
    canvas().writeString(section, QStringLiteral("visible"), QStringLiteral("true"));
}

void loadPicture(Image* image, const QString& section, const QString& picture, const QString& picture2)
{
    image->loadPicture(Form1->Edit1->text() + picture);
    canvas().writeString(section, QStringLiteral("picture"), picture);
    if (!picture2.isEmpty())
        canvas().writeString(section, QStringLiteral("picture2"), picture2);
}

void switchAutoSize(Image* image, const QString& section)
{
    image->setAutoSize(true);
    canvas().writeBool(section, QStringLiteral("autosize"), image->autoSize());
}

void runGeneralSettings(SettingsOf owner, const QString& section, const GeneralSettings& fields)
{
    shared().CurrentElement = section;
    switch (owner) {
    case SettingsOf::MainButton:
        Form3->N14Click();
        break;
    case SettingsOf::MainPicture:
        Form3->N10Click();
        break;
    case SettingsOf::SettingsWindowButton:
        Form15->N14Click();
        break;
    case SettingsOf::AboutWindowButton:
        Form14->N14Click();
        break;
    }
    const auto fill = [](Edit* edit, const std::optional<int>& value) {
        if (value)
            edit->setText(QString::number(*value));
    };
    fill(Form4->Edit1, fields.height);
    fill(Form4->Edit2, fields.width);
    fill(Form4->Edit3, fields.top);
    fill(Form4->Edit4, fields.left);
    if (fields.caption)
        Form4->Edit5->setText(*fields.caption);
    if (fields.colour)
        Form4->Shape1->setBrushColor(*fields.colour);
    confirm([] { Form4->BitBtn1Click(); });
}

void styleButton(SpeedButton* button, const QString& section, Bold bold, Face face)
{
    IniFile& ini = canvas();
    showElement(button, section);
    giveHandCursor(button, section);
    if (bold == Bold::Yes) {
        FontDef font = button->font();
        font.bold = true;
        button->setFont(font);
        ini.writeBool(section, fontkeys::bold(), button->font().bold);
    }
    if (face == Face::SansSerif) {
        FontDef font = button->font();
        font.name = QStringLiteral("MS Sans Serif");
        font.setSize(10);
        button->setFont(font);
        ini.writeString(section, fontkeys::name(), button->font().name);
        ini.writeInteger(section, fontkeys::size(), button->font().size());
    }
    button->setFlat(true);
    ini.writeBool(section, QStringLiteral("flat"), button->flat());
}

// The bulk commands write through DialogIni, which the palette's activation opens in a design;
// it is opened here when nothing has opened it yet, as the other settings dialogs do.
void prepareBulk()
{
    disarmPalette(QStringLiteral("clear"));
    setAsideForMenuDialog();
    settingsDialogIni();
}

void restoreBulk()
{
    returnFromMenuDialog();
}

}  // namespace tutorial

namespace {

struct Step {
    void (*perform)();
    // Steps 1, 5 and 26 leave the tutorial where it is: step 1 moves on only when New goes on,
    // the interface list's OK moves it on from step 5 by itself, and step 26 is the last.
    bool advances;
};

constexpr std::array<Step, 26> kSteps = {{
    {tutorial::newInterface, false},
    {tutorial::mainWindow, true},
    {tutorial::placeWindowPictures, true},
    {tutorial::dressWindowPictures, true},
    {tutorial::interfaceList, false},
    {tutorial::pagePictures, true},
    {tutorial::bulkSubImages, true},
    {tutorial::bulkSubButtons, true},
    {tutorial::bulkMainImages, true},
    {tutorial::mainImagePictures, true},
    {tutorial::quickLink, true},
    {tutorial::linkConversion, true},
    {tutorial::association, true},
    {tutorial::otherSettings, true},
    {tutorial::pageIndicator, true},
    {tutorial::titlePicture, true},
    {tutorial::windowAdjustPicture, true},
    {tutorial::downwardExtension, true},
    {tutorial::functionButtons, true},
    {tutorial::systemSettingsWindow, true},
    {tutorial::systemSettingsButtons, true},
    {tutorial::aboutWindow, true},
    {tutorial::startupWindow, true},
    {tutorial::endWindow, true},
    {tutorial::backgroundSongs, true},
    {tutorial::finish, false},
}};

}  // namespace

// One click performs at most one step; a step outside 1 to 26 performs nothing. A step that
// fails (a sample picture that cannot be loaded) ends where it failed, and the tutorial stays.
// New's OK moves a visible tutorial from step 1 on by itself when it restarts at once; step 1
// does not move it a second time, so that the restarted designer shows step 2.
void TForm49::SpeedButton1Click()
{
    SharedVariables& v = shared();
    const int step = v.TutorialStep;
    if (step < 1 || step > int(kSteps.size()))
        return;
    const Step& action = kSteps[step - 1];
    action.perform();
    if (action.advances && v.TutorialStep == step)
        SpeedButton3Click();
}
