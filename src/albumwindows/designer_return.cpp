/*
 * Undoes a settings dialog's lockout: Form6 leaves DockedDesignerTop for StoredDockedDesignerTop,
 * four windows are enabled again, Form7 shows only while Form3 is visible, then Form6 shows.
 */
#include "albumwindows/designer_return.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/settings_key.h"

void returnToDesigner()
{
    if (Form6->top() == settingsdefault::DockedDesignerTop)
        Form6->setTop(settingsdefault::StoredDockedDesignerTop);
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    if (Form3->visible())
        Form7->showForm();
    Form6->showForm();
    Form14->setEnabled(true);
    Form15->setEnabled(true);
}
