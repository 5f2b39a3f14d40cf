/*
 * Builds the borderless, stay-on-top control palette at 115 × 557. The constructor creates its
 * controls in a fixed order: the background shape, then the hidden controls, then the two group
 * boxes with their items, so each control exists before a later one refers to it. Each of the
 * eight add items goes through bindItem, which gives it the shared cursor and popup menu and
 * routes its click, move and press to handlers keyed by its element family. Mouse moves over the
 * background and both group boxes all go to Shape1MouseMove. The foot picture has its own move
 * handler.
 */
#include "forms/tform7.h"

#include "forms/form_parts.h"
#include "forms/tform7_pictures.h"

#include "platform/vcl_color.h"

// The constructor does not store itself here, so the pointer stays null until something assigns
// it.
TForm7* Form7 = nullptr;

using formparts::named;

namespace {

// The window's font, which its captions take.
FontDef paletteFont(int color = vclcolors::WindowText)
{
    // Starts from the shared dialog font and changes only the colour, so every caption keeps the
    // same face and size. The default colour is the window-text colour.
    FontDef font = formparts::dialogFont();
    font.color = color;
    return font;
}

// The palette's pictures are drawn when the palette first shows; each is as large as its item.
Image* pictureItem(QWidget* parent, const QString& name, const QRect& bounds, QImage (*draw)())
{
    auto* image = named(new Image(parent), name);
    image->setBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
    // Png keeps the alpha the item drawings are made with, unlike the Bitmap format of the pin
    // glyphs. The picture gets the same size as the bounds, so drawing and item match.
    image->setPicture(Picture::drawnWhenUsed(bounds.size(), Picture::Png, draw));
    return image;
}

// Puts a caption label in the palette font at the given left and top. The label is given no size
// here.
Label* captionItem(QWidget* parent, const QString& name, int left, int top, const QString& caption)
{
    auto* label = named(new Label(parent), name);
    label->setFont(paletteFont());
    label->setCaption(caption);
    label->move(left, top);
    return label;
}

// Makes an image that is hidden at once and only holds a pin glyph for the pin button to borrow.
// It is centred, auto-sized and transparent.
Image* hiddenGlyph(QWidget* parent, const QString& name, int left, int top, QSize size, QImage (*draw)())
{
    auto* image = named(new Image(parent), name);
    image->move(left, top);
    image->setAutoSize(true);
    image->setCenter(true);
    image->setTransparent(true);
    // A Bitmap, because the pin drawings are opaque and their see-through colour is their
    // bottom-left pixel.
    image->setPicture(Picture::drawnWhenUsed(size, Picture::Bitmap, draw));
    image->hide();
    return image;
}

}  // namespace

TForm7::TForm7() : Form(QStringLiteral("Form7"), QStringLiteral("控件窗体"))
{
    // With no border and stay-on-top, the palette stays a bare strip above other windows.
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    // Controls that set no font of their own take this one, so they match the captions.
    QWidget::setFont(paletteFont().toQFont());
    resize(115, 557);

    // Created first, so that it lies behind everything else.
    Shape1 = named(new Shape(this), QStringLiteral("Shape1"));
    Shape1->setBrushColor(vclcolors::BtnFace);
    Shape1->setAlign(Align::Client);
    // The same handler serves both group boxes, so a move anywhere on the palette outside an item
    // reaches Shape1MouseMove.
    Shape1->events.onMouseMove = [this](ShiftState, int, int) { Shape1MouseMove(); };

    // The items take the popup menu, made with the hidden controls.
    createHiddenControls();
    // Later siblings stack above earlier ones. This order therefore puts GroupBox2 and Image4
    // above GroupBox1, and all of them above Shape1.
    createItems();
    createDecorationItems();

    // Activation and close are wired last, once every control their handlers touch exists.
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}

