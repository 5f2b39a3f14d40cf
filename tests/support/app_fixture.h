#pragma once

#include "support/qt_printers.h"
#include "support/scripted_services.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A temporary program folder. Paths are given as the system stores them ("\sys.dat",
// "\DATA\pic\1.jpg") or relative with slashes; text is written in the system's code page.
class ProgramFolder {
public:
    ProgramFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& stored) const;
    void writeText(const QString& stored, const QString& text) const;
    void writeBytes(const QString& stored, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& stored) const;
    QString readText(const QString& stored) const;
    bool exists(const QString& stored) const;
    // Copies the files the program ships with (default pictures, cursors, the tutorial's samples)
    // into this folder.
    void copyProgramResources() const;
    // Makes this folder a whole program folder: the files it ships with and the executable with
    // the album's player, linked where the file system allows, as they are large.
    void copyProgram() const;

private:
    QTemporaryDir dir_;
};

// A test that runs the program in a temporary program folder: start() creates the whole set of
// windows there as the entry does, with the given command-line arguments; the windows are
// destroyed at the end of the test. Services are scripted and the settings key is empty for
// every test, as for a new user.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void start(const QStringList& arguments = {});

    ProgramFolder folder;
    ScopedScriptedServices services;

private:
    bool started_ = false;
    QTemporaryDir userSettings_;
    QString previousSettings_;
};
