/*
 * Builds the window-settings dialog from the helpers in the anonymous namespace. Each of its seven
 * pages gets a placement group, a geometry group, an "其它设置" group and a picture group, and the
 * exit, preview and OK buttons sit below them. The helpers create and place controls and hand back
 * pointers, which the constructor copies into its members; some pages add or hide extra controls.
 * Like controls are wired in loops to one handler per kind, which receives the control used.
 * tabIndex and setTabIndex translate between a position among the visible tabs and a page index,
 * skipping the hidden sub-window page.
 */
#include "forms/tform5.h"

#include "forms/form_parts.h"

TForm5* Form5 = nullptr;

using namespace formparts;

namespace {

// Hints shared by the geometry edits of every page; kPictureHint also serves each picture-path
// edit.
const QString kHeightHint = QStringLiteral("窗体的Height值，以像素为单位。");
const QString kWidthHint = QStringLiteral("窗体的Width值，以像素为单位。");
const QString kTopHint = QStringLiteral("窗体相对屏幕最顶端的距离，以像素为单位。");
const QString kLeftHint = QStringLiteral("窗体相对屏幕最左端的距离，以像素为单位。");
const QString kPictureHint = QStringLiteral("图片文件路径");

// Places each page's placement radio group at the same spot (10, 22, 200×96) with a fixed caption
// and hint; only the item list differs between pages.
RadioGroup* placementGroup(QWidget* page, const QString& name, const QStringList& items)
{
    RadioGroup* group = named(new RadioGroup(page), name);
    group->setCaption(QStringLiteral("窗体大小位置选择"));
    group->setHint(QStringLiteral("窗体大小位置选择"));
    group->setItems(items);
    group->setBounds(10, 22, 200, 96);
    return group;
}

// The four edits made by geometryGroup, handed back so the constructor can copy them into its
// members.
struct Geometry {
    Edit* height;
    Edit* width;
    Edit* top;
    Edit* left;
};

// The geometry group "窗体大小设置：" with its edits, form defaults 480, 640, 60, 80.
Geometry geometryGroup(QWidget* page, const char* height, const char* width, const char* top, const char* left)
{
    // Sits right of the placement group: that group ends at 10+200 = 210, leaving a 10-pixel gap
    // before x 220.
    GroupBox* box = groupBox(page, QString(), QStringLiteral("窗体大小设置："), QRect(220, 22, 222, 96));
    // Labels get an empty object name; only the edits are named, after the member names passed in.
    transparentLabel(box, QString(), QStringLiteral("窗口大小位置："), 10, 18);
    transparentLabel(box, QString(), QStringLiteral("高度："), 10, 42);
    transparentLabel(box, QString(), QStringLiteral("宽度："), 116, 42);
    transparentLabel(box, QString(), QStringLiteral("顶距："), 10, 70);
    transparentLabel(box, QString(), QStringLiteral("左距："), 116, 70);
    Geometry g;
    // QLatin1String is enough because every name passed in is an ASCII literal such as "Edit3".
    g.height = edit(box, QLatin1String(height), kHeightHint, 50, 38);
    g.width = edit(box, QLatin1String(width), kWidthHint, 156, 38);
    g.top = edit(box, QLatin1String(top), kTopHint, 50, 66);
    g.left = edit(box, QLatin1String(left), kLeftHint, 156, 66);
    g.height->setText(QStringLiteral("480"));
    g.width->setText(QStringLiteral("640"));
    g.top->setText(QStringLiteral("60"));
    g.left->setText(QStringLiteral("80"));
    return g;
}

// The group "其它设置：" with the colour swatch; the tab adds its boxes and its time.
GroupBox* otherGroup(QWidget* page, const char* swatchName, Shape*& colour)
{
    // Sits below the top groups, which end at 22+96 = 118, and spans their combined width from x
    // 10 to 442.
    GroupBox* box = groupBox(page, QString(), QStringLiteral("其它设置："), QRect(10, 124, 432, 92));
    transparentLabel(box, QString(), QStringLiteral("窗体颜色："), 10, 24);
    // The swatch goes back to the caller through the reference parameter, so the caller's Shape
    // member is set directly.
    colour = swatch(box, QLatin1String(swatchName), QStringLiteral("点击选择窗体颜色"), 80, 20);
    // The fill starts white.
    colour->setBrushColor(0xFFFFFF);
    return box;
}

// Adds the label, the millisecond edit and the unit label to the first row of "其它设置", right of the
// colour swatch: label at 160, edit from 256 to 326, "毫秒" at 332.
Edit* timeField(QWidget* other, const char* name, const QString& hint, const QString& text)
{
    transparentLabel(other, QString(), QStringLiteral("窗体结束时间："), 160, 24);
    Edit* time = edit(other, QLatin1String(name), hint, 256, 20, 70);
    time->setText(text);
    transparentLabel(other, QString(), QStringLiteral("毫秒"), 332, 24);
    return time;
}

// Takes the first slot of the second row (10, 52); proportionalBox then defaults to the second
// slot at 130.
CheckBox* showWindowBox(QWidget* other, const char* name)
{
    return checkBox(other, QLatin1String(name), QStringLiteral("显示窗体"), QStringLiteral("使用并显示该窗体"), 10, 52,
                    110);
}

// Defaults to the second slot of the second row; the main-window page has no "显示窗体" box and passes
// (10, 52) to take the first slot.
CheckBox* proportionalBox(QWidget* other, const char* name, int left = 130, int top = 52)
{
    return checkBox(other, QLatin1String(name), QStringLiteral("背景宿放"),
                    QStringLiteral("背景图片根据窗体大小自动缩放"), left, top, 110);
}

// The lowest group starts at y 222, below "其它设置" (124+92 = 216), at full width; the caller fills
// it.
GroupBox* pictureGroup(QWidget* page, const QString& caption)
{
    return groupBox(page, QString(), caption, QRect(10, 222, 432, 114));
}

// The four controls made by pictureChoice, copied into the members by the constructor.
struct PictureChoice {
    RadioButton* none;
    RadioButton* use;
    Edit* path;
    Button* picker;
};

// "不使用背景" and "使用背景" (in a frame of their own, so that the pair is one choice), the path and
// its picker.
PictureChoice pictureChoice(QWidget* pictures, const char* none, const char* use, const char* path, const char* picker)
{
    // The pair sits at (10, 20) in the picture group, and both radio buttons are placed relative
    // to it, at x 0 and x 140.
    QWidget* pair = new QWidget(pictures);
    pair->setGeometry(10, 20, 300, 24);
    PictureChoice c;
    c.none = radioButton(pair, QLatin1String(none), QStringLiteral("不使用背景"), QStringLiteral("不使用背景"), 0, 4,
                         110);
    c.use = radioButton(pair, QLatin1String(use), QStringLiteral("使用背景"),
                        QStringLiteral("使用背景，但必须输入图片"), 140, 4, 110);
    // The path edit and the picker belong to the picture group itself, one row below the pair at y
    // 54.
    c.path = edit(pictures, QLatin1String(path), kPictureHint, 10, 54, 320);
    c.picker = button(pictures, QLatin1String(picker), QStringLiteral("选择背景"), 340, 52, 80);
    c.picker->setHint(QStringLiteral("选择背景图片"));
    return c;
}

// The path and picker of a window that shows its picture whenever the file exists.
void picturePath(QWidget* pictures, const char* path, const char* picker, Edit*& edit_, Button*& button_)
{
    // With no radio pair above them, the path and picker sit higher, at y 30 instead of 54.
    edit_ = edit(pictures, QLatin1String(path), kPictureHint, 10, 30, 320);
    button_ = button(pictures, QLatin1String(picker), QStringLiteral("选择背景"), 340, 28, 80);
    button_->setHint(QStringLiteral("选择背景图片"));
}

// The three boxes of the system-settings and about pages.
void followBoxes(QWidget* other, const char* movable, const char* follow, const char* together, CheckBox*& a,
                 CheckBox*& b, CheckBox*& c)
{
    // Fills the slots after the proportional box: "窗体可移动" at 250 on the second row, and the other
    // two on a third row at y 76.
    a = checkBox(other, QLatin1String(movable), QStringLiteral("窗体可移动"),
                 QStringLiteral("选中后，鼠标可以拖动窗体移动。"), 250, 52, 110);
    b = checkBox(other, QLatin1String(follow), QStringLiteral("跟随主窗体移动"),
                 QStringLiteral("选中后，当主窗体被鼠标拖动时，系统设置窗体跟随移动"), 10, 76, 130);
    c = checkBox(other, QLatin1String(together), QStringLiteral("与主窗体同时激活"),
                 QStringLiteral("选中后，系统设置窗体被激活时主窗体也处于激活状态"), 150, 76, 140);
}

}  // namespace