void TForm7::createItems()
{
    // GroupBox1 spans 8 .. 337 vertically. GroupBox2 starts below it at 344.
    GroupBox1 = named(new FlatGroupBox(this), QStringLiteral("GroupBox1"));
    GroupBox1->setBounds(12, 8, 89, 329);
    GroupBox1->setCaption(QStringLiteral("主控件："));
    GroupBox1->setCaptionFont(paletteFont(vclcolors::Blue));
    GroupBox1->events.onMouseMove = [this](ShiftState, int, int) { Shape1MouseMove(); };

    // Every button is 75 × 33 at left 8 inside the group box. Only the name, top, caption and font
    // colour differ.
    auto itemButton = [this](const QString& name, int top, const QString& caption, int fontColor) {
        auto* button = named(new SpeedButton(GroupBox1), name);
        button->setBounds(8, top, 75, 33);
        button->setFont(paletteFont(fontColor));
        button->setCaption(caption);
        return button;
    };
    SpeedButton1 = itemButton(QStringLiteral("SpeedButton1"), 32, QStringLiteral("主按钮"), vclcolors::Black);
    SpeedButton1->setHint(QStringLiteral("主按钮控件"));
    // bindItem assigns the button's onClick, so a click handler set before this call would be
    // replaced by the family's add command.
    bindItem(SpeedButton1, ElementFamily::MainButton, &TForm7::SpeedButton1Click);
    SpeedButton2 = itemButton(QStringLiteral("SpeedButton2"), 72, QStringLiteral("副按钮"), vclcolors::WindowText);
    SpeedButton2->setHint(QStringLiteral("副按钮控件"));
    bindItem(SpeedButton2, ElementFamily::SubButton, &TForm7::SpeedButton2Click);

    // Image2 at top 128 and Image3 at top 192 are both 58 × 58, the size of their drawings. Only
    // Image2 is set to auto-size.
    Image2 = pictureItem(GroupBox1, QStringLiteral("Image2"), {18, 128, 58, 58}, paletteMainImagePicture);
    Image2->setAutoSize(true);
    Image2->setHint(QStringLiteral("主图像控件"));
    bindItem(Image2, ElementFamily::MainImage, &TForm7::Image2Click);
    Image3 = pictureItem(GroupBox1, QStringLiteral("Image3"), {18, 192, 58, 58}, paletteSubImagePicture);
    Image3->setHint(QStringLiteral("副图像控件"));
    bindItem(Image3, ElementFamily::SubImage, &TForm7::Image3Click);

    // The two title items are plain labels at 272 and 296, left 28, carrying their own text
    // instead of a picture.
    Label2 = captionItem(GroupBox1, QStringLiteral("Label2"), 28, 272, QStringLiteral("主标题"));
    Label2->setHint(QStringLiteral("主标题控件"));
    bindItem(Label2, ElementFamily::MainTitle, &TForm7::Label2Click);
    Label3 = captionItem(GroupBox1, QStringLiteral("Label3"), 28, 296, QStringLiteral("副标题"));
    Label3->setHint(QStringLiteral("副标题控件"));
    bindItem(Label3, ElementFamily::SubTitle, &TForm7::Label3Click);

    // Both glyph holders sit hidden beside the pin button's corner. Their sizes, 20 × 13 and 13 ×
    // 13, match the pin drawings.
    Image6 = hiddenGlyph(GroupBox1, QStringLiteral("Image6"), 24, 16, QSize(20, 13), palettePinLyingPicture);
    Image7 = hiddenGlyph(GroupBox1, QStringLiteral("Image7"), 48, 16, QSize(13, 13), palettePinUprightPicture);

    // The window description has no caption: a first start is pinned.
    SpeedButton3 = named(new SpeedButton(GroupBox1), QStringLiteral("SpeedButton3"));
    SpeedButton3->setBounds(72, 8, 13, 13);
    SpeedButton3->setFlat(true);
    // Starts with Image7's picture to match the pinned state. Glyph and caption have to change
    // together when the pin toggles.
    SpeedButton3->setGlyph(Image7->picture());
    SpeedButton3->events.onClick = [this] { SpeedButton3Click(); };
}

