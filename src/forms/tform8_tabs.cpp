// The three tabs of the link editor: their rows, page indicators and commands.
#include "forms/tform8.h"

#include "forms/tform8_parts.h"

#include "platform/vcl_color.h"

using namespace formparts;
using tform8parts::rowTop;

namespace {

// "当前第" page "页" "共" count "页": the page and the count in bold red, centred in their boxes.
void pageIndicator(TForm8* form, QWidget* tab, int firstLabel, int pageLabel, int countLabel)
{
    // The fixed words stand at 16, 100, 128 and 196. The two numbers fill the gaps at 58 and 146.
    transparentLabel(tab, QStringLiteral("Label%1").arg(firstLabel), QStringLiteral("当前第"), 16, 12);
    // The word labels take the numbers around the page and count labels. For the caption tab (23,
    // 26) these are Label24, Label25 and Label27. For the link tab (28, 31) they are Label29,
    // Label30 and Label32.
    const int words[] = {pageLabel + 1, countLabel - 1, countLabel + 1};
    transparentLabel(tab, QStringLiteral("Label%1").arg(words[0]), QStringLiteral("页"), 100, 12);
    transparentLabel(tab, QStringLiteral("Label%1").arg(words[1]), QStringLiteral("共"), 128, 12);
    transparentLabel(tab, QStringLiteral("Label%1").arg(words[2]), QStringLiteral("页"), 196, 12);
    for (const auto& [n, left] : {std::pair{pageLabel, 58}, std::pair{countLabel, 146}}) {
        // Both numbers start at "1". Only they are stored in Labels, where the form reads and
        // writes them; the word labels are not kept.
        Label* number = transparentLabel(tab, QStringLiteral("Label%1").arg(n), QStringLiteral("1"), left, 12);
        FontDef font = number->font();
        font.bold = true;
        font.color = vclcolors::Red;
        number->setFont(font);
        // Auto-size is turned off before the resize, so the 40 × 13 box holds and the centred
        // number stays in place as its digit count changes.
        number->setAutoSize(false);
        number->setAlignment(Alignment::Center);
        number->resize(40, 13);
        form->Labels[n] = number;
    }
}

SpeedButton* command(QWidget* tab, int n, const QString& caption, const QString& hint, int left, int top)
{
    return speedButton(tab, QStringLiteral("SpeedButton%1").arg(n), caption, hint, left, top, 96, 26);
}

Button* dialogButton(QWidget* tab, const QString& name, const QString& caption, int left)
{
    // Every dialog button stands on the line at 404 and is 88 × 28.
    return button(tab, name, caption, left, 404, 88, 28);
}

const QString kClearHint = QStringLiteral("清空当页连接设置，但必须确定后才正式更改内容");
const QString kAddHint = QStringLiteral("添加一页");
const QString kDeleteLastHint = QStringLiteral("删除最后一页的连接设置");
const QString kPreviousHint = QStringLiteral("向上翻页");
const QString kNextHint = QStringLiteral("向下翻页");
const QString kDeleteAllHint = QStringLiteral("快速清除所有连接设置");

// The five page commands of a tab, in one line below the rows.
void pageCommands(TForm8* form, QWidget* tab, int clear, int add, int deleteLast, int previous, int next)
{
    const struct {
        int n;
        QString caption;
        QString hint;
    } commands[] = {
        {clear, QStringLiteral("清  空"), kClearHint},
        {add, QStringLiteral("增加一页"), kAddHint},
        {deleteLast, QStringLiteral("删除最后一页"), kDeleteLastHint},
        {previous, QStringLiteral("上一页"), kPreviousHint},
        {next, QStringLiteral("下一页"), kNextHint},
    };
    // Five commands at 104-pixel steps give left edges 16, 120, 224, 328 and 432. Each is 96 wide,
    // leaving 8-pixel gaps, all at top 362.
    int left = 16;
    for (const auto& c : commands) {
        form->SpeedButtons[c.n] = command(tab, c.n, c.caption, c.hint, left, 362);
        left += 104;
    }
}

}  // namespace

