// "删除" of the title popup, also run by the designer's and the palette's delete commands: the
// title under the mouse is hidden and its section written back to the title's defaults with
// "visible" "false", so that the next add finds it free. Main and sub titles go from the
// highest number down.
#include "elements/titles/title_elements.h"
#include "elements/window_adjust_release.h"

#include "loader/loader_fonts.h"

#include "design/file_copy.h"

#include "forms/shared_variables.h"
#include "forms/tform3.h"

#include "model/element_catalogue.h"
#include "model/title_section.h"

#include "platform/services.h"

namespace {

// The refusal of the order rule: member K of the main or sub titles stays while member K+1 is
// shown (its live label decides, not its "visible" key). Empty when the title may go.
QString orderRefusal(const CatalogueEntry& title)
{
    const bool mainTitle = title.family == ElementFamily::MainTitle;
    if (!mainTitle && title.family != ElementFamily::SubTitle)
        return QString();
    const QList<const CatalogueEntry*> family = catalogueFamily(title.family);
    if (title.number >= family.size())
        return QString();
    const QWidget* next = Form3->component(family.at(title.number)->componentName);
    if (!next || next->isHidden())
        return QString();

    const QString name = mainTitle ? QStringLiteral("Slabel") : QStringLiteral("label");
    const QString highest = name + QString::number(family.size());
    const QString order =
        title.number == 1 ? QStringLiteral("先删除%1...最后删除%2").arg(highest, name + QStringLiteral("1"))
                          : QStringLiteral("先删除%1...才能删除%2").arg(highest, name + QString::number(title.number));
    return QStringLiteral("请按顺序从大到小删除标题！\r\n") + order;
}

// The title's default section, key by key in the order a section that did not exist gets them.
void writeResetSection(IniFile& ini, const QString& section, const TitleSection& reset, const Label& title)
{
    SectionWriter keys(ini, section);
    keys.integer(titlekeys::color, reset.color);
    keys.flag(titlekeys::transparent, reset.transparent);
    keys.flag(titlekeys::autosize, reset.autosize);
    keys.text(titlekeys::sound, reset.sound);
    keys.integer(titlekeys::cursor, title.cursorId());
    keys.text(titlekeys::caption, reset.caption);
    keys.integer(titlekeys::top, reset.top);
    keys.integer(titlekeys::left, reset.left);
    keys.integer(titlekeys::height, reset.height);
    keys.integer(titlekeys::width, reset.width);
    keys.integer(fontkeys::charset(), reset.font.charset);
    keys.integer(fontkeys::color(), reset.font.color);
    keys.integer(fontkeys::height(), reset.font.height);
    keys.text(fontkeys::name(), reset.font.name);
    keys.integer(fontkeys::size(), reset.font.size);
    keys.text(titlekeys::visible, reset.visible);
    keys.flag(fontkeys::bold(), reset.font.bold);
    keys.flag(fontkeys::italic(), reset.font.italic);
    keys.flag(fontkeys::underline(), reset.font.underline);
    keys.flag(fontkeys::strikeOut(), reset.font.strikeOut);
    writeFontKeys(keys, reset.hoverFont, QStringLiteral("2"));
}

}  // namespace

// The undo copy is taken once the delete goes on, before its first change: a delete that is
// refused or names no title keeps the undo copy of the change before.
void TForm3::N40Click()
{
    update();
    const QString section = shared().CurrentElement;
    const CatalogueEntry* entry = titleEntry(section);
    if (!entry)
        return;
    if (const QString refusal = orderRefusal(*entry); !refusal.isEmpty()) {
        services().beep();
        services().showMessage(refusal);
        return;
    }
    TakeUndoCopy();
    if (section == QLatin1String("formlabel"))
        releaseWindowAdjust(FunctionForm::Title);

    Label* title = titleLabel(section);
    title->hide();
    title->setCursorId(cursors::Default);
    IniFile& ini = openedIni(shared().CanvasIni);
    const TitleSection reset = titleResetSection(section);
    if (!reset.line.isEmpty())
        ini.writeString(section, titlekeys::line, reset.line);
    writeResetSection(ini, section, reset, *title);

    // The label keeps its caption, place, size and look; its font becomes the stored one.
    FontDef font = title->font();
    font.bold = font.italic = font.underline = font.strikeOut = false;
    title->setFont(withFontKeys(font, readFontKeys(SectionReader(ini, section))));
}
