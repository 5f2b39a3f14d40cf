/*
 * Tests desktopToolFor, which maps the name of a Windows accessory to a desktop program found on
 * PATH. The fixture puts two stub executables in a temporary folder and makes that folder the
 * whole PATH during each test. For a tool with nothing installed the result is an empty string,
 * and for a program that is not a tool it is nullopt.
 */
#include "platform/desktop_tools.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A PATH that holds only a text editor and a paint program, for the length of a test.
class DesktopToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The PATH is restored in TearDown, so other tests keep their own search path.
        savedPath_ = qgetenv("PATH");
        for (const char* name : {"mousepad", "gimp"}) {
            QFile program(bin_.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            // Owner execute permission is needed so that a PATH search accepts the stub.
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH holds this folder alone, so only the two stubs can be found.
        qputenv("PATH", bin_.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("PATH", savedPath_); }

    // The folder and its stubs are removed when the fixture is destroyed after each test.
    QTemporaryDir bin_;
    QByteArray savedPath_;
};

TEST_F(DesktopToolsTest, windowsToolsMapToTheInstalledDesktopProgram)
{
    const struct {
        QString program;
        std::optional<QString> tool;
    } cases[] = {
        {QStringLiteral("notepad.exe"), bin_.filePath(QStringLiteral("mousepad"))},
        {QStringLiteral("C:\\WINDOWS\\NOTEPAD.EXE"), bin_.filePath(QStringLiteral("mousepad"))},
        {QStringLiteral("mspaint"), bin_.filePath(QStringLiteral("gimp"))},
        {QStringLiteral("calc.exe"), QString()},  // a tool, none installed
        {QStringLiteral("sndrec32.exe"), QString()},
        {QStringLiteral("/album/soft3.exe"), std::nullopt},  // not a tool: started as it is
        {QStringLiteral("notepad.txt"), std::nullopt},
    };
    // The rows show that matching ignores case, any Windows folder part and a missing ".exe".
    // Another extension such as ".txt" is not taken as a tool.
    for (const auto& c : cases)
        EXPECT_EQ(desktopToolFor(c.program), c.tool) << c.program.toStdString();
}

}  // namespace