void TForm7::createDecorationItems()
{
    // GroupBox2 spans 344 .. 513, which leaves room below it for the foot picture.
    GroupBox2 = named(new FlatGroupBox(this), QStringLiteral("GroupBox2"));
    GroupBox2->setBounds(12, 344, 89, 169);
    GroupBox2->setCaption(QStringLiteral("装饰控件："));
    GroupBox2->setCaptionFont(paletteFont(vclcolors::Blue));
    GroupBox2->events.onMouseMove = [this](ShiftState, int, int) { Shape1MouseMove(); };

    Image1 = pictureItem(GroupBox2, QStringLiteral("Image1"), {22, 33, 48, 48}, paletteDecorationPicture);
    Image1->setAutoSize(true);
    Image1->setHint(QStringLiteral("图像装饰控件"));
    bindItem(Image1, ElementFamily::DecorationImage, &TForm7::Image1Click);
    // Image5 is 65 × 41, wider than tall, to fit the frame drawing.
    Image5 = pictureItem(GroupBox2, QStringLiteral("Image5"), {13, 96, 65, 41}, paletteFramePicture);
    Image5->setAutoSize(true);
    Image5->setHint(QStringLiteral("框架装饰控件"));
    bindItem(Image5, ElementFamily::Frame, &TForm7::Image5Click);

    // Label1 starts with an empty caption, which means no kind is armed.
    Label1 = named(new Label(GroupBox2), QStringLiteral("Label1"));
    Label1->setCaption(QString());
    Label1->hide();

    // Placed again at each activation, by the window's height.
    Image4 = pictureItem(this, QStringLiteral("Image4"), {16, 488, 80, 69}, paletteFootPicture);
    Image4->setAutoSize(true);
    Image4->events.onMouseMove = [this](ShiftState, int, int) { Image4MouseMove(); };
}

void TForm7::createHiddenControls()
{
    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setGeometry(16, 328, 75, 17);
    Button1->setCaption(QStringLiteral("窗口返回"));
    Button1->events.onClick = [this] { Button1Click(); };
    Button1->hide();

    PopupMenu1 = named(new PopupMenu(this), QStringLiteral("PopupMenu1"));
    // N1 is the only visible entry. N2 is added but hidden, so the popup shows just "删除".
    N1 = PopupMenu1->addItem(QStringLiteral("N1"), QStringLiteral("删除"));
    N1->onClick = [this] { N1Click(); };
    N2 = PopupMenu1->addItem(QStringLiteral("N2"), QStringLiteral("帮助"));
    N2->setItemVisible(false);

    // Each timer gets a name, interval and enabled state, and a lambda that calls the member
    // handler through the captured pointer-to-member.
    auto timer = [this](const char* name, int interval, bool enabled, void (TForm7::*handler)()) {
        auto* t = new Timer(this);
        t->setObjectName(QLatin1String(name));
        t->setInterval(interval);
        t->setEnabled(enabled);
        t->onTimer = [this, handler] { (this->*handler)(); };
        return t;
    };
    // Only Timer3, the 100 ms pointer watch, runs from the start. The two 1 ms slide timers and
    // Timer4 start disabled.
    Timer1 = timer("Timer1", 1, false, &TForm7::Timer1Timer);
    Timer2 = timer("Timer2", 1, false, &TForm7::Timer2Timer);
    Timer3 = timer("Timer3", 100, true, &TForm7::Timer3Timer);
    Timer4 = timer("Timer4", 100, false, &TForm7::Timer4Timer);
}

// The eight add items share their look and events: the hand cursor, the popup menu with "删除",
// the add command on a click and the current element on a move and a right press.
void TForm7::bindItem(VclControl<QWidget>* item, ElementFamily family, void (TForm7::*add)())
{
    // All eight items share one PopupMenu1, so N1Click acts on whatever element the last move or
    // right press made current, not on the item it was opened from.
    item->setCursorId(cursors::HandPoint);
    item->setPopupMenu(PopupMenu1);
    item->events.onClick = [this, add] { (this->*add)(); };
    item->events.onMouseMove = [this, family](ShiftState, int, int) { ItemMouseMove(family); };
    // The button is passed on so that ItemMouseDown can single out a right press. The shift state
    // and coordinates are dropped.
    item->events.onMouseDown = [this, family](MouseButton button, ShiftState, int, int) {
        ItemMouseDown(family, button);
    };
}
