#include "platform/dialog_parent.h"
#include "platform/real_services.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A file dialog over a stay-on-top dialog has just closed and the desktop has not yet given the
// focus back: the message that follows must still belong to that dialog, or it opens behind it.
TEST(DialogParent, boxOpenedWhileNoWindowIsActiveBelongsToTheLastActiveWindow)
{
    QWidget settings;
    settings.setWindowFlag(Qt::WindowStaysOnTopHint);
    settings.show();
    QApplication::setActiveWindow(&settings);
    ASSERT_EQ(dialogParent(), &settings);

    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QWidget* owner = nullptr;
    bool boxShown = false;
    QTimer::singleShot(0, [&owner, &boxShown] {
        QWidget* box = QApplication::activeModalWidget();
        boxShown = box != nullptr;
        if (box) {
            owner = box->parentWidget();
            box->close();
        }
    });
    RealServices real;
    real.showMessage(QStringLiteral("文件不在本软件目录内，请把文件复制到本软件目录内！"));
    ASSERT_TRUE(boxShown);
    EXPECT_EQ(owner, &settings);

    // A window that has gone is nobody's owner any more.
    settings.hide();
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(dialogParent(), nullptr);
}

// The backdrop of an album is kept below every other window: a box it owned would open down
// there, under the album's windows, where nobody can answer it. The box belongs to the window
// active before, and stays above the program's windows, also those that come up while it waits.
TEST(DialogParent, theBackdropOwnsNoBoxAndABoxStaysOnTop)
{
    QWidget album;
    album.show();
    QApplication::setActiveWindow(&album);
    ASSERT_EQ(dialogParent(), &album);
    QWidget backdrop(nullptr, Qt::Window | Qt::WindowStaysOnBottomHint);
    backdrop.show();
    QApplication::setActiveWindow(&backdrop);
    EXPECT_EQ(dialogParent(), &album);

    QWidget* owner = nullptr;
    bool onTop = false;
    QTimer::singleShot(0, [&owner, &onTop] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            owner = box->parentWidget();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->close();
        }
    });
    RealServices real;
    real.showMessage(QStringLiteral("以下文件无法读取，介面中用到它们的地方已跳过："));
    EXPECT_EQ(owner, &album);
    EXPECT_TRUE(onTop);

    // With nothing else shown, the box has no owner rather than the backdrop.
    album.hide();
    EXPECT_EQ(dialogParent(), nullptr);
}

// A password prompt asked while the viewer's control bar has the focus opens over the browser
// the bar floats on, not over the thin bar at the screen's edge.
TEST(DialogParent, barFloatingOverAWindowHandsItsDialogsToThatWindow)
{
    QWidget browser;
    browser.show();
    QWidget bar(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    bar.winId();
    bar.windowHandle()->setTransientParent(browser.windowHandle());
    bar.show();
    QApplication::setActiveWindow(&bar);
    EXPECT_EQ(dialogParent(), &browser);

    browser.hide();
    EXPECT_EQ(dialogParent(), &bar);
}

}  // namespace
