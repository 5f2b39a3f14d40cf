/*
 * Resolves interface names against the program folder held in Form1's Edit4, and switches the
 * shared base folder and cut length between CD and folder albums.
 */
#include "loader/current_interface.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"

QString interfaceFilePath(const QString& name)
{
    return name.startsWith(QLatin1Char('\\')) ? Form1->Edit4->text() + name : name;
}

void setCdAlbum(bool cd)
{
    SharedVariables& v = shared();
    v.CdAlbumFlag = cd ? 1 : 0;
    Form1->Edit1->setText(cd ? QString() : Form1->Edit4->text());
    v.InterfaceCutLength = cd ? 0 : int(Form1->Edit4->text().size());
}
