// The built program's command line as a terminal sees it: the help and the version without a
// window, a start without a display said in one line, and a picture that cannot be found said on
// the error output and in the exit code.
#include "program_run.h"
#include "x_desktop.h"

#include "support/test_paths.h"
#include "support/x_server.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the program to its end with a clean environment: no display unless given one, no
// platform the tests chose.
Outcome runProgram(const QStringList& arguments, const QString& display = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(builtProgramFolder() + QStringLiteral("/morphalux"), arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const int code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {code, QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(CommandLine, HelpVersionAndNoDisplayEndWithTheirCodeAndText)
{
    struct Case {
        QStringList arguments;
        QString display;
        int exitCode;
        QString outputHas;
        QString errorLine;  // the whole error output is this one line
    };
    const QList<Case> cases = {
        {{"--help"}, {}, 0, "用法：morphalux [图片文件]", {}},
        {{"-h"}, {}, 0, "--version", {}},
        {{"--version"}, {}, 0, "Morphalux 3.05\n", {}},
        {{}, {}, 1, {}, "morphalux: 没有图形显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置），程序无法启动。\n"},
        {{"photo.jpg"}, {}, 1, {}, "morphalux: 没有图形显示（DISPLAY 和 WAYLAND_DISPLAY 都未设置），程序无法启动。\n"},
        // A display that nobody serves.
        {{}, ":97", 1, {}, "morphalux: 无法连接图形显示“:97”，程序无法启动。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString() + " on '" + c.display.toStdString() + "'");
        const Outcome outcome = runProgram(c.arguments, c.display);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.outputHas)) << outcome.output.toStdString();
        EXPECT_EQ(outcome.errors, c.errorLine);
    }
}

// A picture that cannot be found is said on the error output at once; the viewer still opens
// on its folder, and its end says it in the exit code.
TEST(CommandLine, APictureThatCannotBeFoundIsSaidAndEndsWithCodeTwo)
{
    XServer server;
    ASSERT_TRUE(server.start(QSize(800, 600))) << "Xvfb is needed: scripts/install-deps.sh installs it";
    XDesktop desktop(server.display());
    ProgramRun run;
    ASSERT_TRUE(desktop.startWindowManager(run.home())) << "openbox is needed: scripts/install-deps.sh installs it";
    const QString missing = run.folder.filePath("photos/missing.jpg");
    run.start(server.display(), {missing});
    std::optional<ShownWindow> viewer;
    ASSERT_TRUE(
        run.waitUntil([&] { return (viewer = desktop.shownWindow(QStringLiteral("图像浏览器"))).has_value(); }, 30000));
    desktop.close(*viewer);
    ASSERT_TRUE(run.waitForEnd(20000));
    EXPECT_TRUE(run.errorOutput().contains("morphalux: 找不到图片文件“" + missing + "”\n"))
        << run.errorOutput().toStdString();
    EXPECT_EQ(run.exitCode(), 2);
}

}  // namespace
