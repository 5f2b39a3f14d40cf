/*
 * Builds the format converter window: a 400 x 300 preview on the left, a column of controls at x
 * 440, and hidden holders and timers, then routes every control's event to its handler method. The
 * save and save-as buttons, the password box and both timers all start off, so nothing can be
 * saved or run until a handler turns them on. Progress controls sit under the preview, hidden
 * until a run shows them.
 */
#include "viewer/tform47.h"

#include "forms/form_parts.h"

TForm47* Form47 = nullptr;

using namespace formparts;

TForm47::TForm47() : Form(QStringLiteral("Form47"), QStringLiteral("图片格式转换"))
{
    // The bounds below fit inside 568 x 411: the right column and the progress bar both end at x
    // 552 (440 + 112, 16 + 536), and the bar ends at y 396 (382 + 14).
    describeXpDialog(this, QSize(568, 411));

    Label3 = label(this, QStringLiteral("Label3"), QStringLiteral("图像浏览："), 16, 36);
    // Label3 later shows the batch line built from file names, so a '&' in it is drawn as a
    // character rather than taken as an accelerator.
    Label3->setShowAccelChar(false);
    Image1 = named(new Image(this), QStringLiteral("Image1"));
    Image1->setBounds(16, 56, 400, 300);
    // Centred and proportional: a picture of any size is scaled to fit 400 x 300 without
    // stretching, and is centred in whatever space is left.
    Image1->setCenter(true);
    Image1->setProportional(true);

    XP_Button1 = button(this, QStringLiteral("XP_Button1"), QStringLiteral("打     开"), 440, 56, 112, 28);
    XP_Button2 = button(this, QStringLiteral("XP_Button2"), QStringLiteral("保     存"), 440, 96, 112, 28);
    // With nothing opened yet there is nothing to save, so both save buttons start disabled.
    XP_Button2->setEnabled(false);
    XP_Button3 = button(this, QStringLiteral("XP_Button3"), QStringLiteral("另存为..."), 440, 136, 112, 28);
    XP_Button3->setEnabled(false);

    Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("保存类型："), 440, 186);
    FlatComboBox1 = named(new ComboBox(this, ComboBox::DropDownList), QStringLiteral("FlatComboBox1"));
    FlatComboBox1->setItems(
        {QStringLiteral("Jpg"), QStringLiteral("Bmp"), QStringLiteral("Ptt"), QStringLiteral("Pst")});
    // "Jpg" shows while no type is chosen yet.
    FlatComboBox1->setPlaceholderText(QStringLiteral("Jpg"));
    FlatComboBox1->setBounds(440, 204, 112, 21);

    XP_CheckBox1 = named(new CheckBox(this), QStringLiteral("XP_CheckBox1"));
    XP_CheckBox1->setCaption(QStringLiteral("设置密码"));
    XP_CheckBox1->setBounds(440, 238, 112, 17);
    // The password pair starts hidden and the edit disabled; the checkbox's click handler is what
    // brings the edit into use.
    XP_CheckBox1->hide();
    Edit1 = named(new Edit(this), QStringLiteral("Edit1"));
    Edit1->setBounds(440, 262, 112, 21);
    Edit1->setMaxLength(8);
    Edit1->setEchoMode(QLineEdit::Password);
    // The echo character is given by its character code in the style sheet, so each typed
    // character shows as the same mark.
    Edit1->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 35; }"));
    Edit1->setEnabled(false);
    Edit1->hide();

    XP_Button6 = button(this, QStringLiteral("XP_Button6"), QStringLiteral("退    出"), 440, 328, 112, 28);

    Label4 = label(this, QStringLiteral("Label4"), QString(), 16, 364);
    Label4->hide();
    FlatProgressBar1 = named(new ProgressBar(this), QStringLiteral("FlatProgressBar1"));
    FlatProgressBar1->setBounds(16, 382, 536, 14);
    FlatProgressBar1->hide();

    // Memo2, Label1 and Button1 are hidden at 0,0 and are never placed for view: they only hold
    // values and a click procedure for the handlers.
    Memo2 = named(new Memo(this), QStringLiteral("Memo2"));
    Memo2->hide();
    Label1 = label(this, QStringLiteral("Label1"), QString(), 0, 0);
    Label1->hide();
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("另存为"), 0, 0);
    Button1->hide();

    // Each timer ticks every millisecond once a run enables it, so files follow one another as
    // fast as each tick's work allows.
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer1->setEnabled(false);
    Timer2 = new Timer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1);
    Timer2->setEnabled(false);

    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
    XP_Button2->events.onClick = [this] { XP_Button2Click(); };
    XP_Button3->events.onClick = [this] { XP_Button3Click(); };
    XP_Button6->events.onClick = [this] { XP_Button6Click(); };
    Button1->events.onClick = [this] { Button1Click(); };
    // Bound after setItems and the placeholder are set, so filling the list during construction
    // cannot reach FlatComboBox1Change.
    FlatComboBox1->onChange = [this] { FlatComboBox1Change(); };
    XP_CheckBox1->events.onClick = [this] { XP_CheckBox1Click(); };
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    // Closing goes through FormClose, so closing in the middle of a run is handled by the handler
    // and not only by hiding the window.
    onClose = [this](CloseAction& action) { FormClose(action); };
}
