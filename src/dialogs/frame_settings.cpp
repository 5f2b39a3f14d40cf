// The frame settings dialog's OK, its colour swatches, its cancel and its close. OK writes the
// target named by the caption through CurrentInterfaceIni and applies what it reads back.
#include "design/file_copy.h"
#include "dialogs/colour_swatch.h"
#include "dialogs/frame_targets.h"
#include "loader/frame_look.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "forms/tform9.h"

#include "model/frame_section.h"

#include "platform/core/int_text.h"

namespace {

// The look a frame and a border share. Each field becomes a number right before its own write,
// so a field that is no number ends OK there with the keys before it written.
void writeLook(SectionWriter& section)
{
    section.integer(framekeys::lcolor, Form9->Shape1->brushColor());
    section.integer(framekeys::wcolor, Form9->Shape2->brushColor());
    section.integer(framekeys::size, strToInt(Form9->Edit5->text()));
    section.integer(framekeys::shape, Form9->ComboBox4->itemIndex());
    section.integer(framekeys::mode, Form9->ComboBox3->itemIndex());
    section.integer(framekeys::style, Form9->ComboBox2->itemIndex());
}

void writeBorder(IniFile& ini, const BorderTarget& border)
{
    SectionWriter section(ini, border.okSection);
    section.text(framekeys::visible, QStringLiteral("true"));
    writeLook(section);
    applyFrameLook(border.shape, readFrameSection(ini, border.okSection));
    border.shape->show();
}

// A frame stays shown; its "visible" is not touched.
void writeFrame(IniFile& ini, int frame)
{
    const QString name = frameSection(frame);
    SectionWriter section(ini, name);
    section.integer(framekeys::height, strToInt(Form9->Edit1->text()));
    section.integer(framekeys::width, strToInt(Form9->Edit2->text()));
    section.integer(framekeys::top, strToInt(Form9->Edit3->text()));
    section.integer(framekeys::left, strToInt(Form9->Edit4->text()));
    writeLook(section);
    section.integer(framekeys::align, Form9->ComboBox1->itemIndex());

    const FrameSection stored = readFrameSection(ini, name);
    Shape* shape = frameShape(frame);
    shape->setHeight(stored.height);
    shape->setWidth(stored.width);
    shape->setTop(stored.top);
    shape->setLeft(stored.left);
    applyFrameLook(shape, stored);
    applyFrameAlign(shape, stored.align);
}

}  // namespace

void TForm9::BitBtn3Click()
{
    TakeUndoCopy();
    IniFile& ini = openedIni(shared().CurrentInterfaceIni);
    if (const BorderTarget border = borderNamed(caption()); border.shape)
        writeBorder(ini, border);
    else if (const int frame = frameOfCaption(caption()))
        writeFrame(ini, frame);
    closeForm();
}

void TForm9::Shape1MouseDown()
{
    pickSwatchColour(Shape1);
}

void TForm9::Shape2MouseDown()
{
    pickSwatchColour(Shape2);
}

void TForm9::BitBtn2Click()
{
    closeForm();
}

void TForm9::FormClose()
{
    const QString designed = Form6->Label1->caption();
    if (designed == QLatin1String("2")) {
        Form3->setEnabled(true);
        Form29->setEnabled(true);
        Form7->showForm();
    } else if (designed == QLatin1String("4")) {
        Form15->setEnabled(true);
    } else if (designed == QLatin1String("5")) {
        Form14->setEnabled(true);
    }
    Form6->showForm();
}
