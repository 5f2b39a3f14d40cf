#pragma once

#include "builder/album_builder.h"
#include "builder/tform33.h"
#include "builder/tform34.h"
#include "designer/designer_fixture.h"

#include "platform/core/ini_file.h"
#include "platform/core/stored_path.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

// A design in a temporary program folder and Finish run on it into album folders outside it.
// Files of the design hold their own stored path as their content, so that a copy shows where
// it came from.
class BuilderTest : public DesignerTest {
protected:
    // Starts the designer on a working interface file and gives the program folder the player
    // and the hand cursors that every album gets.
    void startWith(const QString& workingFile)
    {
        startDesigner(workingFile);
        folder.writeBytes(QStringLiteral("\\soft3.dat"), QByteArray("#!player\n"));
        QFile::setPermissions(folder.filePath(QStringLiteral("\\soft3.dat")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
        for (const char* cursor : {"\\hand1.cur", "\\hand2.cur"})
            writeDesignFile(QLatin1String(cursor));
    }

    void writeDesignFile(const QString& stored) const { folder.writeBytes(stored, stored.toUtf8()); }
    void writeDesignFiles(const QStringList& stored) const
    {
        for (const QString& file : stored)
            writeDesignFile(file);
    }

    // A new album folder outside the program folder.
    QString newAlbumFolder()
    {
        const QString path = albums_.filePath(QStringLiteral("album%1").arg(++albumCount_));
        QDir().mkpath(path);
        return path;
    }

    // Finish up to the output dialog's Save, which shows the progress window and starts its run.
    void save(const QString& albumFolder, const QString& name = QStringLiteral("我的相册"), bool autorun = false)
    {
        openAlbumBuilder();
        Form34->Edit1->setText(name);
        Form34->CheckBox1->QCheckBox::setChecked(autorun);
        ASSERT_TRUE(Form34->DirectoryListBox1->setDirectory(albumFolder));
        Form34->Button1Click();
    }

    // Runs the progress window's machine until it stops and returns the files it copied, in
    // order. The question at the end is answered No unless a test queued another answer.
    QStringList runToEnd()
    {
        QStringList copied;
        for (long tick = 0; tick < 10'000'000; ++tick) {
            const bool copying = Form33->Timer2->enabled();
            if (!Form33->step())
                return copied;
            if (!copying && Form33->Timer2->enabled())
                copied.append(Form33->Edit4->text());
        }
        ADD_FAILURE() << "the run never stopped";
        return copied;
    }

    QStringList build(const QString& albumFolder, const QString& name = QStringLiteral("我的相册"),
                      bool autorun = false)
    {
        services->queueMessageBoxAnswer(mb::IdNo);
        save(albumFolder, name, autorun);
        return runToEnd();
    }

    // The run's last word, which names the album's folder.
    static QString doneMessage(const QString& albumFolder)
    {
        return QStringLiteral("文件处理完毕！\n相册在“%1”中。").arg(nativePath(albumFolder));
    }

    // Every file of a folder and its sub-folders, relative, with slashes, sorted.
    static QStringList filesUnder(const QString& root)
    {
        QStringList files;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(root).relativeFilePath(it.next()));
        files.sort();
        return files;
    }

    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A player that notes how it was started and in which folder: "$0|$PWD" into the file the
    // environment's MORPHALUX_PLAYER_MARK names.
    static QByteArray markingPlayer()
    {
        return QByteArrayLiteral("#!/bin/sh\necho \"$0|$PWD\" > \"$MORPHALUX_PLAYER_MARK\"\n");
    }

    // The trimmed text of a file that a process started elsewhere writes, once it is there (at
    // most ten seconds); empty when it never comes.
    static QString waitForMark(const QString& mark)
    {
        QElapsedTimer waited;
        waited.start();
        while (!QFileInfo::exists(mark) && waited.elapsed() < 10000)
            QThread::msleep(20);
        QThread::msleep(50);
        QFile file(mark);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }

    // The files every album gets: the interface file, the cursors, the player, its desktop entry
    // and the readme.
    static QStringList fixedFiles(const QString& name = QStringLiteral("我的相册"))
    {
        return {QStringLiteral("README.txt"),
                QStringLiteral("hand1.cur"),
                QStringLiteral("hand2.cur"),
                QStringLiteral("sys.dat"),
                name,
                name + QStringLiteral(".desktop")};
    }

private:
    QTemporaryDir albums_;
    int albumCount_ = 0;
};
