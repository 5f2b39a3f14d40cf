/*
 * Checks that saveScreenshot renders a window that was never shown, child controls included, into
 * a PNG under the folder named by MORPHALUX_SCREENSHOTS, and returns that file's path.
 */
#include "support/screenshot.h"
#include "support/qt_printers.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(Screenshot, hiddenWindowIsRenderedWithItsControls)
{
    QTemporaryDir dir;
    qputenv("MORPHALUX_SCREENSHOTS", dir.filePath(QStringLiteral("shots")).toLocal8Bit());
    QWidget window;
    window.resize(160, 90);
    window.setStyleSheet(QStringLiteral("background: white"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QStringLiteral("控件"), &window);
    label->setStyleSheet(QStringLiteral("background: black"));
    layout->addWidget(label);

    const QString path = saveScreenshot(&window, QStringLiteral("hidden"));
    // The variable is process-wide, so it is unset at once to keep the temporary folder from
    // reaching later tests.
    qunsetenv("MORPHALUX_SCREENSHOTS");

    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(path, dir.filePath(QStringLiteral("shots/hidden.png")));
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(160, 90));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    // The centre falls on the label, whose black background must be drawn over the white window.
    EXPECT_EQ(image.pixelColor(80, 45), QColor(Qt::black));
}

}  // namespace