void TForm8::createCaptionTab()
{
    TabSheet1 = named(new TabSheet(PageControl1, QStringLiteral("转换变化")), QStringLiteral("TabSheet1"));
    pageIndicator(this, TabSheet1, 1, 23, 26);
    Label23 = Labels[23];
    Label26 = Labels[26];

    for (int row = 1; row <= 20; ++row) {
        // rowTop runs from 38 for rows 1 and 2 to 326 for rows 19 and 20.
        const int top = rowTop(row);
        // In the left column the caption box stands at 16, the picture box at 88 and the picker at
        // 244. In the right column these are 320, 392 and 548.
        Edits[row] = edit(TabSheet1, QStringLiteral("Edit%1").arg(row), QStringLiteral("请输入标题文字"),
                          columnLeft(row, 16), top + 1, 65);
        Edits[20 + row] = edit(TabSheet1, QStringLiteral("Edit%1").arg(20 + row),
                               QStringLiteral("请输入图片路径，当作为\"副按钮\"显示时只能是BMP格式的图片。"),
                               columnLeft(row, 88), top + 1, 150);
        Buttons[row] = button(TabSheet1, QStringLiteral("Button%1").arg(row), QStringLiteral("打 开"),
                              columnLeft(row, 244), top, 52, 23);
        Buttons[row]->setHint(QStringLiteral("选择图片，在使用\"副图像\"时必须加入图片"));
    }
    // The row labels stand in place of the caption boxes; only the image and title layouts show
    // them.
    for (int i = 0; i < 20; ++i) {
        // i = 0 .. 9 give rows 1, 3 .. 19 and i = 10 .. 19 give rows 20, 18 .. 2. For example, i =
        // 12 is row 16 and Label55, the same label captionRowLabel(16) returns.
        const int row = i < 10 ? 2 * i + 1 : 40 - 2 * i;
        // Each label sits at its caption box's left, 4 lower than the row top, to line up with the
        // box text.
        Label* label = transparentLabel(TabSheet1, QStringLiteral("Label%1").arg(43 + i),
                                        QStringLiteral("Picture%1:").arg(row), columnLeft(row, 16), rowTop(row) + 4);
        label->hide();
        Labels[43 + i] = label;
    }

    pageCommands(this, TabSheet1, 3, 12, 11, 4, 5);
    // "全部删除" shares the line at 404 with "确  定" and "退  出".
    SpeedButtons[6] = command(TabSheet1, 6, QStringLiteral("全部删除"), kDeleteAllHint, 16, 404);
    BitBtn2 = dialogButton(TabSheet1, QStringLiteral("BitBtn2"), QStringLiteral("确  定"), 404);
    BitBtn1 = dialogButton(TabSheet1, QStringLiteral("BitBtn1"), QStringLiteral("退  出"), 504);
}

void TForm8::createLinkTab()
{
    TabSheet2 = named(new TabSheet(PageControl1, QStringLiteral("连接设置")), QStringLiteral("TabSheet2"));
    pageIndicator(this, TabSheet2, 2, 28, 31);
    Label28 = Labels[28];
    Label31 = Labels[31];

    for (int row = 1; row <= 20; ++row) {
        const int top = rowTop(row);
        // The link tab's row labels read Button1: .. Button20: and start at 10, left of the
        // caption tab's column.
        Labels[2 + row] = transparentLabel(TabSheet2, QStringLiteral("Label%1").arg(2 + row),
                                           QStringLiteral("Button%1:").arg(row), columnLeft(row, 10), top + 4);

        Edits[40 + row] = edit(TabSheet2, QStringLiteral("Edit%1").arg(40 + row),
                               QStringLiteral("请输入要连接的文件路径，按\"连接\"可以直接输入。"), columnLeft(row, 76),
                               top + 1, 126);

        Buttons[22 + row] = button(TabSheet2, QStringLiteral("Button%1").arg(22 + row), QStringLiteral("打 开"),
                                   columnLeft(row, 206), top, 52, 23);
        Buttons[22 + row]->setHint(QStringLiteral("选择要连接的文件"));

        Buttons[54 + row] = button(TabSheet2, QStringLiteral("Button%1").arg(54 + row), QStringLiteral("文本"),
                                   columnLeft(row, 264), top, 33, 24);
        Buttons[54 + row]->setHint(QStringLiteral("输入文本，在连接中显示相应的文本"));
        // The "文本" buttons are laid out at 264 (right column 568) but created hidden.
        Buttons[54 + row]->hide();
    }
    Edit41 = Edits[41];

    pageCommands(this, TabSheet2, 8, 14, 13, 9, 10);
    // SpeedButton2, 1 and 7 take the first three slots of the 404 line, at 16, 120 and 224, before
    // the dialog buttons at 404 and 504.
    SpeedButtons[2] = command(TabSheet2, 2, QStringLiteral("全部删除"), kDeleteAllHint, 16, 404);
    SpeedButtons[1] = command(TabSheet2, 1, QStringLiteral("快速连接"),
                              QStringLiteral("快速的进行连接设置，只限于图片连接"), 120, 404);
    SpeedButtons[7] = command(TabSheet2, 7, QStringLiteral("数据转换"),
                              QStringLiteral("将当前控件的连接数据转换到其它控件上"), 224, 404);
    BitBtn4 = dialogButton(TabSheet2, QStringLiteral("BitBtn4"), QStringLiteral("确  定"), 404);
    BitBtn3 = dialogButton(TabSheet2, QStringLiteral("BitBtn3"), QStringLiteral("退  出"), 504);
}

void TForm8::createHoverTab()
{
    TabSheet3 = named(new TabSheet(PageControl1, QStringLiteral("图像转换")), QStringLiteral("TabSheet3"));
    for (int n = 1; n <= 10; ++n) {
        // Only odd-row tops are used, one row per line: n = 1 .. 10 gives tops 38, 70 .. 326.
        const int top = rowTop(2 * n - 1);
        Labels[32 + n] = transparentLabel(TabSheet3, QStringLiteral("Label%1").arg(32 + n),
                                          QStringLiteral("Spicture%1:").arg(n), 16, top + 4);
        // The picture boxes Edit61 .. Edit70 are built directly, 300 wide and 21 high, not through
        // the shared edit helper.
        Edit* picture = named(new Edit(TabSheet3), QStringLiteral("Edit%1").arg(60 + n));
        picture->setBounds(96, top + 1, 300, 21);
        Edits[60 + n] = picture;
    }
    // The tab and its controls are built and fill their array slots, but the tab is hidden from
    // the tab bar.
    TabSheet3->setTabVisible(false);
}
