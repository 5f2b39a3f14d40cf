// The notification-area icon of a played album that keeps itself off the taskbar, and the click
// on it that hides the album's windows and brings them back.
#include "forms/tform1.h"
#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform2.h"
#include "forms/tform29.h"
#include "forms/tform3.h"

#include "platform/core/stored_path.h"
#include "platform/services.h"

#include <QApplication>
#include <QIcon>

namespace {

// Each album window with the hidden button of the main window whose caption says whether it
// is to be shown again (empty: it was visible), and the caption that says it was hidden.
struct TrayFlag {
    Form* window;
    Button* holder;
    QString hiddenCaption;
};

QList<TrayFlag> trayFlags()
{
    return {{Form2, Form3->Button7, QStringLiteral("图片隐现")},
            {Form14, Form3->Button1, QStringLiteral("转变")},
            {Form15, Form3->Button2, QStringLiteral("转变2")},
            {Form29, Form3->Button12, QStringLiteral("哪一个按钮先按下")}};
}

bool shownAgain(Button* holder)
{
    return holder->caption().isEmpty();
}

}  // namespace

bool TForm1::AddTrayIcon()
{
    QIcon icon(nativePath(Edit4->text() + QStringLiteral("\\DATA\\pic\\mainicon.png")));
    if (icon.isNull())
        icon = QApplication::windowIcon();
    trayIconShown_ = services().addTrayIcon(icon, QString(), [] {
        if (Form1)
            Form1->TrayIconClick();
    });
    return trayIconShown_;
}

bool TForm1::RemoveTrayIcon()
{
    trayIconShown_ = false;
    return services().removeTrayIcon();
}

void TForm1::TrayIconClick()
{
    if (!Form3->visible()) {
        if (shownAgain(Form3->Button7))
            Form2->show();
        Form3->show();
        if (shownAgain(Form3->Button1))
            Form14->show();
        if (shownAgain(Form3->Button2))
            Form15->show();
        if (shownAgain(Form3->Button12))
            Form29->show();
        Form3->raise();
        Form3->activateWindow();
        return;
    }
    HideAlbumToTray();
}

void TForm1::HideAlbumToTray()
{
    for (const TrayFlag& flag : trayFlags())
        flag.holder->setCaption(flag.window->visible() ? QString() : flag.hiddenCaption);
    Form14->hide();
    Form15->hide();
    Form3->hide();
    Form2->hide();
    Form29->hide();
}
