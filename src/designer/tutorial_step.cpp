// The tutorial's display of its current step.
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform49.h"

#include "platform/core/stored_path.h"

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
