#pragma once

#include "support/app_fixture.h"

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "forms/tform3.h"
#include "forms/tform6.h"
#include "forms/tform7.h"

#include "platform/core/ini_file.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSize>

// The main window of a program started in a temporary folder on a working interface file the
// test writes, activated as at its first showing. In design mode the designer and the palette
// are shown; in play mode ([sys] "keep" "true") neither is.
class CanvasSpecialsTest : public AppTest {
protected:
    void startCanvas(const QString& interfaceText = QStringLiteral("[sys]\r\nkeep=false\r\n"))
    {
        folder.writeText(QStringLiteral("\\sys.dat"), interfaceText);
        start();
        Form1->Edit2->setText(QStringLiteral("\\sys.dat"));
        const bool play = interfaceText.contains(QLatin1String("keep=true"));
        if (!play) {
            Form6->show();
            Form7->show();
        }
        Form3->FormActivate();
        shared().DialogIni = std::make_unique<IniFile>(folder.filePath(QStringLiteral("\\sys.dat")));
    }

    IniFile& ini() const { return openedIni(shared().CanvasIni); }
    // Writes INI lines ("[section]", "key=value", separated by CR LF) into the interface file.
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

    // A picture file of one colour; the kind follows the extension.
    void writePicture(const QString& stored, QSize size, const QColor& colour) const
    {
        QDir().mkpath(QFileInfo(folder.filePath(stored)).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(folder.filePath(stored)));
    }
    // The colour at the centre of an image element's picture.
    static QColor pictureColour(const Image* image)
    {
        const QImage picture = image->picture().image();
        return picture.isNull() ? QColor() : picture.pixelColor(picture.width() / 2, picture.height() / 2);
    }

    bool undoCopyTaken() const { return folder.exists(QStringLiteral("\\bak.dat")); }
    void forgetUndoCopy() const { QFile::remove(folder.filePath(QStringLiteral("\\bak.dat"))); }

    QStringList mediaPlays() const
    {
        QStringList files;
        for (const auto& call : services->callsOf(QStringLiteral("media.play")))
            files << call.args.value(0);
        return files;
    }
};
