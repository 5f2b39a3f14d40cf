/*
 * Builds the text editor window: a memo that scrolls both ways without word wrap, and load,
 * confirm and exit buttons, all wired, with activation and closing, to TForm17's handlers.
 */
#include "links/tform17.h"

#include "forms/form_parts.h"

TForm17* Form17 = nullptr;

using namespace formparts;

// The caption equals kTextPageCaption, so a fresh editor edits a text page.
TForm17::TForm17() : Form(QStringLiteral("Form17"), QStringLiteral("请输入您的文本内容："))
{
    describeXpDialog(this, QSize(480, 420));

    Memo1 = named(new Memo(this), QStringLiteral("Memo1"));
    Memo1->setBounds(10, 32, 460, 336);
    Memo1->setScrollBars(Memo::Both);
    Memo1->setWordWrap(false);
    Memo1->setTabChangesFocus(false);

    Button2 = button(this, QStringLiteral("Button2"), QStringLiteral("载  入"), 60, 380, 90, 28);
    Button3 = button(this, QStringLiteral("Button3"), QStringLiteral("确  定"), 195, 380, 90, 28);
    Button1 = button(this, QStringLiteral("Button1"), QStringLiteral("退  出"), 330, 380, 90, 28);

    Button1->events.onClick = [this] { Button1Click(); };
    Button2->events.onClick = [this] { Button2Click(); };
    Button3->events.onClick = [this] { Button3Click(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this](CloseAction&) { FormClose(); };
}
