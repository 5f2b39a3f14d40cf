/*
 * Runs the built program as a child process with an environment of its own: the given display, the
 * temporary home, a runtime folder and XDG folders inside that home, and the session variables set
 * beforehand. Standard output is discarded, while error output builds up in errors_ through
 * waitUntil and errorOutput, and sanitizerReported searches it. A program still running when the
 * object goes is killed.
 */
#include "program_run.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

ProgramRun::ProgramRun()
{
    folder.copyProgram();
}

ProgramRun::~ProgramRun()
{
    if (running()) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

void ProgramRun::start(const QByteArray& display, const QStringList& arguments)
{
    startProgram(folder.filePath(QStringLiteral("morphalux")), display, arguments);
}

void ProgramRun::startProgram(const QString& program, const QByteArray& display, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first, so only session_, inserted below, can bring them back: a test that sets
    // WAYLAND_DISPLAY still passes it on.
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("HOME"), home());
    const QString runtime = QDir(home()).filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Each name maps to its lower-cased form under the home, e.g. XDG_CONFIG_HOME becomes
    // <home>/xdg_config_home.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), QDir(home()).filePath(QString::fromLatin1(name).toLower()));
    environment.insert(session_);
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder.path());
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(program, arguments);
    process_.waitForStarted(10000);
}

bool ProgramRun::waitUntil(const std::function<bool()>& condition, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired() && running()) {
        if (condition())
            return true;
        // Error output is gathered while waiting, so errorOutput later returns all of it.
        errors_ += process_.readAllStandardError();
        QThread::msleep(100);
    }
    // A program that has ended counts as a failure even when the condition now holds.
    return running() && condition();
}

bool ProgramRun::waitForEnd(int milliseconds)
{
    // waitForFinished returns false for a process that has already ended, hence the running()
    // check.
    if (process_.waitForFinished(milliseconds) || !running())
        return true;
    process_.kill();
    process_.waitForFinished(5000);
    return false;
}

int ProgramRun::exitCode() const
{
    // A crash or a kill gives -1, as does a program still running.
    if (process_.state() != QProcess::NotRunning || process_.exitStatus() != QProcess::NormalExit)
        return -1;
    return process_.exitCode();
}

bool ProgramRun::endedCleanly() const
{
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit
           && process_.exitCode() == 0;
}

QString ProgramRun::errorOutput()
{
    errors_ += process_.readAllStandardError();
    return QString::fromLocal8Bit(errors_);
}

bool ProgramRun::sanitizerReported()
{
    const QString output = errorOutput();
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: "}) {
        if (output.contains(QLatin1String(report)))
            return true;
    }
    return false;
}
