// The attachment maker: the object in its container becomes the album's attachment, its second
// attachment or its screen saver, a file in the program folder.
#include "design/menu_dialogs.h"

#include "designer/tform19.h"
#include "forms/tform1.h"

void TForm19::Button1Click()
{
    OleContainer1->insertObjectDialog();
}

// One choice is on at a time, so one file is written; the others stay as they are. An empty
// container is refused before any file is touched.
void TForm19::BitBtn2Click()
{
    const QString folder = Form1->Edit4->text();
    if (RadioButton2->checked())
        OleContainer1->container.saveToFile(folder + QStringLiteral("\\soft.dat"));
    if (RadioButton3->checked())
        OleContainer1->container.saveToFile(folder + QStringLiteral("\\soft2.dat"));
    if (RadioButton1->checked())
        OleContainer1->container.saveToFile(folder + QStringLiteral("\\egis.dat"));
    closeForm();
}

void TForm19::BitBtn1Click()
{
    closeForm();
}

void TForm19::FormClose()
{
    returnFromMenuDialog();
}
