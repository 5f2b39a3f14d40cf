#pragma once

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "platform/core/stored_path.h"
#include "platform/system_cursor.h"
#include "support/app_fixture.h"
#include "viewer/picture_checks.h"
#include "viewer/picture_file_loader.h"
#include "viewer/tform27.h"
#include "viewer/tform42.h"
#include "viewer/viewer_pictures.h"

#include <QDir>
#include <QImage>

// The viewer started with a picture, with the picture manager and its tools at hand. Pictures
// are written under "pics\" of the program folder.
class ViewerToolsTest : public AppTest {
protected:
    void SetUp() override
    {
        pictureFileLoader() = PictureFileLoader();
        folder.copyProgramResources();
    }

    void TearDown() override
    {
        restoreSystemCursors();
        AppTest::TearDown();
    }

    static QImage filled(QRgb colour, int w = 16, int h = 12)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    // Writes a picture file of the kind its name's extension gives; returns its path.
    QString picture(const QString& name, const QImage& image = filled(qRgb(200, 40, 40)),
                    std::optional<qint32> password = std::nullopt)
    {
        if (!password && name.right(3).compare("pst", Qt::CaseInsensitive) == 0)
            password = defaultPstPasswordNumber;
        folder.writeBytes("pics/" + name, pictureFileBytes(name.right(3), image, password));
        return pic(name);
    }
    // Pictures 00.jpg, 01.jpg, ... of distinct colours.
    void pictures(int count)
    {
        for (int i = 0; i < count; ++i)
            picture(QStringLiteral("%1.jpg").arg(i, 2, 10, QLatin1Char('0')), filled(qRgb(i * 8, 100, 200 - i * 5)));
    }
    QString pic(const QString& name) const { return folder.filePath("pics/" + name); }
    QStringList onDisk(const QString& sub = "pics") const
    {
        return QDir(folder.filePath(sub)).entryList(QDir::Files, QDir::Name);
    }

    void startViewer(const QString& file)
    {
        start({file});
        Form1->onClose = [this](Form::CloseAction&) { programEnded = true; };
        Form27->ShowBrowser();
    }
    // The browser's double click hands the screen to the manager, which the desktop activates;
    // its thumbnails arrive a moment later.
    void openManager()
    {
        Form27->FormDblClick();
        Form42->activateForm();
        Form42->WaitForThumbnails();
    }

    static QStringList visibleCaptions()
    {
        QStringList captions;
        for (int slot = 1; slot <= 12; ++slot) {
            if (Form42->Images[slot]->visible())
                captions.append(Form42->Labels[slot]->caption());
        }
        return captions;
    }

    bool programEnded = false;
};
