// The designer's tool bars: their flat speed buttons with captions and tool tips, and the popup
// menus of the tools.
#include "forms/tform6.h"

#include "platform/font_def.h"

#include <QFontMetrics>

namespace {

// Chooses which of the three popup menus a speed button opens, or none.
enum class ToolMenu { None, Functions, Displays, PageIndicator };

struct ToolButton {
    int number;  // SpeedButton<number>
    int bar;     // ToolBar<bar>
    const char* caption;
    const char* hint;
    ToolMenu menu;
    // A hidden button is still created, placed and stored, but it gets no click or mouse-move
    // handler.
    bool hidden;
};

using enum ToolMenu;

// In the order of the bars, left to right.
constexpr ToolButton toolButtons[] = {
    {2, 1, "标题栏", "用于移动窗体", Displays, false},
    {3, 1, "关闭", "用于关闭窗体", Functions, false},
    {4, 1, "最小化", "窗体最小化控件", Functions, false},
    {5, 1, "介面转换", "窗体的介面转换，就是流行的换肤，但需要输入介面文件。", Functions, false},
    {1, 1, "页转换", "页与页之间的翻转", Functions, false},
    {17, 1, "个转换", "个与个之间的转换或运行", Functions, false},
    {18, 1, "变化图像", "加入图片后根据时间转换图片", Displays, false},
    {6, 1, "标题图像", "需加入图片，点击任何一个主按钮就会消失。", Displays, false},
    {16, 1, ">>", "更多...", None, false},

    {11, 2, "主页连接", "进行主页的超链接和打开Outlook发E-mail", Functions, false},
    {9, 2, "页数", "显示当前的页数", PageIndicator, false},
    {8, 2, "共享文本", "点击副控件会显示相应的文本", Displays, false},
    {14, 2, "启动图像", "需加入图片，点击任何一个主按钮就会出现。", Displays, false},
    {13, 2, "屏幕保护", "启动本软件的屏幕保护", Functions, false},
    {15, 2, "附件", "运行附件", Functions, false},
    {12, 2, "系统设置", "点击进入系统设置窗体", Functions, false},
    {10, 2, "关于", "点击进入关于窗体", Functions, false},

    {34, 3, "框架图像", nullptr, Displays, false},
    {22, 3, "窗体调节", "用于调节窗体的大小", Functions, false},
    {33, 3, "共享图像", "如果副按钮连接的是图片，点击后图片就会出现在此控件。", Displays, false},
    {7, 3, "图像浏览器", "跟共享图像差不多，只是带放大镜用于浏览图像。", Displays, false},
    // Hidden for the whole run, without behaviour.
    {19, 3, "框架图像", nullptr, None, true},
    {20, 3, "IE浏览器", nullptr, None, true},
    {21, 3, "媒体播放器", nullptr, None, true},
    {23, 3, "浏览按钮", nullptr, None, true},

    {24, 4, "音乐按钮", "用于控制音乐的播放", Displays, false},
    {25, 4, "提示音按钮", "用于控制提示音的播放", Displays, false},
    {26, 4, "连接按钮", "是否使用其它的程序打开当前连接文件", Displays, false},
    {27, 4, "自动激活按钮", "是否点击副控件后自动打开文件", Displays, false},
    {28, 4, "附件", "运行附件", Displays, false},
    {29, 4, "确定按钮", "用于关闭系统设置窗体", Displays, false},

    {30, 5, "确定按钮", "用于关闭关于窗体", Displays, false},
    {31, 5, "我的主页", "进行主页的超链接", Displays, false},
    {32, 5, "给我写信", "打开Outlook发E-mail", Displays, false},
};

// Every button is 22 pixels high; only its width follows the caption.
constexpr int kButtonHeight = 22;
// Room for the flat edge and some air on either side of the caption.
constexpr int kCaptionMargin = 14;

}  // namespace

// The three popup menus are built first because the buttons attach them. The table's numbers 1 to
// 34 each appear once, so SpeedButtons has one slot per number and index 0 stays null.
void TForm6::createToolButtons()
{
    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N12 = PopupMenu1->addItem(QStringLiteral("N12"), QStringLiteral("图像形式"));
    N14 = PopupMenu1->addItem(QStringLiteral("N14"), QStringLiteral("标题形式"));
    PopupMenu1->addSeparatorItem();
    N147 = PopupMenu1->addItem(QStringLiteral("N147"), QStringLiteral("删除"));
    PopupMenu2 = new PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    N146 = PopupMenu2->addItem(QStringLiteral("N146"), QStringLiteral("删除"));
    PopupMenu3 = new PopupMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    N108 = PopupMenu3->addItem(QStringLiteral("N108"), QStringLiteral("图像形式"));
    PopupMenu3->addSeparatorItem();
    N148 = PopupMenu3->addItem(QStringLiteral("N148"), QStringLiteral("删除"));
    N12->onClick = [this] { N12Click(); };
    N14->onClick = [this] { N14Click(); };
    N147->onClick = [this] { N147Click(); };
    N146->onClick = [this] { N146Click(); };
    N108->onClick = [this] { N108Click(); };
    N148->onClick = [this] { N148Click(); };

    // A row's bar value of 1 to 5 picks its bar through index bar - 1.
    ToolBar* bars[] = {ToolBar1, ToolBar2, ToolBar3, ToolBar4, ToolBar5};
    FontDef font;
    font.height = -13;
    const QFontMetrics metrics(font.toQFont());
    for (const ToolButton& tool : toolButtons) {
        auto* button = new SpeedButton;
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(tool.number));
        const QString caption = QString::fromUtf8(tool.caption);
        button->setCaption(caption);
        button->setFont(font);
        button->setFlat(true);
        // Rows with a null hint never call setHint.
        if (tool.hint)
            button->setHint(QString::fromUtf8(tool.hint));
        switch (tool.menu) {
        case Functions:
            button->setPopupMenu(PopupMenu1);
            break;
        case Displays:
            button->setPopupMenu(PopupMenu2);
            break;
        case PageIndicator:
            button->setPopupMenu(PopupMenu3);
            break;
        case None:
            break;
        }
        // For example, a caption 40 pixels wide in this font gives a 54 by 22 button.
        button->resize(metrics.horizontalAdvance(caption) + kCaptionMargin, kButtonHeight);
        // Buttons are added in table order, which is their left-to-right order on each bar.
        bars[tool.bar - 1]->addControl(button);
        SpeedButtons[tool.number] = button;
        if (tool.hidden) {
            button->hide();
            continue;
        }
        const int number = tool.number;
        // The number is captured by value, so each handler passes its own button's number to
        // ToolClick and ToolMouseMove.
        button->events.onClick = [this, number] { ToolClick(number); };
        button->events.onMouseMove = [this, number](ShiftState, int, int) { ToolMouseMove(number); };
    }
    ToolBar4->events.onMouseMove = [this](ShiftState, int, int) { ToolBar4MouseMove(); };
    ToolBar5->events.onMouseMove = [this](ShiftState, int, int) { ToolBar5MouseMove(); };
}
