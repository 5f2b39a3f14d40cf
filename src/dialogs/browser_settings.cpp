// The picture-browser settings dialog: OK writes the browser's [picshell] keys and the small
// browser's size [form22], then gives the live panel the dialog's values. The small browser takes
// its new size when an interface file is applied next.
#include "design/file_copy.h"
#include "dialogs/colour_swatch.h"
#include "links/designer_return.h"

#include "dialogs/tform23.h"
#include "forms/shared_variables.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "model/section_reader.h"

#include "platform/core/int_text.h"

namespace {

// Each edit becomes a number right before its own write, so an edit that is no number ends OK
// there with the keys before it written and the panel unchanged.
int field(Edit* edit)
{
    return strToInt(edit->text());
}

}  // namespace

void TForm23::BitBtn1Click()
{
    TakeUndoCopy();
    IniFile& ini = openedIni(shared().DialogIni);
    SectionWriter browser(ini, QStringLiteral("picshell"));
    browser.integer(QStringLiteral("height"), field(Edit1));
    browser.integer(QStringLiteral("width"), field(Edit2));
    browser.integer(QStringLiteral("top"), field(Edit3));
    browser.integer(QStringLiteral("left"), field(Edit4));
    browser.integer(QStringLiteral("color1"), Shape1->brushColor());
    browser.integer(QStringLiteral("color2"), Shape2->brushColor());
    browser.integer(QStringLiteral("color"), Shape3->brushColor());
    browser.integer(QStringLiteral("pen1"), field(Edit5));
    browser.integer(QStringLiteral("pen2"), field(Edit6));
    SectionWriter smallBrowser(ini, QStringLiteral("form22"));
    smallBrowser.integer(QStringLiteral("width"), field(Edit8));
    smallBrowser.integer(QStringLiteral("height"), field(Edit7));

    Shape* innerFrame = Form3->Shapes[7];
    Shape* outerFrame = Form3->Shapes[8];
    Panel* panel = Form3->Panel1;
    innerFrame->setPenWidth(field(Edit6));
    outerFrame->setPenWidth(field(Edit5));
    panel->setColor(Shape3->brushColor());
    outerFrame->setPenColor(Shape1->brushColor());
    innerFrame->setPenColor(Shape2->brushColor());
    panel->setTop(field(Edit3));
    panel->setLeft(field(Edit4));
    panel->setWidth(field(Edit2));
    panel->setHeight(field(Edit1));
    closeForm();
}

void TForm23::Shape1MouseDown()
{
    pickSwatchColour(Shape1);
}

void TForm23::Shape2MouseDown()
{
    pickSwatchColour(Shape2);
}

void TForm23::Shape3MouseDown()
{
    pickSwatchColour(Shape3);
}

// Whichever window the designer was working on, the main window, the sprite window, the palette
// and the designer are given back.
void TForm23::FormClose()
{
    raiseDockedDesigner();
    Form6->showForm();
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    Form7->showForm();
}
