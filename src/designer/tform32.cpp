/*
 * Lays out the album wizard as one window whose four stages share the same area to the right of a
 * drawn picture. The constructor creates every control, hides the hidden state holders and the
 * controls of stages 1 to 3, and leaves the introduction showing. The stage lists give the
 * controls each stage shows, and the step button, timer and pick buttons are wired to the class's
 * handlers.
 */
#include "designer/tform32.h"

#include "forms/form_parts.h"
#include "platform/vcl_color.h"

#include <QLinearGradient>
#include <QPainter>

TForm32* Form32 = nullptr;

using namespace formparts;

namespace {

// Where the stages lay out their controls: right of the wizard's picture.
constexpr int kLeft = 146;
// The stage area ends at 146 + 360 = 506, the same right edge as the step button at 416 + 90.
constexpr int kWidth = 360;

// A sample's prompt: up to two lines above its picture field.
Label* promptAt(QWidget* parent, const QString& name, int top)
{
    Label* label = named(new Label(parent), name);
    label->setAutoSize(false);
    label->setWordWrap(true);
    FontDef font;
    font.color = vclcolors::Navy;
    label->setFont(font);
    label->setBounds(kLeft, top, kWidth, 30);
    return label;
}

Edit* editAt(QWidget* parent, const QString& name, int left, int top, int width)
{
    return edit(parent, name, QString(), left, top, width, 22);
}

SpeedButton* buttonAt(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    return speedButton(parent, name, caption, QString(), left, top, 72, 25);
}

// A number of the counter line, in a box of its own so that the words after it stay in place.
Label* counterAt(QWidget* parent, const QString& name, int left, int top)
{
    Label* label = named(new Label(parent), name);
    label->setCaption(QStringLiteral("0"));
    label->setAutoSize(false);
    label->setAlignment(Alignment::Center);
    FontDef font;
    font.color = vclcolors::Blue;
    font.bold = true;
    label->setFont(font);
    label->setBounds(left, top, 40, 16);
    return label;
}

// The wizard's picture: an album of photographs on a blue ground.
QImage wizardPicture(int width, int height)
{
    // Painted in code: a vertical gradient fills the whole image, then three tilted photographs
    // are drawn over it.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, height);
    ground.setColorAt(0, QColor(0x5A, 0x9C, 0xF0));
    ground.setColorAt(1, QColor(0x0A, 0x3C, 0xA8));
    p.fillRect(image.rect(), ground);

    // Each photograph is drawn round the origin after translate and rotate. save and restore keep
    // one photograph's turn from carrying into the next.
    auto photo = [&p](QPointF centre, qreal angle, QColor sky) {
        p.save();
        p.translate(centre);
        p.rotate(angle);
        p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-34, -27, 68, 54));
        const QRectF view(-29, -22, 58, 40);
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRect(view);
        p.setBrush(QColor(0xFF, 0xD8, 0x40));
        p.drawEllipse(QPointF(14, -12), 5, 5);
        p.setBrush(QColor(0x3C, 0x9A, 0x3C));
        QPolygonF hills;
        hills << QPointF(-29, 18) << QPointF(-12, -4) << QPointF(0, 8) << QPointF(12, -6) << QPointF(29, 14)
              << QPointF(29, 18);
        p.drawPolygon(hills);
        p.restore();
    };
    // The centres sit at 30, 50 and 70 per cent of the height: for 246 that is 73.8, 123 and
    // 172.2. Each photograph is 54 high, so each one overlaps the one drawn before it.
    const qreal x = width / 2.0;
    photo(QPointF(x - 6, height * 0.30), -10, QColor(0x9C, 0xD4, 0xFF));
    photo(QPointF(x + 6, height * 0.50), 8, QColor(0xB8, 0xE0, 0xFF));
    photo(QPointF(x - 2, height * 0.70), -4, QColor(0xFF, 0xC8, 0x90));
    return image;
}

}  // namespace

