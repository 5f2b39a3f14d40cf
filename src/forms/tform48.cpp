/*
 * Builds a borderless, always-on-top window with a folder tree view and two buttons, "保  存" and "退
 * 出". Their clicks go to XP_Button1Click and XP_Button2Click, and closing goes to FormClose with
 * its close action.
 */
#include "forms/tform48.h"

#include "platform/controls/xp_frame.h"
#include "platform/font_def.h"

TForm48* Form48 = nullptr;

TForm48::TForm48() : Form(QStringLiteral("Form48"), QStringLiteral("保存路径为："))
{
    setBorderStyle(BorderNone);
    setFormStyle(StayOnTop);
    resize(296, 305);
    // The frame is parented to the window and not kept in a member.
    new XpFrame(this);

    ShellTreeView1 = new ShellTreeView(this);
    ShellTreeView1->setObjectName(QStringLiteral("ShellTreeView1"));
    ShellTreeView1->setBounds(16, 40, 265, 201);
    ShellTreeView1->setRootIsDecorated(false);
    // Only the height of this FontDef is set before it is turned into the tree view's font.
    FontDef font;
    font.height = -13;
    // Qualified call that uses QWidget's setFont directly, not any setFont of ShellTreeView.
    ShellTreeView1->QWidget::setFont(font.toQFont());

    XP_Button1 = new Button(this);
    XP_Button1->setObjectName(QStringLiteral("XP_Button1"));
    XP_Button1->setCaption(QStringLiteral("保  存"));
    // The save button is on the right at x 176 and the exit button on the left at x 40.
    XP_Button1->setBounds(176, 264, 75, 24);
    XP_Button2 = new Button(this);
    XP_Button2->setObjectName(QStringLiteral("XP_Button2"));
    XP_Button2->setCaption(QStringLiteral("退  出"));
    XP_Button2->setBounds(40, 264, 75, 24);

    XP_Button1->events.onClick = [this] { XP_Button1Click(); };
    XP_Button2->events.onClick = [this] { XP_Button2Click(); };
    // Unlike the other dialogs, this one passes the close action on to FormClose.
    onClose = [this](CloseAction& action) { FormClose(action); };
}
