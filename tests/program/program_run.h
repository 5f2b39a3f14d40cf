#pragma once

#include "support/app_fixture.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// The built program started as a user starts it: from a program folder of its own, on an X
// display, with a home of its own and no session bus, and without the tests' offscreen platform.
// A program still running when the object goes is killed.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();

    ProgramFolder folder;
    QString home() const { return home_.path(); }

    // A variable of the desktop session that the next start gives the program.
    void setSessionVariable(const QString& name, const QString& value) { session_.insert(name, value); }
    void start(const QByteArray& display, const QStringList& arguments = {});
    // Starts a program other than the folder's own, in the same environment.
    void startProgram(const QString& program, const QByteArray& display, const QStringList& arguments = {});
    // Waits, the events of the test's own process aside, until the condition holds or the
    // program ends; false when the time ran out or the program ended first.
    bool waitUntil(const std::function<bool()>& condition, int milliseconds);
    // Waits for the program's end; false when it does not end in time (it is killed then).
    bool waitForEnd(int milliseconds);

    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ended by itself, with exit code 0.
    bool endedCleanly() const;
    // The exit code of a program that ended by itself, -1 for one still running or killed.
    int exitCode() const;
    // What the program wrote to its error output: the toolkit's and the sanitizers' reports.
    QString errorOutput();
    // A report of the address, leak or undefined-behaviour sanitizer in the error output.
    bool sanitizerReported();

private:
    QTemporaryDir home_;
    QProcessEnvironment session_;
    QProcess process_;
    QByteArray errors_;
};