TForm32::TForm32() : Form(QStringLiteral("Form32"), QStringLiteral("Morphalux-连接向导"))
{
    describeXpDialog(this, QSize(520, 338), {.font = FontDef()});

    Image1 = named(new Image(this), QStringLiteral("Image1"));
    Image1->setBounds(10, 34, 122, 246);
    // The picture is given as a drawing function at the image's own bounds, 122 by 246.
    Image1->setPicture(Picture::drawnWhenUsed(QSize(122, 246), Picture::Png, [] { return wizardPicture(122, 246); }));

    Label1 = label(this, QStringLiteral("Label1"),
                   QStringLiteral("1、Morphalux连接向导为您快捷的制作您的电子相册程序。"), kLeft, 48);
    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("2、在制作过程序中，请准备好您的材料，以图片为主。"),
                   kLeft, 80);
    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("3、当制作成硬盘版相册时，相册只可以在本机上运行。"),
                   kLeft, 112);
    Label4 = label(this, QStringLiteral("Label4"),
                   QStringLiteral("4、当制作成光盘版相册时，相册可以在其它电脑上运行，"), kLeft, 144);
    // This label is indented 18 and stands only 20 below item 4, where the other items are 32
    // apart, so it reads as the second line of item 4.
    Label5 = label(this, QStringLiteral("Label5"), QStringLiteral("但所有的连接文件必须在本软件目录内。"), kLeft + 18,
                   164);

    // Stages 1 to 3 put their headings at the same top, 44, because only one stage shows at a
    // time.
    Label6 = label(this, QStringLiteral("Label6"), QStringLiteral("请选择介面："), kLeft, 44);
    ComboBox1 = named(new ComboBox(this, ComboBox::DropDownList), QStringLiteral("ComboBox1"));
    ComboBox1->setPlaceholderText(QStringLiteral("请选择介面"));
    ComboBox1->setHint(QStringLiteral("选择相册的介面"));
    ComboBox1->setBounds(kLeft, 64, 230, 22);
    Panel1 = named(new Panel(this), QStringLiteral("Panel1"));
    Panel1->setBevelOuter(Bevel::Lowered);
    Panel1->setBounds(kLeft, 96, kWidth, 184);
    // Image2 sits 2 inside the lowered panel, 356 by 180 within 360 by 184, centred and scaled
    // proportionally.
    Image2 = named(new Image(Panel1), QStringLiteral("Image2"));
    Image2->setBounds(2, 2, kWidth - 4, 180);
    Image2->setCenter(true);
    Image2->setProportional(true);

    Label7 = label(this, QStringLiteral("Label7"), QStringLiteral("请输入您的相册名称："), kLeft, 44);
    Edit1 = editAt(this, QStringLiteral("Edit1"), kLeft, 64, 230);
    Edit1->setHint(QStringLiteral("主按钮名称"));
    Edit1->setText(QStringLiteral("我的影集"));
    // Shape1 has a clear brush, so it only outlines the band from 102 to 204 that holds the
    // picture field, its buttons and the counter line.
    Shape1 = named(new Shape(this), QStringLiteral("Shape1"));
    Shape1->setBrushStyle(Shape::Clear);
    Shape1->setPenColor(vclcolors::Gray);
    Shape1->setBounds(kLeft, 102, kWidth, 102);
    Label8 = label(this, QStringLiteral("Label8"), QStringLiteral("请输入您的相册图片："), kLeft + 10, 112);
    Edit2 = editAt(this, QStringLiteral("Edit2"), kLeft + 10, 132, 184);
    Edit2->setHint(QStringLiteral("文件路径"));
    SpeedButton1 = buttonAt(this, QStringLiteral("SpeedButton1"), QStringLiteral("打  开"), kLeft + 200, 130);
    SpeedButton1->setHint(QStringLiteral("打开输入Jpg、Bmp图片文件"));
    SpeedButton2 = buttonAt(this, QStringLiteral("SpeedButton2"), QStringLiteral("添   加"), kLeft + 278, 130);
    SpeedButton2->setHint(QStringLiteral("添加记录"));
    Label10 = label(this, QStringLiteral("Label10"), QStringLiteral("当前共有"), kLeft + 10, 174);
    Label15 = counterAt(this, QStringLiteral("Label15"), kLeft + 62, 174);
    Label11 = label(this, QStringLiteral("Label11"), QStringLiteral("张图片，共"), kLeft + 104, 174);
    Label16 = counterAt(this, QStringLiteral("Label16"), kLeft + 168, 174);
    Label12 = label(this, QStringLiteral("Label12"), QStringLiteral("页"), kLeft + 210, 174);
    Shape2 = named(new Shape(this), QStringLiteral("Shape2"));
    Shape2->setBrushStyle(Shape::BDiagonal);
    Shape2->setBrushColor(0xC08040);
    Shape2->setPenColor(vclcolors::Gray);
    Shape2->setBounds(kLeft, 214, kWidth, 10);

    Label17 = label(this, QStringLiteral("Label17"), QStringLiteral("请输入您的关于画面："), kLeft, 44);
    Label19 = promptAt(this, QStringLiteral("Label19"), 64);
    // The field is 280 wide, and the button at 288 with a width of 72 ends exactly at the stage
    // area's right edge, 360.
    Edit3 = editAt(this, QStringLiteral("Edit3"), kLeft, 102, 280);
    SpeedButton3 = buttonAt(this, QStringLiteral("SpeedButton3"), QStringLiteral("打  开"), kLeft + 288, 100);
    Label18 = label(this, QStringLiteral("Label18"), QStringLiteral("请输入您的系统设置画面："), kLeft, 150);
    Label20 = promptAt(this, QStringLiteral("Label20"), 170);
    Edit4 = editAt(this, QStringLiteral("Edit4"), kLeft, 208, 280);
    SpeedButton4 = buttonAt(this, QStringLiteral("SpeedButton4"), QStringLiteral("打  开"), kLeft + 288, 206);

    Panel2 = named(new Panel(this), QStringLiteral("Panel2"));
    Panel2->setBevelOuter(Bevel::Lowered);
    Panel2->setBounds(10, 290, 500, 2);
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("下一步"), 416, 300, 90, 28);

    Edit5 = named(new Edit(this), QStringLiteral("Edit5"));
    Label9 = named(new Label(this), QStringLiteral("Label9"));
    Label9->setCaption(QString());
    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    // The empty page file is 23 lines: [picture] with fontpic and line at 0, then sections
    // [picture1] to [picture20] with no keys.
    QStringList pageFile{QStringLiteral("[picture]"), QStringLiteral("fontpic=0"), QStringLiteral("line=0")};
    for (int n = 1; n <= 20; ++n)
        pageFile.append(QStringLiteral("[picture%1]").arg(n));
    Memo1->setLines(pageFile);
    Memo2 = named(new Memo(this), QStringLiteral("Memo2"));
    for (QWidget* hidden : std::initializer_list<QWidget*>{Edit5, Label9, Memo1, Memo2})
        hidden->hide();
    // The stage lists are called only here, after every field they return has been created,
    // because they read the fields directly.
    for (const QList<QWidget*>& stage : {SampleControls(), AlbumControls(), WindowPictureControls()}) {
        for (QWidget* control : stage)
            control->hide();
    }
    Shape1->hide();
    Shape2->hide();

    Timer1 = named(new Timer(this), QStringLiteral("Timer1"));
    Timer1->setEnabled(false);
    // The timer is disabled until started, and each 10 ms tick adds one picture.
    Timer1->setInterval(10);
    OpenPictureDialog1.request.multiSelect = true;

    onActivate = [this] { FormActivate(); };
    ComboBox1->onChange = [this] { ComboBox1Change(); };
    Button1->events.onClick = [this] { Button1Click(); };
    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->events.onClick = [this] { SpeedButton2Click(); };
    SpeedButton3->events.onClick = [this] { SpeedButton3Click(); };
    SpeedButton4->events.onClick = [this] { SpeedButton4Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    onClose = [this](CloseAction&) { FormClose(); };
}

// Each list is built from the fields on every call, so it is meaningful only once the constructor
// has created those controls.
QList<QWidget*> TForm32::IntroductionControls() const
{
    return {Label1, Label2, Label3, Label4, Label5};
}

// Image2 is not listed because it is a child of Panel1, so showing or hiding the panel takes it
// along.
QList<QWidget*> TForm32::SampleControls() const
{
    return {Label6, ComboBox1, Panel1};
}

QList<QWidget*> TForm32::AlbumControls() const
{
    return {Label7, Edit1, Label8, Edit2, SpeedButton1, SpeedButton2, Label10, Label15, Label11, Label16, Label12};
}

QList<QWidget*> TForm32::WindowPictureControls() const
{
    return {Label17, Label19, Edit3, SpeedButton3, Label18, Label20, Edit4, SpeedButton4};
}
