/*
 * Builds the picture manager window: twelve thumbnail images with centred captions in a
 * three-column grid, a page scroll bar, a framed preview with its caption and a hidden rename box,
 * the command buttons and three hidden helpers. Each slot's click, double click and caption mouse
 * move are routed to one handler with the slot number. Enter and Esc typed in the rename box are
 * caught by a filter and handed to Edit3KeyPress as the characters 13 and 27; other keys reach the
 * box normally.
 */
#include "viewer/tform42.h"

#include "forms/form_parts.h"

#include <QFontMetrics>
#include <QKeyEvent>

TForm42* Form42 = nullptr;

using namespace formparts;

namespace {

// The label keeps the given position and width and never gets less than the given height. It grows
// to one line of its font when that is taller, e.g. a 13-pixel box with a 20-pixel line becomes 20
// high.
Label* centredLabel(QWidget* parent, const QString& name, const QRect& bounds, const QString& caption)
{
    auto* label = named(new Label(parent), name);
    label->setAutoSize(false);
    label->setFont(dialogFont());
    label->setAlignment(Alignment::Center);
    label->setCaption(caption);
    // The desktop's Chinese face draws 13 pixels taller than the system's did: the caption gets
    // the room of one line of it, so that descenders are not cut.
    const int lineHeight = qMax(bounds.height(), QFontMetrics(label->font().toQFont()).height());
    label->setBounds(bounds.x(), bounds.y(), bounds.width(), lineHeight);
    return label;
}

// Hands Enter and Esc in the rename box to its key handler, as the characters 13 and 27.
class RenameKeys : public QObject {
public:
    // Made a child of the rename box, so Qt destroys it together with the box.
    RenameKeys(QObject* parent, TForm42* form) : QObject(parent), form_(form) {}

protected:
    // Returning false passes the event on, so only Enter, Return and Escape are consumed, and the
    // box itself never sees those three keys.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        QChar c;
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            c = QChar(13);
        else if (key == Qt::Key_Escape)
            c = QChar(27);
        else
            return false;
        runGuarded([&] { form_->Edit3KeyPress(c); });
        return true;
    }

private:
    TForm42* form_;
};

}  // namespace

