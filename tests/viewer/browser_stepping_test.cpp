#include "browser_fixture.h"

#include "start/all_forms.h"
#include "viewer/scaled_jpeg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Counts the paints of a window.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

using BrowserSteppingTest = BrowserTest;

// Pictures larger than the screen, of which the window shows the middle at their own size.
TEST_F(BrowserSteppingTest, APictureStaysOnTheScreenUntilTheNextIsDrawnAndEveryStepIsDrawn)
{
    // The window is on the screen, so that what it draws reaches the screen; it covers it.
    services->setScreenSize(QGuiApplication::primaryScreen()->size());
    const QList<QRgb> colours = {qRgb(200, 30, 30), qRgb(30, 200, 30), qRgb(30, 30, 200)};
    QList<QRgb> middles;
    for (int i = 0; i < colours.size(); ++i) {
        const QString path = picture(QStringLiteral("%1.jpg").arg(i), filled(colours[i], 1300, 1000));
        middles << readJpegToCover(path, QSize()).image.pixel(650, 500);
    }
    for (const bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "in best fit" : "at its own size");
        SettingsKey().writeInteger(settingsvalue::Picshowpic, bestFit ? 1 : 0);
        startViewer(folder.filePath("pics/0.jpg"));
        settle();
        QCoreApplication::processEvents();
        ASSERT_EQ(Form27->size(), services->screenSize());
        PaintCounter paints(Form27);
        for (int step = 1; step <= 4; ++step) {
            const int before = paints.count;
            press(' ');
            EXPECT_EQ(paints.count, before + 1) << "on the screen before the next key is read";
            // What the window shows now, before any timer ran: the new picture, never black.
            const QImage frame = Form27->grab().toImage();
            const QPoint middle = frame.rect().center();
            EXPECT_EQ(frame.pixel(middle), middles[step % 3]) << "step " << step;
            EXPECT_EQ(frame.pixel(middle / 4), middles[step % 3]) << "step " << step;
        }
        destroyForms();
    }
}

}  // namespace