TForm5::TForm5() : Form(QStringLiteral("Form5"), QStringLiteral("窗体设置"))
{
    // Passes a size and the dialog font, where TForm4 passes a full rectangle.
    describeXpDialog(this, QSize(471, 444), {.font = dialogFont()});

    PageControl1 = named(new PageControl(this), QStringLiteral("PageControl1"));
    PageControl1->setHint(QStringLiteral("窗体大小位置选择"));
    // Leaves 4 pixels on each side of the 471 width (4+463+4) and ends at y 408, above the bottom
    // buttons at 414.
    PageControl1->setBounds(4, 28, 463, 380);
    // Six tabs share the dialog's width without scroll buttons.
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 6px; }"));
    // Creates and names a tab page on PageControl1; pages are appended in call order, which
    // becomes the tab order.
    auto page = [this](const char* name, const QString& caption) {
        return named(new TabSheet(PageControl1, caption), QLatin1String(name));
    };
    TabSheet1 = page("TabSheet1", QStringLiteral("启动窗体"));
    TabSheet2 = page("TabSheet2", QStringLiteral("修饰窗体"));
    TabSheet3 = page("TabSheet3", QStringLiteral("主窗体"));
    TabSheet4 = page("TabSheet4", QStringLiteral("副窗体"));
    TabSheet5 = page("TabSheet5", QStringLiteral("结束窗体"));
    // TabSheet7 is created before TabSheet6, so the system-settings tab comes before the about
    // tab.
    TabSheet7 = page("TabSheet7", QStringLiteral("系统设置窗体"));
    TabSheet6 = page("TabSheet6", QStringLiteral("关于窗体"));
    // The sub-window page and its controls still exist; only the tab is hidden, and tabIndex and
    // setTabIndex skip it.
    TabSheet4->setTabVisible(false);

    // windowItems serves the start-up, backdrop, sub and end pages; the main page passes its own
    // list ending in "自动居中", and albumItems serves the system-settings and about pages.
    const QStringList windowItems = {QStringLiteral("自定义"), QStringLiteral("全屏"), QStringLiteral("自动适应")};
    const QStringList albumItems = {QStringLiteral("相对于软件"), QStringLiteral("居中于软件"),
                                    QStringLiteral("居中于窗口")};
    // Scratch results reused by each page block; every block reassigns them before copying them
    // into members.
    Geometry g;
    GroupBox* other;
    GroupBox* pictures;
    PictureChoice choice;

    // Start-up window.
    GroupBox1 = pageGroupBox(TabSheet1, QStringLiteral("GroupBox1"), QStringLiteral("启动窗体设置："));
    RadioGroup2 = placementGroup(GroupBox1, QStringLiteral("RadioGroup2"), windowItems);
    g = geometryGroup(GroupBox1, "Edit3", "Edit4", "Edit5", "Edit6");
    // Comma operators: four assignments that copy the edits into the members in height, width,
    // top, left order.
    Edit3 = g.height, Edit4 = g.width, Edit5 = g.top, Edit6 = g.left;
    other = otherGroup(GroupBox1, "Shape1", Shape1);
    // The start-up time defaults to 3000 ms; the end page's time edit starts empty.
    Edit7 = timeField(other, "Edit7", QStringLiteral("窗体的显示时间，使用动画启动时根据动画文件的长度确定。"),
                      QStringLiteral("3000"));
    CheckBox11 = showWindowBox(other, "CheckBox11");
    CheckBox8 = proportionalBox(other, "CheckBox8");
    pictures = pictureGroup(GroupBox1, QStringLiteral("设置启动窗体的显示方式："));
    // The picture and video start options each have their own row of path edit and picker inside
    // the picture group.
    RadioButton1 = radioButton(pictures, QStringLiteral("RadioButton1"), QStringLiteral("以图片形式作为启动画面"),
                               QStringLiteral("可以用Jpg、Bmp格式的图片作为启动画面"), 10, 20, 220);
    Edit1 = edit(pictures, QStringLiteral("Edit1"), kPictureHint, 10, 40, 320);
    Button1 = button(pictures, QStringLiteral("Button1"), QStringLiteral("打开图片"), 340, 38, 80);
    Button1->setHint(QStringLiteral("选择图片"));
    RadioButton2 = radioButton(pictures, QStringLiteral("RadioButton2"), QStringLiteral("以网页形式作为启动画面"),
                               QString(), 240, 20, 180);
    // Edit2 sits exactly on Edit1 (10, 40) and Button2 on Button1, so all three web-page controls
    // are hidden below to keep the picture row usable.
    Edit2 = edit(pictures, QStringLiteral("Edit2"), QStringLiteral("网页文件路径"), 10, 40, 320);
    Button2 = button(pictures, QStringLiteral("Button2"), QStringLiteral("打开网页"), 340, 38, 80);
    for (QWidget* hidden : std::initializer_list<QWidget*>{RadioButton2, Edit2, Button2})
        hidden->hide();
    // The video option sits on a second row at y 68, with its path at 88, below the picture row.
    RadioButton9 = radioButton(pictures, QStringLiteral("RadioButton9"), QStringLiteral("以动画形式作为启动画面"),
                               QStringLiteral("可以用Avi、Mpg格式的视频文件作为启动画面"), 10, 68, 220);
    Edit29 = edit(pictures, QStringLiteral("Edit29"), QStringLiteral("视频文件路径"), 10, 88, 320);
    Button7 = button(pictures, QStringLiteral("Button7"), QStringLiteral("打开动画"), 340, 86, 80);
    Button7->setHint(QStringLiteral("选择视频文件"));

    // Backdrop.
    GroupBox7 = pageGroupBox(TabSheet2, QStringLiteral("GroupBox7"), QStringLiteral("修饰窗体设置："));
    RadioGroup6 = placementGroup(GroupBox7, QStringLiteral("RadioGroup6"), windowItems);
    g = geometryGroup(GroupBox7, "Edit10", "Edit15", "Edit16", "Edit17");
    Edit10 = g.height, Edit15 = g.width, Edit16 = g.top, Edit17 = g.left;
    other = otherGroup(GroupBox7, "Shape3", Shape3);
    CheckBox12 = showWindowBox(other, "CheckBox12");
    CheckBox7 = proportionalBox(other, "CheckBox7");
    pictures = pictureGroup(GroupBox7, QStringLiteral("窗体背景图片路径："));
    choice = pictureChoice(pictures, "RadioButton5", "RadioButton6", "Edit9", "Button4");
    RadioButton5 = choice.none, RadioButton6 = choice.use, Edit9 = choice.path, Button4 = choice.picker;

    // Main window.
    GroupBox4 = pageGroupBox(TabSheet3, QStringLiteral("GroupBox4"), QStringLiteral("主窗体设置："));
    RadioGroup4 = placementGroup(GroupBox4, QStringLiteral("RadioGroup4"),
                                 {QStringLiteral("自定义"), QStringLiteral("全屏"), QStringLiteral("自动居中")});
    g = geometryGroup(GroupBox4, "Edit11", "Edit12", "Edit13", "Edit14");
    Edit11 = g.height, Edit12 = g.width, Edit13 = g.top, Edit14 = g.left;
    other = otherGroup(GroupBox4, "Shape2", Shape2);
    // With no "显示窗体" box on this page, the proportional box takes the first slot and "窗体可移动" the
    // second, at 130.
    CheckBox6 = proportionalBox(other, "CheckBox6", 10, 52);
    CheckBox5 = checkBox(other, QStringLiteral("CheckBox5"), QStringLiteral("窗体可移动"),
                         QStringLiteral("选中后，鼠标可以拖动窗体移动。"), 130, 52, 110);
    // Created and then hidden, so the member is never null.
    CheckBox1 = checkBox(other, QStringLiteral("CheckBox1"), QStringLiteral("窗体透明"), QString(), 250, 52, 110);
    CheckBox1->hide();
    pictures = pictureGroup(GroupBox4, QStringLiteral("窗体背景图片路径："));
    choice = pictureChoice(pictures, "RadioButton3", "RadioButton4", "Edit8", "Button3");
    RadioButton3 = choice.none, RadioButton4 = choice.use, Edit8 = choice.path, Button3 = choice.picker;

    // Sub window, never shown.
    GroupBox10 = pageGroupBox(TabSheet4, QStringLiteral("GroupBox10"), QStringLiteral("副窗体设置："));
    RadioGroup8 = placementGroup(GroupBox10, QStringLiteral("RadioGroup8"), windowItems);
    g = geometryGroup(GroupBox10, "Edit19", "Edit20", "Edit21", "Edit22");
    Edit19 = g.height, Edit20 = g.width, Edit21 = g.top, Edit22 = g.left;
    other = otherGroup(GroupBox10, "Shape4", Shape4);
    // The sub-window page's only check box, in the slot other pages use for "显示窗体".
    CheckBox2 = checkBox(other, QStringLiteral("CheckBox2"), QStringLiteral("窗体透明"), QString(), 10, 52, 110);
    pictures = pictureGroup(GroupBox10, QStringLiteral("窗体背景图片路径："));
    choice = pictureChoice(pictures, "RadioButton7", "RadioButton8", "Edit18", "Button5");
    RadioButton7 = choice.none, RadioButton8 = choice.use, Edit18 = choice.path, Button5 = choice.picker;

    // End window.
    GroupBox13 = pageGroupBox(TabSheet5, QStringLiteral("GroupBox13"), QStringLiteral("结束窗体设置："));
    RadioGroup10 = placementGroup(GroupBox13, QStringLiteral("RadioGroup10"), windowItems);
    g = geometryGroup(GroupBox13, "Edit24", "Edit25", "Edit26", "Edit27");
    Edit24 = g.height, Edit25 = g.width, Edit26 = g.top, Edit27 = g.left;
    other = otherGroup(GroupBox13, "Shape5", Shape5);
    Edit28 = timeField(other, "Edit28", QStringLiteral("窗体的显示时间"), QString());
    CheckBox14 = showWindowBox(other, "CheckBox14");
    CheckBox9 = proportionalBox(other, "CheckBox9");
    pictures = pictureGroup(GroupBox13, QStringLiteral("窗体背景图片路径："));
    // The end and about pages use picturePath: no none/use choice, only the path and the picker.
    picturePath(pictures, "Edit23", "Button6", Edit23, Button6);

    // System-settings window.
    GroupBox19 = pageGroupBox(TabSheet7, QStringLiteral("GroupBox19"), QStringLiteral("系统窗体设置："));
    // The system-settings and about pages place their window relative to the program or a window
    // rather than choosing custom or full screen.
    RadioGroup14 = placementGroup(GroupBox19, QStringLiteral("RadioGroup14"), albumItems);
    g = geometryGroup(GroupBox19, "Edit38", "Edit39", "Edit40", "Edit41");
    Edit38 = g.height, Edit39 = g.width, Edit40 = g.top, Edit41 = g.left;
    other = otherGroup(GroupBox19, "Shape7", Shape7);
    CheckBox4 = proportionalBox(other, "CheckBox4");
    // The output references store the three boxes straight into the members.
    followBoxes(other, "CheckBox15", "CheckBox16", "CheckBox17", CheckBox15, CheckBox16, CheckBox17);
    pictures = pictureGroup(GroupBox19, QStringLiteral("窗体背景图片路径："));
    choice = pictureChoice(pictures, "RadioButton10", "RadioButton11", "Edit36", "Button9");
    RadioButton10 = choice.none, RadioButton11 = choice.use, Edit36 = choice.path, Button9 = choice.picker;

    // About window.
    GroupBox16 = pageGroupBox(TabSheet6, QStringLiteral("GroupBox16"), QStringLiteral("关于窗体设置："));
    RadioGroup12 = placementGroup(GroupBox16, QStringLiteral("RadioGroup12"), albumItems);
    g = geometryGroup(GroupBox16, "Edit32", "Edit33", "Edit34", "Edit35");
    Edit32 = g.height, Edit33 = g.width, Edit34 = g.top, Edit35 = g.left;
    other = otherGroup(GroupBox16, "Shape6", Shape6);
    CheckBox3 = proportionalBox(other, "CheckBox3");
    followBoxes(other, "CheckBox10", "CheckBox18", "CheckBox19", CheckBox10, CheckBox18, CheckBox19);
    pictures = pictureGroup(GroupBox16, QStringLiteral("窗体背景图片路径："));
    picturePath(pictures, "Edit30", "Button8", Edit30, Button8);

    // Bottom row below the page control. The helper's default size applies, and the buttons sit 84
    // pixels apart at x 220, 304 and 388.
    BitBtn2 = button(this, QStringLiteral("BitBtn2"), QStringLiteral("退  出"), 220, 414);
    Button10 = button(this, QStringLiteral("Button10"), QStringLiteral("浏览窗体"), 304, 414);
    Button10->setHint(QStringLiteral("查看当前窗体外观"));
    BitBtn1 = button(this, QStringLiteral("BitBtn1"), QStringLiteral("确  定"), 388, 414);

    // Hidden edit parented to the dialog itself rather than to a page.
    Edit31 = named(new Edit(this), QStringLiteral("Edit31"));
    Edit31->hide();

    // Handlers are attached only after every control exists, so the loops below read members that
    // are already set.
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
    PageControl1->onChange = [this] { PageControl1Change(); };
    BitBtn1->events.onClick = [this] { BitBtn1Click(); };
    BitBtn2->events.onClick = [this] { BitBtn2Click(); };
    Button10->events.onClick = [this] { Button10Click(); };
    // Each lambda captures its own control, so one handler per kind tells the controls apart by
    // pointer.
    for (RadioGroup* group :
         {RadioGroup2, RadioGroup6, RadioGroup4, RadioGroup8, RadioGroup10, RadioGroup14, RadioGroup12})
        group->events.onClick = [this, group] { placementChanged(group); };
    for (CheckBox* box : {CheckBox11, CheckBox12, CheckBox14})
        box->events.onClick = [this, box] { showWindowClicked(box); };
    for (RadioButton* choice_ : {RadioButton1, RadioButton2, RadioButton9, RadioButton3, RadioButton4, RadioButton5,
                                 RadioButton6, RadioButton7, RadioButton8, RadioButton10, RadioButton11})
        choice_->events.onClick = [this, choice_] { pictureChoiceClicked(choice_); };
    // Button2 is hidden but still wired like the other pickers.
    for (Button* picker : {Button1, Button2, Button7, Button4, Button3, Button5, Button6, Button9, Button8})
        picker->events.onClick = [this, picker] { pickerClicked(picker); };
    // The press's button, shift state and position are dropped; any press on a swatch calls
    // swatchPressed.
    for (Shape* s : {Shape1, Shape3, Shape2, Shape4, Shape5, Shape7, Shape6})
        s->events.onMouseDown = [this, s](MouseButton, ShiftState, int, int) { swatchPressed(s); };
}

// Walks the pages and counts only visible tabs until it reaches the current one. Example: with
// TabSheet4 hidden and the end page (index 4) current, indices 0 to 2 raise visible to 3, index 3
// is skipped, and index 4 returns 3. Returns -1 when the current page's tab is hidden or no page
// is current.
int TForm5::tabIndex() const
{
    int visible = 0;
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (!PageControl1->isTabVisible(i))
            continue;
        if (i == PageControl1->currentIndex())
            return visible;
        ++visible;
    }
    return -1;
}

// The inverse walk: index counts visible tabs only. Example: index 3 skips hidden page 3 and
// activates page 4, the end window. A negative or too-large index changes nothing.
void TForm5::setTabIndex(int index)
{
    int visible = 0;
    for (int i = 0; i < PageControl1->count(); ++i) {
        if (!PageControl1->isTabVisible(i))
            continue;
        if (visible++ == index) {
            // The cast holds because every page added in the constructor is a TabSheet.
            PageControl1->setActivePage(static_cast<TabSheet*>(PageControl1->widget(i)));
            return;
        }
    }
}
