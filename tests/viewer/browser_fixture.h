#pragma once

#include "forms/shared_variables.h"
#include "forms/tform1.h"
#include "model/settings_key.h"
#include "platform/system_cursor.h"
#include "support/app_fixture.h"
#include "viewer/picture_file_loader.h"
#include "viewer/tform27.h"
#include "viewer_pictures.h"

#include <QImage>
#include <QString>

#include <optional>

// The viewer started with a picture of a folder "pics" of pictures, as the start-up window hands
// over to the image browser; closing the start-up window (the program's end) is recorded.
class BrowserTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        pictureFileLoader() = PictureFileLoader();
        folder.copyProgramResources();
    }

    void TearDown() override
    {
        restoreSystemCursors();
        AppTest::TearDown();
    }

    // Writes a picture file under "pics\" and returns its native path.
    QString picture(const QString& name, const QImage& image, std::optional<qint32> password = std::nullopt)
    {
        folder.writeBytes("pics/" + name, pictureFileBytes(name.right(3), image, password));
        return folder.filePath("pics/" + name);
    }

    void startViewer(const QString& file)
    {
        start({file});
        Form1->onClose = [this](Form::CloseAction&) { programEnded = true; };
        Form27->ShowBrowser();
    }

    QString entry() const { return Form27->FileListBox1->item(shared().ViewerIndex)->text(); }
    QImage shown() const { return Form27->Image1->picture().image(); }
    QImage onSurface() const { return Form27->PicShow1->picture().image(); }
    // Runs the centring tick that places a new picture.
    void settle() const { Form27->Timer1->fire(); }
    // Runs the transition in progress to its end, as its timer does, its frames made as they
    // are asked for.
    static void finishTransition()
    {
        for (int frame = 0; Form27->PicShow1->busy() && frame < 1000; ++frame) {
            Form27->PicShow1->advance();
            Form27->PicShow1->waitForFrames();
        }
    }
    // Waits until the picture a step asked for has come, and the transition a slideshow step
    // starts when it has come has made its first frame.
    static void landed()
    {
        Form27->WaitForPictures();
        Form27->PicShow1->waitForFrames();
    }
    // A key as it is typed; the picture of a step it makes has come when it returns.
    static void press(char16_t key)
    {
        QChar c(key);
        Form27->FormKeyPress(c);
        landed();
    }
    std::optional<int> setting(const QString& name) const { return SettingsKey().integer(name); }

    static QImage filled(QRgb colour, int w = 64, int h = 48)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }

    bool programEnded = false;
};
