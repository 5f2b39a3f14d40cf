// The tutorial's display of its current step and the commands that move between the steps.
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"

#include "platform/core/stored_path.h"

namespace {

constexpr int kLastStep = 26;

// The file and the step shown agree after every move: the step is written first, and a write
// that fails ends the command before anything changes on the screen.
void storeStep(int step)
{
    SharedVariables& v = shared();
    openedIni(v.TutorialIni).writeInteger(QStringLiteral("tutorial"), QStringLiteral("step"), step);
}

}  // namespace

void TForm49::ShowTutorialStep()
{
    SharedVariables& v = shared();
    IniFile& tutorial = openedIni(v.TutorialIni);
    const QString section = QStringLiteral("step%1").arg(v.TutorialStep);
    setCaption(tutorial.readString(section, QStringLiteral("caption"), QStringLiteral("简易教程")));
    v.TutorialText = tutorial.readString(section, QStringLiteral("show"), QString());
    QString text = v.TutorialText;
    Memo1->setText(text.replace(QLatin1Char('&'), QLatin1String("\r\n")));
    const QString picture = tutorial.readString(section, QStringLiteral("pic"), QString());
    if (!picture.isEmpty() && fileExists(Form1->Edit1->text() + picture)) {
        Image1->show();
        Image1->loadPicture(Form1->Edit1->text() + picture);
    } else {
        Image1->hide();
    }
}

void TForm49::SpeedButton3Click()
{
    SharedVariables& v = shared();
    if (v.TutorialStep >= kLastStep)
        return;
    storeStep(v.TutorialStep + 1);
    v.TutorialStep += 1;
    ShowTutorialStep();
}

void TForm49::SpeedButton2Click()
{
    SharedVariables& v = shared();
    const int step = v.TutorialStep >= 2 ? v.TutorialStep - 1 : v.TutorialStep;
    storeStep(step);
    v.TutorialStep = step;
    ShowTutorialStep();
}

void TForm49::SpeedButton5Click()
{
    storeStep(1);
    shared().TutorialStep = 1;
    ShowTutorialStep();
}
