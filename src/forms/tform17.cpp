/*
 * Builds the borderless, always-on-top "请输入您的文本内容：" dialog: a large text area with load, OK and
 * exit buttons under it. The constructor binds the three clicks, activation and close to the
 * form's handlers.
 */
#include "forms/tform17.h"

#include "platform/controls/xp_frame.h"

TForm17* Form17 = nullptr;

namespace {

// Sets the object name and returns the same pointer for use in one expression.
template <class T>
T* named(T* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

}  // namespace

TForm17::TForm17() : Form(QStringLiteral("Form17"), QStringLiteral("请输入您的文本内容："))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(480, 420);
    new XpFrame(this);

    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->setBounds(10, 32, 460, 336);
    // Both scroll bars with wrapping off let long lines scroll sideways instead of wrapping.
    Memo1->setScrollBars(Memo::Both);
    Memo1->setWordWrap(false);
    // With this off, Tab stays in the text area instead of moving focus to the next control.
    Memo1->setTabChangesFocus(false);

    // The three 90 px buttons start 135 px apart, at x 60, 195 and 330.
    Button2 = named(new Button(this), QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("载  入"));
    Button2->setBounds(60, 380, 90, 28);
    Button3 = named(new Button(this), QStringLiteral("Button3"));
    Button3->setCaption(QStringLiteral("确  定"));
    Button3->setBounds(195, 380, 90, 28);
    Button1 = named(new Button(this), QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("退  出"));
    Button1->setBounds(330, 380, 90, 28);

    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    Button3->events.onClick = [this] { Button3Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
