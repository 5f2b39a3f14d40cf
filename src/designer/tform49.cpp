/*
 * Builds the "简易教程" tool window, which stays above the other windows. Its toolbar holds five flat
 * speed buttons. A borderless, read-only memo holds the step's text, and a centred picture is
 * docked to the bottom. The constructor only lays these out and binds four buttons' clicks; the
 * step content is filled in by the form's methods.
 */
#include "designer/tform49.h"

#include "platform/font_def.h"

TForm49* Form49 = nullptr;

TForm49::TForm49() : Form(QStringLiteral("Form49"), QStringLiteral("简易教程"))
{
    setBorderStyle(BorderToolWindow);
    setFormStyle(StayOnTop);
    setGeometry(343, 239, 418, 347);
    FontDef font;
    font.height = -13;
    QWidget::setFont(font.toQFont());

    ToolBar1 = new ToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setButtonHeight(25);
    ToolBar1->setGeometry(0, 0, 418, 29);
    // Each button is created without a parent, sized width × 25 to match the toolbar's button
    // height, and added to ToolBar1 in the order of the calls below.
    auto button = [this](const char* name, const QString& caption, int width) {
        auto* b = new SpeedButton;
        b->setObjectName(QLatin1String(name));
        b->setCaption(caption);
        b->setFlat(true);
        b->resize(width, 25);
        ToolBar1->addControl(b);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", QStringLiteral("自动执行此步"), 97);
    SpeedButton2 = button("SpeedButton2", QStringLiteral("上一步"), 80);
    SpeedButton3 = button("SpeedButton3", QStringLiteral("下一步"), 80);
    SpeedButton4 = button("SpeedButton4", QStringLiteral("缩  小"), 80);
    SpeedButton5 = button("SpeedButton5", QStringLiteral("重新开始"), 80);

    Memo1 = new Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setScrollBars(Memo::Vertical);
    Memo1->setBorder(false);
    // The memo starts at 32, just below the 29-pixel toolbar, and ends at 32 + 89 = 121.
    Memo1->setGeometry(0, 32, 417, 89);

    Image1 = new Image(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setHeight(225);
    Image1->setAlign(Align::Bottom);
    Image1->setCenter(true);

    SpeedButton1->events.onClick = [this] { SpeedButton1Click(); };
    SpeedButton2->events.onClick = [this] { SpeedButton2Click(); };
    SpeedButton3->events.onClick = [this] { SpeedButton3Click(); };
    // SpeedButton4 gets no click binding, so clicking it does nothing.
    SpeedButton5->events.onClick = [this] { SpeedButton5Click(); };
}
