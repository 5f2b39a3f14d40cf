// The general settings dialog's OK, its colour swatch and its close. OK finds its element by the
// target name the opener wrote into the caption (general_settings_targets.h); a caption that
// names no element takes the undo copy and closes the dialog.
#include "design/file_copy.h"
#include "dialogs/colour_swatch.h"
#include "dialogs/general_settings_targets.h"

#include "forms/shared_variables.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform4.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "loader/glyph_layout.h"

#include "model/button_section.h"
#include "model/image_section.h"
#include "model/title_section.h"

#include "platform/core/int_text.h"
#include "platform/core/rounding.h"

namespace {

// Each field becomes a number right before the write that needs it, so a field that is no
// number ends OK there: the keys before it stay written, the element is not changed and the
// dialog stays open.
int field(Edit* edit)
{
    return strToInt(edit->text());
}

void writeBounds(SectionWriter& section)
{
    section.integer(imagekeys::height, field(Form4->Edit1));
    section.integer(imagekeys::width, field(Form4->Edit2));
    section.integer(imagekeys::top, field(Form4->Edit3));
    section.integer(imagekeys::left, field(Form4->Edit4));
}

// A picture takes the fields as they stand, not what the file reads back.
void applyFieldBounds(Image* image)
{
    image->setAutoSize(false);
    image->setTop(field(Form4->Edit3));
    image->setLeft(field(Form4->Edit4));
    image->setWidth(field(Form4->Edit2));
    image->setHeight(field(Form4->Edit1));
}

void applyPicture(IniFile& ini, const GeneralSettingsTarget& target)
{
    SectionWriter section(ini, target.section);
    writeBounds(section);
    section.flag(imagekeys::autosize, false);
    applyFieldBounds(target.image);
    Form3->N12->setChecked(false);
}

// The bar leaves its place at the top edge and takes the entered bounds.
void applyTitleBar(IniFile& ini, const GeneralSettingsTarget& target)
{
    SectionWriter section(ini, target.section);
    writeBounds(section);
    section.flag(imagekeys::autosize, false);
    section.text(imagekeys::align, QStringLiteral("alnone"));
    target.image->setAlign(Align::None);
    applyFieldBounds(target.image);
    Form3->N48->setChecked(false);
}

// A title shows its whole caption: while its auto-size is on it takes the caption's size, and
// with auto-size off a caption changed here widens or heightens the entered size where the
// caption would not fit. Auto-size stays as the title's own command set it.
void applyTitle(IniFile& ini, const GeneralSettingsTarget& target)
{
    Label* label = target.label;
    const QString caption = Form4->Edit5->text();
    const bool autoSize = label->autoSize();
    const QSize extent = label->textExtent(caption);
    const bool fitCaption = !autoSize && caption != label->caption();
    const auto fitted = [&](int entered, int needed) {
        if (autoSize)
            return needed;
        return fitCaption ? qMax(entered, needed) : entered;
    };

    SectionWriter section(ini, target.section);
    section.integer(titlekeys::color, Form4->Shape1->brushColor());
    section.integer(titlekeys::height, fitted(field(Form4->Edit1), extent.height()));
    section.integer(titlekeys::width, fitted(field(Form4->Edit2), extent.width()));
    section.integer(titlekeys::top, field(Form4->Edit3));
    section.integer(titlekeys::left, field(Form4->Edit4));
    section.text(titlekeys::caption, caption);
    section.flag(titlekeys::autosize, autoSize);

    label->setAutoSize(false);
    const SectionReader stored(ini, target.section);
    label->setColor(stored.integer(titlekeys::color, 0));
    label->setHeight(stored.integer(titlekeys::height, 40));
    label->setWidth(stored.integer(titlekeys::width, 80));
    label->setTop(stored.integer(titlekeys::top, 0));
    label->setLeft(stored.integer(titlekeys::left, 0));
    label->setCaption(stored.text(titlekeys::caption));
    label->setAutoSize(autoSize);
}

void applyButton(IniFile& ini, const GeneralSettingsTarget& target)
{
    SectionWriter section(ini, target.section);
    section.integer(fontkeys::color(), Form4->Shape1->brushColor());
    section.integer(buttonkeys::ltems, Form4->ComboBox1->itemIndex());
    writeBounds(section);
    section.text(buttonkeys::caption, Form4->Edit5->text());

    SpeedButton* button = target.button;
    const SectionReader stored(ini, target.section);
    FontDef font = button->font();
    font.color = stored.integer(fontkeys::color(), 0);
    button->setFont(font);
    button->setHeight(stored.integer(buttonkeys::height, 40));
    button->setWidth(stored.integer(buttonkeys::width, 80));
    button->setTop(stored.integer(buttonkeys::top, 0));
    button->setLeft(stored.integer(buttonkeys::left, 0));
    button->setCaption(stored.text(buttonkeys::caption));
    if (const std::optional<SpeedButton::Layout> layout = glyphLayoutOf(stored.integer(buttonkeys::ltems, 1)))
        button->setLayout(*layout);
}

}  // namespace

void TForm4::BitBtn1Click()
{
    TakeUndoCopy();
    const GeneralSettingsTarget target = generalSettingsTarget(caption());
    if (target.kind != GeneralSettingsTarget::None) {
        IniFile& ini = openedIni(shared().DialogIni);
        switch (target.kind) {
        case GeneralSettingsTarget::Picture:
            applyPicture(ini, target);
            break;
        case GeneralSettingsTarget::TitleBar:
            applyTitleBar(ini, target);
            break;
        case GeneralSettingsTarget::Title:
            applyTitle(ini, target);
            break;
        case GeneralSettingsTarget::Button:
            applyButton(ini, target);
            break;
        case GeneralSettingsTarget::None:
            break;
        }
    }
    closeForm();
}

void TForm4::Shape1MouseDown()
{
    pickSwatchColour(Shape1);
}

void TForm4::FormClose()
{
    const QString designed = Form6->Label1->caption();
    if (designed == QLatin1String("5"))
        Form14->setEnabled(true);
    if (designed == QLatin1String("4"))
        Form15->setEnabled(true);
    // A designer pulled down from the screen's top edge is tucked up again.
    if (Form6->top() == -5)
        Form6->setTop(-63);
    if (designed == QLatin1String("2")) {
        Form3->setEnabled(true);
        Form29->setEnabled(true);
        Form7->showForm();
    }
    TabSheet2->setTabVisible(true);
    ComboBox1->show();
    Label6->setCaption(QStringLiteral("方式："));
    Shape1->setLeft(168);
    Form6->showForm();
    const SharedVariables& v = shared();
    moveTo(roundHalfEven(v.ScreenWidth / 2.0 - width() / 2.0), roundHalfEven(v.ScreenHeight / 2.0 - height() / 2.0));
}
