/*
 * Builds the image browser form: its two popup menus first, then a hidden picture control, the
 * transition surface, a hidden file list, helpers parked off screen and nine disabled timers, and
 * ties events and menu items to the form's handlers. Each menu carries a row of eight speed items,
 * which SlideshowSpeeds pairs row by row with an interval. FormCreate runs last.
 */
#include "viewer/tform27.h"

#include "forms/form_parts.h"
#include "platform/file_filter.h"
#include "platform/vcl_color.h"

#include <QTimer>

#include <array>
#include <utility>

Tform27* Form27 = nullptr;

using formparts::named;

namespace {

// Adds an unticked item; autoCheck is passed through, and the speed items are made without it so
// that applySlideshowSpeed alone ticks them.
MenuItem* checkItem(PopupMenu* menu, const QString& name, const QString& caption, bool autoCheck)
{
    MenuItem* item = menu->addItem(name, caption);
    item->setChecked(false);
    item->setAutoCheck(autoCheck);
    return item;
}

// A submenu item "图片转换时间" with its eight speed items, named as the menu names them.
MenuItem* speedItems(PopupMenu* menu, const QString& name, const std::array<MenuItem**, 8>& items,
                     const std::array<const char*, 8>& names)
{
    // Caption i names the interval of SlideshowSpeeds row i, 3000 to 60000 milliseconds, so both
    // menus list the eight in the same order.
    static const std::array<const char*, 8> captions = {"3秒", "5秒", "10秒", "15秒", "20秒", "25秒", "30秒", "60秒"};
    MenuItem* parent = menu->addItem(name, QStringLiteral("图片转换时间"));
    auto* submenu = named(new PopupMenu(menu), name + QStringLiteral("Menu"));
    parent->setMenu(submenu);
    for (int i = 0; i < 8; ++i)
        *items[i] = checkItem(submenu, QLatin1String(names[i]), QString::fromUtf8(captions[i]), false);
    // The form description ticks the five-second pair.
    (*items[1])->setChecked(true);
    return parent;
}

// A submenu item with plain items.
MenuItem* subItems(PopupMenu* menu, const QString& name, const QString& caption,
                   const std::initializer_list<std::pair<MenuItem**, std::pair<const char*, const char*>>>& items)
{
    MenuItem* parent = menu->addItem(name, caption);
    auto* submenu = named(new PopupMenu(menu), name + QStringLiteral("Menu"));
    parent->setMenu(submenu);
    // Made with addItem, not checkItem, so no tick or auto-check is set on these items here.
    for (const auto& [item, text] : items)
        *item = submenu->addItem(QLatin1String(text.first), QString::fromUtf8(text.second));
    return parent;
}

}  // namespace