TForm42::TForm42() : Form(QStringLiteral("Form42"), QStringLiteral("图片管理"))
{
    describeXpDialog(this, QSize(792, 563), {.stayOnTop = false, .font = dialogFont()});

    const std::array<int, 3> columns = {16, 168, 320};
    const std::array<int, 4> boxTops = {43, 171, 299, 435};
    const std::array<int, 4> captionTops = {147, 275, 403, 539};
    // Slot k sits in row (k - 1) / 3 and column (k - 1) % 3. For example, slot 5 is row 1, column
    // 1: an image at (168, 171) with its caption at (168, 275), 104 pixels below the image top.
    for (int slot = 1; slot <= 12; ++slot) {
        const int row = (slot - 1) / 3;
        const int column = columns[(slot - 1) % 3];
        Image* image = named(new Image(this), QStringLiteral("Image%1").arg(slot));
        image->setBounds(column, boxTops[row], 130, 100);
        image->setCenter(true);
        image->setProportional(true);
        image->setCursorId(cursors::HandPoint);
        Images[slot] = image;

        Label* label = centredLabel(this, QStringLiteral("Label%1").arg(slot), QRect(column, captionTops[row], 129, 13),
                                    QStringLiteral("Picture"));
        label->setTransparent(true);
        label->setShowAccelChar(false);
        Labels[slot] = label;

        // The slot is captured by value, so each image keeps its own number after the loop ends.
        image->events.onClick = [this, slot] { ImageClick(slot); };
        image->events.onDblClick = [this, slot] { ImageDblClick(slot); };
        label->events.onMouseMove = [this, slot](ShiftState, int, int) { LabelMouseMove(slot); };
    }

    ScrollBar1 = named(new ScrollBar(Qt::Vertical, this), QStringLiteral("ScrollBar1"));
    ScrollBar1->setBounds(466, 43, 16, 505);
    // Range 0 to 0: as built, the bar has a single position.
    ScrollBar1->setRange(0, 0);
    ScrollBar1->setSmallChange(1);
    ScrollBar1->setLargeChange(1);
    ScrollBar1->setHint(QStringLiteral("1"));
    ScrollBar1->onScroll = [this](ScrollBar::ScrollCode code, int position) { ScrollBar1Scroll(code, position); };

    Label14 = centredLabel(this, QStringLiteral("Label14"), QRect(488, 48, 297, 13), QStringLiteral("当前图片"));
    Label14->setTransparent(true);

    Shape1 = named(new Shape(this), QStringLiteral("Shape1"));
    // The preview's 249 by 246 box sits one pixel inside this shape's 251 by 248, leaving a
    // one-pixel frame around it.
    Shape1->setBounds(511, 67, 251, 248);
    Image13 = named(new Image(this), QStringLiteral("Image13"));
    Image13->setBounds(512, 68, 249, 246);
    Image13->setCenter(true);
    Image13->setProportional(true);
    Image13->setCursorId(cursors::HandPoint);
    Image13->setHint(QStringLiteral("单击在浏览器中显示图片"));

    Shape2 = named(new Shape(this), QStringLiteral("Shape2"));
    Shape2->setBounds(511, 323, 251, 20);
    Label13 = centredLabel(this, QStringLiteral("Label13"), QRect(512, 326, 249, 13), QStringLiteral("Picture"));
    Label13->setTransparent(true);
    Label13->setShowAccelChar(false);
    Label13->setHint(QStringLiteral("双击重命名图片"));
    Edit3 = named(new Edit(this), QStringLiteral("Edit3"));
    // Same left, top and width as the caption frame Shape2, so the box covers the caption while it
    // is shown.
    Edit3->setBounds(511, 323, 251, 19);
    Edit3->setFrame(false);
    Edit3->hide();
    Edit3->installEventFilter(new RenameKeys(Edit3, this));

    XP_Button1 = button(this, QStringLiteral("XP_Button1"), QStringLiteral("上一图片"), 512, 360, 113, 25);
    XP_Button2 = button(this, QStringLiteral("XP_Button2"), QStringLiteral("下一图片"), 648, 360, 113, 25);
    XP_Button6 = button(this, QStringLiteral("XP_Button6"), QStringLiteral("删  除"), 544, 392, 185, 24);
    XP_Button3 = button(this, QStringLiteral("XP_Button3"), QStringLiteral("批量重命名"), 544, 424, 185, 24);
    XP_Button7 = button(this, QStringLiteral("XP_Button7"), QStringLiteral("图片路径"), 544, 456, 185, 24);
    XP_Button8 = button(this, QStringLiteral("XP_Button8"), QStringLiteral("格式转换"), 544, 488, 185, 24);
    XP_Button4 = button(this, QStringLiteral("XP_Button4"), QStringLiteral("关  于"), 520, 520, 113, 24);
    XP_Button5 = button(this, QStringLiteral("XP_Button5"), QStringLiteral("退  出"), 656, 520, 113, 24);
    // No size is given, so the helper's default applies. The button is hidden from the start, but
    // its click still runs Button1Click.
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("显示图片"), 0, 0);
    Button1->hide();

    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->hide();
    Edit2 = named(new Edit(this), QStringLiteral("Edit2"));
    // Starts non-empty, so under the reload-marker rule the first activation reads the folder.
    Edit2->setText(QStringLiteral("Orvanel"));
    Edit2->hide();

    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction& action) { FormClose(action); };
    Image13->events.onClick = [this] { Image13Click(); };
    Label13->events.onDblClick = [this] { Label13DblClick(); };
    Button1->events.onClick = [this] { Button1Click(); };
    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
    XP_Button2->events.onClick = [this] { XP_Button2Click(); };
    XP_Button3->events.onClick = [this] { XP_Button3Click(); };
    XP_Button4->events.onClick = [this] { XP_Button4Click(); };
    XP_Button5->events.onClick = [this] { XP_Button5Click(); };
    XP_Button6->events.onClick = [this] { XP_Button6Click(); };
    XP_Button7->events.onClick = [this] { XP_Button7Click(); };
    XP_Button8->events.onClick = [this] { XP_Button8Click(); };
}
