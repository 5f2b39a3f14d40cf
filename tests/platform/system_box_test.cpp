#include "platform/real_services.h"
#include "platform/xp_frame.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace {

// What a box looked like while it waited for its answer.
struct ShownBox {
    bool shown = false;
    QRect geometry;
    Qt::WindowFlags flags;
    bool ownCaptionBar = false;
};

ShownBox showAndLook(const std::function<void(RealServices&)>& ask)
{
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            seen.shown = true;
            seen.geometry = box->geometry();
            seen.flags = box->windowFlags();
            seen.ownCaptionBar = box->findChild<XpFrame*>() != nullptr;
            box->close();
        }
    });
    RealServices real;
    ask(real);
    return seen;
}

// Message boxes, questions and input boxes stand in the middle of the window they belong to, or
// of the screen when that window stands off it (the start-up window parked there, a bar above
// the screen), never at the screen's corner. They wear the program's caption bar with its close
// box instead of the desktop's frame, so that no desktop offers to minimise or maximise them,
// and stay above every window of the program.
TEST(SystemBox, BoxesStandCentredOverTheirWindowWithTheProgramsOwnCaptionBar)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const std::function<void(RealServices&)> asks[] = {
        [](RealServices& s) { s.showMessage(QStringLiteral("文件不在本软件目录内，请把文件复制到本软件目录内！")); },
        [](RealServices& s) {
            s.messageBox(QStringLiteral("是否保存？"), QStringLiteral("提示"), mb::YesNo | mb::IconQuestion);
        },
        [](RealServices& s) {
            s.inputBox(QStringLiteral("连接邮箱"), QStringLiteral("请输入你的电邮地址："), QString());
        },
    };
    const struct {
        const char* owner;
        QRect place;  // empty: no owner
        QPoint centre;
    } cases[] = {
        {"a window on the screen", QRect(60, 40, 500, 400), QRect(60, 40, 500, 400).center()},
        {"a window parked off the screen", QRect(-800, -800, 640, 480), screen.center()},
        {"a bar above the screen", QRect(100, -88, 300, 100), screen.center()},
        {"no window", QRect(), screen.center()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        QWidget window;
        if (!c.place.isEmpty()) {
            window.setGeometry(c.place);
            window.show();
            QApplication::setActiveWindow(&window);
        }
        for (const auto& ask : asks) {
            const ShownBox box = showAndLook(ask);
            ASSERT_TRUE(box.shown);
            EXPECT_NEAR(box.geometry.center().x(), c.centre.x(), 1);
            EXPECT_NEAR(box.geometry.center().y(), c.centre.y(), 1);
            EXPECT_TRUE(screen.contains(box.geometry));
            EXPECT_TRUE(box.flags.testFlag(Qt::FramelessWindowHint));
            EXPECT_TRUE(box.flags.testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_FALSE(box.flags.testAnyFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
            EXPECT_TRUE(box.ownCaptionBar);
        }
        window.hide();
        QApplication::setActiveWindow(nullptr);
    }
}

}  // namespace
