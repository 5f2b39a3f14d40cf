// The main window's popup menus and their items, as the window description gives them.
#include "forms/tform3.h"

namespace {

// Adds a plain item with no auto-check and returns it, so the caller can store it and bind its
// click.
MenuItem* command(PopupMenu* menu, const QString& name, const QString& caption)
{
    return menu->addItem(name, caption);
}

// A check item ticks and unticks itself before its handler runs.
MenuItem* check(PopupMenu* menu, const QString& name, const QString& caption)
{
    MenuItem* item = menu->addItem(name, caption);
    item->setAutoCheck(true);
    return item;
}

// The system's "-" items; a separator shows no text here.
MenuItem* separator(PopupMenu* menu, const QString& name = {})
{
    // The name may be left empty, and the separators in the title bar, text box and browser menus
    // are unnamed and never stored.
    MenuItem* item = menu->addItem(name, QString());
    item->setSeparator(true);
    return item;
}

// Items the window description keeps hidden until their menu fits them to an element.
void describeHidden(std::initializer_list<MenuItem*> items)
{
    // Only hides the items; nothing in this function makes them visible again.
    for (MenuItem* item : items)
        item->setVisible(false);
}

}  // namespace

// Fills popup menus 1, 3, 4, 5, 6 and 8 in display order and assigns every stored N member. The
// PopupMenus entries must already exist. bindSpecialElements sets onClick on N46 to N70, so it
// needs this to have run first, or it would write through unassigned pointers.
void TForm3::createMenus()
{
    // Call order is menu order. This menu gets 16 entries: move, a separator, seven commands, a
    // separator, four checks, a separator and delete.
    PopupMenu* buttons = PopupMenus[1];
    N4 = check(buttons, QStringLiteral("N4"), QStringLiteral("移动"));
    N3 = separator(buttons, QStringLiteral("N3"));
    N83 = command(buttons, QStringLiteral("N83"), QStringLiteral("调节设置"));
    N85 = command(buttons, QStringLiteral("N85"), QStringLiteral("按钮变化"));
    N57 = command(buttons, QStringLiteral("N57"), QStringLiteral("介面转换"));
    N1 = command(buttons, QStringLiteral("N1"), QStringLiteral("连接设置"));
    N14 = command(buttons, QStringLiteral("N14"), QStringLiteral("一般设置"));
    N16 = command(buttons, QStringLiteral("N16"), QStringLiteral("字体设置"));
    N43 = command(buttons, QStringLiteral("N43"), QStringLiteral("点击字体"));
    N20 = separator(buttons, QStringLiteral("N20"));
    N18 = check(buttons, QStringLiteral("N18"), QStringLiteral("加入图片"));
    N22 = check(buttons, QStringLiteral("N22"), QStringLiteral("点击音效"));
    N21 = check(buttons, QStringLiteral("N21"), QStringLiteral("手形鼠标"));
    N17 = check(buttons, QStringLiteral("N17"), QStringLiteral("透明"));
    N19 = separator(buttons, QStringLiteral("N19"));
    N15 = command(buttons, QStringLiteral("N15"), QStringLiteral("删除"));

    // The picture menu has 22 entries, with its check items split into groups of two, two and five
    // by separators.
    PopupMenu* pictures = PopupMenus[3];
    N7 = check(pictures, QStringLiteral("N7"), QStringLiteral("移动"));
    N8 = separator(pictures, QStringLiteral("N8"));
    N58 = command(pictures, QStringLiteral("N58"), QStringLiteral("介面转换"));
    N71 = command(pictures, QStringLiteral("N71"), QStringLiteral("页数设置"));
    N68 = command(pictures, QStringLiteral("N68"), QStringLiteral("调节设置"));
    N86 = command(pictures, QStringLiteral("N86"), QStringLiteral("按钮变化"));
    N24 = command(pictures, QStringLiteral("N24"), QStringLiteral("连接设置"));
    N10 = command(pictures, QStringLiteral("N10"), QStringLiteral("一般设置"));
    N42 = separator(pictures, QStringLiteral("N42"));
    N9 = check(pictures, QStringLiteral("N9"), QStringLiteral("加入图像"));
    N56 = check(pictures, QStringLiteral("N56"), QStringLiteral("图像转换"));
    N80 = separator(pictures, QStringLiteral("N80"));
    N27 = check(pictures, QStringLiteral("N27"), QStringLiteral("点击音效"));
    N26 = check(pictures, QStringLiteral("N26"), QStringLiteral("经过音效"));
    N81 = separator(pictures, QStringLiteral("N81"));
    N12 = check(pictures, QStringLiteral("N12"), QStringLiteral("自动大小"));
    N28 = check(pictures, QStringLiteral("N28"), QStringLiteral("自动缩放"));
    N25 = check(pictures, QStringLiteral("N25"), QStringLiteral("手形鼠标"));
    N84 = check(pictures, QStringLiteral("N84"), QStringLiteral("拉伸"));
    N11 = check(pictures, QStringLiteral("N11"), QStringLiteral("透明"));
    N13 = separator(pictures, QStringLiteral("N13"));
    N23 = command(pictures, QStringLiteral("N23"), QStringLiteral("删除"));

    // The title menu has the same 16-entry shape as the button menu, with "转换字体" where the button
    // menu has "点击字体".
    PopupMenu* titles = PopupMenus[4];
    N29 = check(titles, QStringLiteral("N29"), QStringLiteral("移动"));
    N30 = separator(titles, QStringLiteral("N30"));
    N82 = command(titles, QStringLiteral("N82"), QStringLiteral("调节设置"));
    N87 = command(titles, QStringLiteral("N87"), QStringLiteral("按钮变化"));
    N59 = command(titles, QStringLiteral("N59"), QStringLiteral("介面转换"));
    N31 = command(titles, QStringLiteral("N31"), QStringLiteral("连接设置"));
    N32 = command(titles, QStringLiteral("N32"), QStringLiteral("一般设置"));
    N33 = command(titles, QStringLiteral("N33"), QStringLiteral("字体设置"));
    N34 = command(titles, QStringLiteral("N34"), QStringLiteral("转换字体"));
    N35 = separator(titles, QStringLiteral("N35"));
    N36 = check(titles, QStringLiteral("N36"), QStringLiteral("点击音效"));
    N41 = check(titles, QStringLiteral("N41"), QStringLiteral("自动大小"));
    N37 = check(titles, QStringLiteral("N37"), QStringLiteral("手形鼠标"));
    N38 = check(titles, QStringLiteral("N38"), QStringLiteral("透明"));
    N39 = separator(titles, QStringLiteral("N39"));
    N40 = command(titles, QStringLiteral("N40"), QStringLiteral("删除"));

    PopupMenu* titleBar = PopupMenus[5];
    N44 = check(titleBar, QStringLiteral("N44"), QStringLiteral("移动"));
    // Unnamed separators are not stored, so no member can refer to them.
    separator(titleBar);
    N55 = check(titleBar, QStringLiteral("N55"), QStringLiteral("加入图像"));
    N46 = command(titleBar, QStringLiteral("N46"), QStringLiteral("一般设置"));
    separator(titleBar);
    N47 = check(titleBar, QStringLiteral("N47"), QStringLiteral("最上方"));
    N48 = check(titleBar, QStringLiteral("N48"), QStringLiteral("自动大小"));
    N49 = check(titleBar, QStringLiteral("N49"), QStringLiteral("自动缩放"));
    N50 = check(titleBar, QStringLiteral("N50"), QStringLiteral("移动形鼠标"));
    N51 = check(titleBar, QStringLiteral("N51"), QStringLiteral("透明"));
    separator(titleBar);
    N53 = command(titleBar, QStringLiteral("N53"), QStringLiteral("删除"));

    // The text box menu has only two check items, and both appear together between separators.
    PopupMenu* textBox = PopupMenus[6];
    N61 = check(textBox, QStringLiteral("N61"), QStringLiteral("移动"));
    separator(textBox);
    N63 = command(textBox, QStringLiteral("N63"), QStringLiteral("一般设置"));
    N64 = command(textBox, QStringLiteral("N64"), QStringLiteral("字体设置"));
    separator(textBox);
    N66 = check(textBox, QStringLiteral("N66"), QStringLiteral("去掉框架"));
    N67 = check(textBox, QStringLiteral("N67"), QStringLiteral("平面效果"));
    separator(textBox);
    N70 = command(textBox, QStringLiteral("N70"), QStringLiteral("删除"));

    // The browser menu's two checks, "小浏览器" and "背景图像", sit together between separators.
    PopupMenu* browser = PopupMenus[8];
    N72 = check(browser, QStringLiteral("N72"), QStringLiteral("移动"));
    separator(browser);
    N74 = command(browser, QStringLiteral("N74"), QStringLiteral("一般设置"));
    separator(browser);
    N75 = check(browser, QStringLiteral("N75"), QStringLiteral("小浏览器"));
    N77 = check(browser, QStringLiteral("N77"), QStringLiteral("背景图像"));
    separator(browser);
    N79 = command(browser, QStringLiteral("N79"), QStringLiteral("删除"));

    // Hides ten items: four in the button menu, four in the picture menu and two in the title
    // menu. For example, the button menu shows 12 of its 16 entries. The hiding happens before the
    // change handlers are bound and first run.
    describeHidden({N83, N85, N57, N43, N58, N71, N86, N24, N82, N87});

    // Only the button, picture and title menus get change handlers; the title bar, text box and
    // browser menus get none.
    buttons->onChange = [this] { PopupMenu1Change(); };
    pictures->onChange = [this] { PopupMenu3Change(); };
    titles->onChange = [this] { PopupMenu4Change(); };
    // The change handlers run once as the window is made, and from then on at every change.
    PopupMenu1Change();
    PopupMenu3Change();
    PopupMenu4Change();
}
