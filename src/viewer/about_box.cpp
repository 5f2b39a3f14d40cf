// The about box: its close gives control back to the picture manager or to the designer.
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "viewer/tform12.h"
#include "viewer/tform42.h"

void TForm12::Button1Click()
{
    closeForm();
}

void TForm12::FormClose(CloseAction&)
{
    if (Form42->visible()) {
        Form42->ReturnFromDialog();
        return;
    }
    if (Form6->top() == -5)
        Form6->setTop(-63);
    Form3->setEnabled(true);
    Form14->setEnabled(true);
    Form15->setEnabled(true);
    Form29->setEnabled(true);
    Form6->showForm();
    if (Form3->visible())
        Form7->showForm();
}
