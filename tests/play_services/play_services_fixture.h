#pragma once

#include "support/app_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform15.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"
#include "model/settings_key.h"

#include "platform/core/ini_file.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

// The main window of a program started in a temporary folder on an interface file the test
// writes, activated as at its first showing. A played album ([sys] "keep" "true") hears its
// element sounds: its prompt-sound switch shows [wav] "caption" "开". In design mode the designer and the palette are
// shown. A CD album names its interface file whole.
class PlayServicesTest : public AppTest {
protected:
    static constexpr const char* kPlay = "[sys]\r\nkeep=true\r\n[wav]\r\ncaption=开\r\n";
    static constexpr const char* kDesign = "[sys]\r\nkeep=false\r\n";

    void startAlbum(const QString& sysDat = QString::fromUtf8(kPlay))
    {
        folder.writeText(QStringLiteral("\\sys.dat"), sysDat);
        start();
        const bool cdAlbum = sysDat.contains(QLatin1String("cdrom=1"));
        Form1->Edit2->setText(cdAlbum ? folder.path() + QStringLiteral("\\sys.dat") : QStringLiteral("\\sys.dat"));
        if (!sysDat.contains(QLatin1String("keep=true"))) {
            Form6->show();
            Form7->show();
        }
        Form15->SpeedButton38->setCaption(QStringLiteral("开"));
        Form3->FormActivate();
        shared().DialogIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\sys.dat")));
        services->clear();
    }

    IniFile& ini() const { return openedIni(shared().CanvasIni); }
    // Writes INI lines ("[section]", "key=value", separated by CR LF) into the interface in use.
    void writeKeys(const QString& text) const
    {
        QString section;
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1Char('[')))
                section = line.mid(1, line.size() - 2);
            else
                ini().writeString(section, line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
    }
    QString key(const QString& section, const QString& name) const
    {
        return ini().readString(section, name, QStringLiteral("<none>"));
    }

    // A sound file the scripted player accepts, stored as "\sound\<name>".
    void writeSound(const QString& name) const
    {
        folder.writeText(QStringLiteral("\\sound\\") + name, QStringLiteral("RIFF"));
    }
    // A picture file of one colour; the kind follows the extension.
    void writePicture(const QString& stored, QSize size, const QColor& colour = Qt::red) const
    {
        QDir().mkpath(QFileInfo(folder.filePath(stored)).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder.filePath(stored)));
    }
    static QColor centreColour(const Image* image)
    {
        const QImage picture = image->picture().image();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }

    // The names of the files played, in order.
    QStringList played() const
    {
        QStringList names;
        for (const auto& call : services->callsOf(QStringLiteral("media.play")))
            names << QString(call.args.value(0))
                         .replace(QLatin1Char('\\'), QLatin1Char('/'))
                         .section(QLatin1Char('/'), -1);
        return names;
    }
    QStringList shellOpened() const
    {
        QStringList targets;
        for (const auto& call : services->callsOf(QStringLiteral("shellOpen")))
            targets << call.args.value(0);
        return targets;
    }

    bool undoCopyTaken() const { return folder.exists(QStringLiteral("\\bak.dat")); }
    static std::optional<int> skinsValue() { return SettingsKey().integer(settingsvalue::Skins); }
};
