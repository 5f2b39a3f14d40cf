// The designer's menu commands that open a dialog of another part of the system.
#include "builder/album_builder.h"
#include "design/menu_dialogs.h"
#include "links/association_settings.h"

#include "designer/tform19.h"
#include "designer/tform49.h"
#include "forms/shared_variables.h"
#include "forms/tform6.h"
#include "viewer/tform12.h"
#include "viewer/tform37.h"
#include "viewer/tform47.h"

#include "platform/services.h"

void TForm6::N24Click()
{
    openAlbumBuilder();
}

void TForm6::N3Click()
{
    openAssociationSettings();
}

// The attachment maker keeps the object and the choice of its last use.
void TForm6::N126Click()
{
    Form19->showForm();
    setAsideForMenuDialog();
}

// The picture-browser settings and the converter come up before the windows step aside.
void TForm6::N129Click()
{
    Form37->ShowFromDesigner();
}

void TForm6::N150Click()
{
    Form47->ShowFromDesigner();
}

// The tutorial opens at the step stored in its file, where the window stands.
void TForm6::N151Click()
{
    SharedVariables& v = shared();
    v.TutorialStep = openedIni(v.TutorialIni).readInteger(QStringLiteral("tutorial"), QStringLiteral("step"), 1);
    Form49->ShowTutorialStep();
    Form49->showForm();
}

void TForm6::N27Click()
{
    setAsideForMenuDialog();
    services().beep();
    Form12->showForm();
}