Tform27::Tform27() : Form(QStringLiteral("Form27"), QStringLiteral("图像浏览器"))
{
    setBorderStyle(BorderNone);
    setColor(vclcolors::Black);
    resize(800, 600);

    // Menus first: the controls below take PopupMenu1 or PopupMenu2, and the wiring reads the N
    // items, unset before this.
    createMenus();

    Image1 = named(new Image(this), QStringLiteral("Image1"));
    Image1->setAutoSize(true);
    Image1->setCenter(true);
    Image1->setProportional(true);
    Image1->setStretch(true);
    Image1->setPopupMenu(PopupMenu1);
    Image1->hide();

    // Fills the client area and carries the slideshow menu, PopupMenu2.
    PicShow1 = named(new TransitionPicture(this), QStringLiteral("PicShow1"));
    PicShow1->setAlign(Align::Client);
    PicShow1->setCenter(true);
    PicShow1->setPopupMenu(PopupMenu2);
    PicShow1->hide();

    FileListBox1 = named(new FileListBox(this), QStringLiteral("FileListBox1"));
    // Every kind the viewer reads: each kind this desktop's readers take, beside the system's
    // own two.
    FileListBox1->setMask(pictureFilePatterns({QStringLiteral("*.ptt"), QStringLiteral("*.pst")}).join(u';'));
    // Never shown: prefetchNextSlide reads the folder's entries from it by count and index.
    FileListBox1->hide();

    auto hiddenEdit = [this](const char* name) {
        Edit* edit = named(new Edit(this), QLatin1String(name));
        edit->hide();
        return edit;
    };
    Edit1 = hiddenEdit("Edit1");
    Edit2 = hiddenEdit("Edit2");
    Edit4 = hiddenEdit("Edit4");

    Label3 = named(new Label(this), QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("Ptt行数"));
    // Parked at (-200, -200) and hidden, off the client area, so it never draws over the picture.
    Label3->move(-200, -200);
    Label3->hide();

    Panel1 = named(new Panel(this), QStringLiteral("Panel1"));
    Panel1->setColor(vclcolors::Black);
    Panel1->setBevelOuter(Bevel::None);
    // Timer3Timer moves it over PicShow1 to black out the previous picture and back to these same
    // bounds, so the two places must agree.
    Panel1->setBounds(-200, -200, 100, 100);

    // Milliseconds. Timer3's 5000 matches the ticked five-second pair; Timer4's 15000 holds until
    // N27Click copies Timer3's interval or a speed item sets both.
    const std::array<std::pair<Timer**, int>, 9> timers = {{
        {&Timer1, 10},
        {&Timer2, 80},
        {&Timer3, 5000},
        {&Timer4, 15000},
        {&Timer5, 1},
        {&Timer6, 1},
        {&Timer7, 1},
        {&Timer8, 1},
        {&Timer9, 1},
    }};
    // Position i gives the name Timer(i+1), so the table's order is the naming; each timer starts
    // disabled.
    for (int i = 0; i < int(timers.size()); ++i) {
        Timer* timer = named(new Timer(this), QStringLiteral("Timer%1").arg(i + 1));
        timer->setEnabled(false);
        timer->setInterval(timers[i].second);
        *timers[i].first = timer;
    }

    // Shown, the browser activates as the system's windows do, also where no window manager
    // grants it the focus; once it is on the screen, so that its bars come in front of it.
    onShow = [this] {
        // Deferred to the event loop so the window is on screen first; by then it may be hidden
        // again or already active, hence the check.
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && activeForm() != this)
                activateForm();
        });
    };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
    onKeyPress = [this](QChar& key) { FormKeyPress(key); };
    onKeyDown = [this](int& key, ShiftState shift) { FormKeyDown(key, shift); };
    onKeyUp = [this](int& key, ShiftState shift) { FormKeyUp(key, shift); };
    events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseDown(b, s, x, y); };
    events.onMouseMove = [this](ShiftState s, int x, int y) { FormMouseMove(s, x, y); };
    events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { FormMouseUp(b, s, x, y); };
    events.onDblClick = [this] { FormDblClick(); };
    Image1->events.onMouseDown = [this](MouseButton b, ShiftState s, int x, int y) { Image1MouseDown(b, s, x, y); };
    Image1->events.onMouseUp = [this](MouseButton b, ShiftState s, int x, int y) { Image1MouseUp(b, s, x, y); };
    Image1->events.onDblClick = [this] { FormDblClick(); };
    // The picture menu opens only once its automatic popup is on.
    auto autoPopupOnly = [this](QPoint, bool& handled) { handled = !PopupMenu1AutoPopup; };
    // The form and Image1 share this test, so a context popup on either is held back alike.
    events.onContextPopup = autoPopupOnly;
    Image1->events.onContextPopup = autoPopupOnly;
    setPopupMenu(PopupMenu1);

    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    Timer3->onTimer = [this] { Timer3Timer(); };
    Timer4->onTimer = [this] { Timer4Timer(); };
    Timer5->onTimer = [this] { Timer5Timer(); };
    Timer6->onTimer = [this] { Timer6Timer(); };
    Timer7->onTimer = [this] { Timer7Timer(); };
    Timer8->onTimer = [this] { Timer8Timer(); };
    Timer9->onTimer = [this] { Timer9Timer(); };

    N1->onClick = [this] { N1Click(); };
    N2->onClick = [this] { N2Click(); };
    N7->onClick = [this] { N7Click(); };
    N8->onClick = [this] { N8Click(); };
    N13->onClick = [this] { N13Click(); };
    N24->onClick = [this] { N24Click(); };
    // The slideshow menu's help item N25 runs N24's handler, so both help items behave the same.
    N25->onClick = [this] { N24Click(); };
    N26->onClick = [this] { N26Click(); };
    PopupMenu1->onChange = [this] { PopupMenu1Change(); };

    N3->onClick = [this] { N3Click(); };
    N18->onClick = [this] { N18Click(); };
    // Each finished transition calls PicShow1Complete, which re-arms Timer3 for the next slide.
    PicShow1->onComplete = [this] { PicShow1Complete(); };
    N14->onClick = [this] { N14Click(); };
    N15->onClick = [this] { N15Click(); };
    N16->onClick = [this] { N16Click(); };
    N20->onClick = [this] { N20Click(); };
    N35->onClick = [this] { N35Click(); };
    N36->onClick = [this] { N36Click(); };
    // Rows pair PopupMenu1's and PopupMenu2's speed items by position, not by name: row 5 pairs
    // N302 and N251, both 25秒.
    SlideshowSpeeds = {{
        {3000, N33, N31},
        {5000, N52, N51},
        {10000, N34, N101},
        {15000, N152, N151},
        {20000, N202, N201},
        {25000, N302, N251},
        {30000, N111, N301},
        {60000, N601, N110},
    }};
    // Both twins pass the row's index: clicking N151 gives speed 3, ticks N152 and N151, sets both
    // timers to 15000 and writes 3.
    for (int speed = 0; speed < int(SlideshowSpeeds.size()); ++speed) {
        SlideshowSpeeds[speed].mainItem->onClick = [this, speed] { SpeedItemClick(speed); };
        SlideshowSpeeds[speed].slideshowItem->onClick = [this, speed] { SpeedItemClick(speed); };
    }
    N27->onClick = [this] { N27Click(); };

    N5->onClick = [this] { N5Click(); };
    N6->onClick = [this] { N6Click(); };
    N902->onClick = [this] { N902Click(); };
    N1801->onClick = [this] { N1801Click(); };
    N2701->onClick = [this] { N2701Click(); };
    N29->onClick = [this] { N29Click(); };
    N901->onClick = [this] { N901Click(); };
    N9->onClick = [this] { N9Click(); };
    N22->onClick = [this] { N22Click(); };
    N23->onClick = [this] { N23Click(); };
    N30->onClick = [this] { N30Click(); };

    // Label|pattern pairs for four kinds of file, with jpg as the default extension.
    SavePictureDialog1.filter = QStringLiteral(
        "Jpg file(*.jpg)|*.jpg|Bmp file(*.bmp)|*.bmp|Ptt file(*.ptt)|*.ptt|Pst file(*.pst)|*.pst");
    SavePictureDialog1.filterIndex = 1;
    SavePictureDialog1.defaultExt = QStringLiteral("jpg");
    SavePictureDialog1.picturePreview = true;

    // Runs last, once every control, timer, menu and handler above exists.
    FormCreate();
}

