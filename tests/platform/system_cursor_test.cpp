/*
 * Tests the cursor helpers. Loading a cursor file keeps its picture and hot spot, and gives no
 * cursor for a broken or missing file. Installed cursors stack up as application override cursors,
 * and one restore call removes all of them.
 */
#include "platform/system_cursor.h"

#include "support/test_paths.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SystemCursor, LoadsACursorFileWithItsHotSpot)
{
    const QString hand = builtProgramFolder() + QStringLiteral("/hand1.cur");
    const std::optional<QCursor> cursor = loadCursorFile(hand);
    ASSERT_TRUE(cursor.has_value());
    EXPECT_EQ(cursor->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(cursor->hotSpot(), QPoint(12, 1));

    // Both a file holding bytes that are no cursor and a path where no file exists give an empty
    // optional, not a default cursor.
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.cur"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a cursor");
    broken.close();
    EXPECT_FALSE(loadCursorFile(broken.fileName()).has_value());
    EXPECT_FALSE(loadCursorFile(dir.filePath("missing.cur")).has_value());
}

TEST(SystemCursor, InstallingReplacesAndRestoringPutsBackTheProgramsOwn)
{
    const QCursor first(Qt::PointingHandCursor);
    const QCursor second(Qt::ClosedHandCursor);
    installNormalCursor(first);
    installNormalCursor(second);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    restoreSystemCursors();
    EXPECT_FALSE(normalCursorInstalled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "one restore undoes both installations";
    // A second restore with nothing installed leaves the override stack empty and does not fail.
    restoreSystemCursors();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
