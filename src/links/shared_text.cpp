// The shared text settings: the text box's size, place, colour, alignment, bevel and scroll bars.
#include "design/file_copy.h"
#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform16.h"
#include "forms/tform29.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "links/text_pages.h"
#include "links/tform17.h"
#include "model/text_box_section.h"
#include "model/text_page.h"

#include "platform/controls/memo_edges.h"
#include "platform/core/int_text.h"
#include "platform/core/stored_path.h"
#include "platform/services.h"

namespace {

const QString& kMemo = textboxkeys::section;

// The words of the three lists, in the order of their items.
const QStringList kAlignmentWords = {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
const QStringList kBevelWords = {QStringLiteral("Flat"), QStringLiteral("None"), QStringLiteral("Soft"),
                                 QStringLiteral("Tile")};
const QStringList kScrollBarWords = {QStringLiteral("Both"), QStringLiteral("Horizontal"), QStringLiteral("None"),
                                     QStringLiteral("Vertical")};
const Alignment kAlignments[] = {Alignment::Left, Alignment::Center, Alignment::Right};
const BevelKind kBevels[] = {BevelKind::Flat, BevelKind::None, BevelKind::Soft, BevelKind::Tile};
const Memo::ScrollBars kScrollBars[] = {Memo::Both, Memo::Horizontal, Memo::NoScrollBars, Memo::Vertical};

// A list's word for its selected item; none while no item is selected.
void writeWord(IniFile& ini, const QString& key, const ComboBox* list, const QStringList& words)
{
    const int index = list->itemIndex();
    if (index >= 0 && index < words.size())
        ini.writeString(kMemo, key, words[index]);
}

// The look the settings give the text box; a word none of the lists knows leaves that property.
void applyTextBoxLook(const TextBoxSection& section)
{
    Memo* memo = Form3->Memo1;
    memo->setColor(section.color);
    memo->setBounds(section.left, section.top, section.width, section.height);
    if (const int i = kAlignmentWords.indexOf(section.alignment); i >= 0)
        memo->setAlignment(kAlignments[i]);
    if (const int i = kBevelWords.indexOf(section.bevelKind); i >= 0)
        setMemoBevelKind(memo, kBevels[i]);
    if (const int i = kScrollBarWords.indexOf(section.scrollBars); i >= 0)
        memo->setScrollBars(kScrollBars[i]);
}

}  // namespace

void TForm16::Shape1MouseDown()
{
    // A cancelled dialog gives back the colour it was given.
    Shape1->setBrushColor(services().pickColor(Shape1->brushColor()).value_or(Shape1->brushColor()));
}

void TForm16::Button1Click()
{
    // The editor shows the shared text as it is on disk, never the text page it showed last.
    const QString path = sharedTextPath(Form1->Edit4->text());
    if (fileExists(path))
        Form17->Memo1->setLines(readTextFile(path));
    else
        Form17->Memo1->clear();
    Form17->setCaption(QString::fromUtf16(kSharedTextCaption));
    Form17->showForm();
    Form17->activateForm();
    setEnabled(false);
}

void TForm16::BitBtn1Click()
{
    // Every box is checked before anything is written, so that a number mistyped in one box
    // leaves the design as it was.
    const int height = strToInt(Edit1->text());
    const int width = strToInt(Edit2->text());
    const int top = strToInt(Edit3->text());
    const int left = strToInt(Edit4->text());
    TakeUndoCopy();
    IniFile& ini = openedIni(shared().DialogIni);
    ini.writeInteger(kMemo, QStringLiteral("color"), Shape1->brushColor());
    ini.writeInteger(kMemo, QStringLiteral("height"), height);
    ini.writeInteger(kMemo, QStringLiteral("width"), width);
    ini.writeInteger(kMemo, QStringLiteral("top"), top);
    ini.writeInteger(kMemo, QStringLiteral("left"), left);
    writeWord(ini, QStringLiteral("Alignment"), ComboBox1, kAlignmentWords);
    writeWord(ini, QStringLiteral("Bevelkind"), ComboBox2, kBevelWords);
    writeWord(ini, QStringLiteral("ScrollBars"), ComboBox3, kScrollBarWords);
    applyTextBoxLook(readTextBoxSection(ini));
    closeForm();
}

void TForm16::FormClose()
{
    Form3->setEnabled(true);
    Form29->setEnabled(true);
    Form6->showForm();
    Form7->showForm();
}
