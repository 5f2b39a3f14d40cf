#pragma once

#include "canvas/canvas_fixture.h"

#include "forms/tform14.h"
#include "forms/tform15.h"
#include "forms/tform4.h"
#include "forms/tform8.h"

#include "platform/core/ini_file.h"

// The main window in design or play mode, with the helpers the title tests share: the interface
// file as the canvas reads it, files of the program folder, and the sounds the element player
// was asked to play.
class TitleTest : public CanvasTest {
protected:
    IniFile& ini() const { return openedIni(shared().CanvasIni); }

    // A file of the program folder with some bytes in it.
    void touch(const QString& stored) const { folder.writeBytes(stored, QByteArrayLiteral("RIFF")); }

    QStringList soundsPlayed() const
    {
        QStringList files;
        for (const auto& call : services->callsOf(QStringLiteral("media.play")))
            files << call.args.value(0);
        return files;
    }

    bool undoCopyTaken() const { return folder.exists(QStringLiteral("\\bak.dat")); }

    // The native path of a program-folder file, as the element handlers form it from the base
    // folder and a stored path.
    QString based(const QString& stored) const { return Form1->Edit1->text() + stored; }
};
