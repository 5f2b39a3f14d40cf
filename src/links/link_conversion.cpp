// The link data conversion: the page file of one main element becomes that of another main
// element of another kind, its section names turned into the target kind's.
#include "links/link_conversion.h"

#include "forms/tform1.h"
#include "forms/tform8.h"
#include "links/link_editor.h"
#include "links/tform31.h"
#include "model/page_file.h"

#include "platform/core/file_ops.h"
#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"
#include "platform/core/text_codec.h"
#include "platform/services.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kWarning = QStringLiteral("转换到的控件之前的数据会丢失！");

// Item 0 .. 29 of the target list: the main buttons, the main images, the main titles.
MainElement targetOfItem(int item)
{
    static const PageKind kinds[] = {PageKind::Button, PageKind::Picture, PageKind::Title};
    return {kinds[item / kMainElementsPerKind], item % kMainElementsPerKind + 1};
}

// A main image's pictures mean nothing to a main button or a main title: the target keeps the
// links only.
void dropPictures(const QString& targetPath, PageKind target)
{
    IniFile ini(targetPath);
    const QString counts = countSection(target);
    const int pages = boundedPageCount(ini, target, pagefilekeys::fontpic, pagefilekeys::pic);
    for (int page = 0; page <= pages; ++page) {
        for (int row = 1; row <= kPageRows; ++row)
            ini.deleteKey(rowSection(target, row), pageKey(pagefilekeys::pic, page));
    }
    ini.writeInteger(counts, pagefilekeys::fontpic, 0);
}

// The page file's text with the count and row sections of the source kind ([button] and
// [button1] .. [button20], headers matched without regard to case) named as the target kind's.
// Every other line stays as it is: a caption or a path that holds "[button" is no header.
QString withSectionsRenamed(const QString& text, PageKind from, PageKind to)
{
    static const QRegularExpression header(QStringLiteral("^(\\s*)\\[\\s*([^\\]]*?)\\s*\\](.*)$"));
    const QString fromName = countSection(from);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        const QRegularExpressionMatch m = header.match(line);
        if (!m.hasMatch())
            continue;
        const QString name = m.captured(2);
        const QString number = name.mid(fromName.size());
        const bool digits = std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
        if (name.startsWith(fromName, Qt::CaseInsensitive) && digits)
            line = m.captured(1) + QLatin1Char('[') + countSection(to) + number + QLatin1Char(']') + m.captured(3);
    }
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace

void openLinkConversion()
{
    Form8->setEnabled(false);
    Form31->Label1->setCaption(Form8->caption());
    Form31->ComboBox1->setItemIndex(0);
    Form31->showForm();
}

void TForm31::Button1Click()
{
    const int item = ComboBox1->itemIndex();
    if (item >= 0)
        Label4->setCaption(mainElementSection(targetOfItem(item)));
    const std::optional<MainElement> source = mainElementOfTargetName(Label1->caption());
    const std::optional<MainElement> target = mainElementOfSection(Label4->caption());
    const QString programFolder = Form1->Edit4->text();

    // A source without a page file has no data; it never passes on an earlier conversion's text.
    QString text;
    if (source && fileExists(pageFilePath(programFolder, *source))) {
        for (const QString& line : decodeLocalTextLines(readFileBytes(pageFilePath(programFolder, *source))))
            text += line + QStringLiteral("\r\n");
    }
    QString result;
    if (source && target && source->kind != target->kind)
        result = withSectionsRenamed(text, source->kind, target->kind);
    Memo1->setText(result);

    if (result.isEmpty()) {
        services().showMessage(QStringLiteral("该控件没有可转换的数据或者是同一种控件！"));
        return;
    }
    const QString targetPath = pageFilePath(programFolder, *target);
    makeDataFolder(programFolder);
    writeFileAtomic(targetPath, encodeLocalText(result));
    if (source->kind == PageKind::Picture)
        dropPictures(targetPath, target->kind);
    Label3->setCaption(QStringLiteral("你所请求的数据已经传输完毕！"));
}

void TForm31::Button2Click()
{
    const int item = ComboBox1->itemIndex();
    if (item < 0)
        return;
    const MainElement chosen = targetOfItem(item);
    closeForm();
    Form8->closeForm();
    setLinkEditorTarget(chosen);
    applyLinkEditorLayout(chosen.kind);
    showLinkEditor();
}

void TForm31::ComboBox1Change()
{
    Label3->setCaption(kWarning);
}

void TForm31::FormClose()
{
    Label3->setCaption(kWarning);
    Form8->setEnabled(true);
}
