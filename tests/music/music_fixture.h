#pragma once

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "model/settings_key.h"
#include "platform/core/text_codec.h"
#include "support/app_fixture.h"
#include "viewer/tform27.h"
#include "viewer/tform37.h"
#include "viewer/tform39.h"
#include "viewer/tform40.h"
#include "viewer/tform45.h"
#include "viewer/tform46.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

// The program with a music folder "music" of songs (empty files: the scripted player plays
// nothing) chosen in the music settings window, as the start-up window leaves it with the music
// switched on.
class MusicTest : public AppTest {
protected:
    // Design mode: the settings window is where songs are played.
    void startDesigner(const QStringList& songs)
    {
        start();
        chooseMusic(songs);
    }

    // Viewer mode, started with a picture of the folder "pics"; the browser is not shown.
    void startViewer(const QStringList& songs)
    {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QDir().mkpath(folder.filePath("pics"));
        picture.save(folder.filePath("pics/a.bmp"), "BMP");
        start({folder.filePath("pics/a.bmp")});
        chooseMusic(songs);
    }

    void chooseMusic(const QStringList& songs)
    {
        // The players' own backends, made now so that the test can tell them apart.
        Form37->MediaPlayer1->setPosition(0);
        music = services->lastMediaBackend();
        Form45->MediaPlayer1->setPosition(0);
        maker = services->lastMediaBackend();
        QDir().mkpath(folder.filePath("music"));
        for (const QString& song : songs)
            folder.writeBytes("music/" + song, QByteArray());
        Form37->XP_CheckBox1->setChecked(true);
        Form37->DirectoryListBox1->setDirectory(musicFolder());
    }

    QString musicFolder() const { return folder.filePath("music"); }
    QString song(const QString& name) const { return musicFolder() + "/" + name; }

    void writeLyrics(const QString& name, const QString& text) const
    {
        folder.writeBytes("music/" + name, encodeLocalText(text));
    }

    // The files the background player (or another player) opened, in order.
    QStringList opened() const
    {
        QStringList files;
        for (const ServicesCall& call : services->callsOf("media.open"))
            files << call.args.value(0);
        return files;
    }
    QStringList calls(const QString& kind) const
    {
        QStringList files;
        for (const ServicesCall& call : services->callsOf(kind))
            files << call.args.value(0);
        return files;
    }

    static void setPlayState(const char* caption)
    {
        Form39->FlatSpeedButton7->setCaption(QString::fromLatin1(caption));
    }
    static QString playState() { return Form39->FlatSpeedButton7->caption(); }
    std::optional<bool> playSetting() const { return SettingsKey().flag(settingsvalue::Play); }

    // The background player's and the lyrics maker's player.
    ScriptedMediaBackend* music = nullptr;
    ScriptedMediaBackend* maker = nullptr;
};