// PopupMenu1 serves the form and Image1; PopupMenu2 is the transition surface's slideshow menu.
void Tform27::createMenus()
{
    PopupMenu1 = named(new PopupMenu(this), QStringLiteral("PopupMenu1"));
    PopupMenu* m = PopupMenu1;
    N1 = m->addItem(QStringLiteral("N1"), QStringLiteral("下一图像"));
    N2 = m->addItem(QStringLiteral("N2"), QStringLiteral("上一图像"));
    // N3Click reads this tick to start or end the slideshow; StartSlideshow and StopSlideshow also
    // set it directly.
    N3 = checkItem(m, QStringLiteral("N3"), QStringLiteral("幻灯片播放"), true);
    N27 = checkItem(m, QStringLiteral("N27"), QStringLiteral("自动播放"), true);
    // chooseOrder keeps N36 and N35 ticked alike; prefetchNextSlide reads N36 to draw the next
    // slide at random.
    N36 = checkItem(m, QStringLiteral("N36"), QStringLiteral("随机"), true);
    // N32's eight items fill the first item column of SlideshowSpeeds.
    N32 = speedItems(m, QStringLiteral("N32"), {&N33, &N52, &N34, &N152, &N202, &N302, &N111, &N601},
                     {"N33", "N52", "N34", "N152", "N202", "N302", "N111", "N601"});
    m->addSeparatorItem();
    N5 = m->addItem(QStringLiteral("N5"), QStringLiteral("放大"));
    N6 = m->addItem(QStringLiteral("N6"), QStringLiteral("缩小"));
    N7 = m->addItem(QStringLiteral("N7"), QStringLiteral("实际大小"));
    N8 = checkItem(m, QStringLiteral("N8"), QStringLiteral("最适合缩放"), true);
    N28 = subItems(m, QStringLiteral("N28"), QStringLiteral("旋转图像"),
                   {{&N902, {"N902", "旋转90度"}}, {&N1801, {"N1801", "旋转180度"}}, {&N2701, {"N2701", "旋转270度"}}});
    m->addSeparatorItem();
    N26 = checkItem(m, QStringLiteral("N26"), QStringLiteral("控制栏"), true);
    N26->setChecked(true);
    N29 = m->addItem(QStringLiteral("N29"), QStringLiteral("保存"));
    N901 = m->addItem(QStringLiteral("N901"), QStringLiteral("另存为..."));
    N11 = subItems(m, QStringLiteral("N11"), QStringLiteral("设为墙纸"),
                   {{&N9, {"N9", "居中"}}, {&N22, {"N22", "平铺"}}, {&N23, {"N23", "恢复"}}});
    m->addSeparatorItem();
    N30 = m->addItem(QStringLiteral("N30"), QStringLiteral("删除"));
    N24 = m->addItem(QStringLiteral("N24"), QStringLiteral("帮助"));
    N13 = m->addItem(QStringLiteral("N13"), QStringLiteral("退出"));

    PopupMenu2 = named(new PopupMenu(this), QStringLiteral("PopupMenu2"));
    m = PopupMenu2;
    // N14, N15 and N16 choose fit 0, 1 and 2 through chooseFit: 0 turns stretch off, 1 stretches
    // finely, 2 stretches plainly; each choice is written at once.
    N14 = m->addItem(QStringLiteral("N14"), QStringLiteral("平铺"));
    N15 = m->addItem(QStringLiteral("N15"), QStringLiteral("居中"));
    N16 = m->addItem(QStringLiteral("N16"), QStringLiteral("拉伸"));
    m->addSeparatorItem();
    N35 = checkItem(m, QStringLiteral("N35"), QStringLiteral("随机"), true);
    N20 = checkItem(m, QStringLiteral("N20"), QStringLiteral("清除前一图片"), true);
    N21 = speedItems(m, QStringLiteral("N21"), {&N31, &N51, &N101, &N151, &N201, &N251, &N301, &N110},
                     {"N31", "N51", "N101", "N151", "N201", "N251", "N301", "N110"});
    m->addSeparatorItem();
    N25 = m->addItem(QStringLiteral("N25"), QStringLiteral("帮助"));
    // Calls StopSlideshow(false): the bars come back once the reached picture has come, or at once
    // when there is none.
    N18 = m->addItem(QStringLiteral("N18"), QStringLiteral("退出幻灯片播放"));
}
