#include "browser_fixture.h"

#include "start/all_forms.h"
#include "viewer/browser_steps.h"
#include "viewer/scaled_jpeg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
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

// How much of the frame, inside a rectangle, differs from what it should show (by more than the
// decoder's rounding), with the first pixel that differs.
struct FrameDifference {
    double share = 0;
    QPoint first{-1, -1};
};

FrameDifference differenceIn(const QImage& frame, const QImage& expected, const QRect& rect)
{
    FrameDifference difference;
    qint64 differing = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb a = frame.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 4 || qAbs(qGreen(a) - qGreen(b)) > 4 || qAbs(qBlue(a) - qBlue(b)) > 4) {
                if (differing++ == 0)
                    difference.first = QPoint(x, y);
            }
        }
    }
    difference.share = double(differing) / (qint64(rect.width()) * rect.height());
    return difference;
}

using BrowserSteppingTest = BrowserTest;

// Textured pictures of different sizes and proportions, each larger than the screen: each step
// shows the new picture in its own place (at its own size its middle, in best fit all of it
// fitted and centred) before the next key is read; never black, never the last picture, never
// the new one in the last one's place.
TEST_F(BrowserSteppingTest, APictureStaysOnTheScreenUntilTheNextIsDrawnAndEveryStepIsDrawn)
{
    // The window is on the screen, so that what it draws reaches the screen; it covers it.
    services->setScreenSize(QGuiApplication::primaryScreen()->size());
    const QList<QSize> sizes = {QSize(1300, 1000), QSize(1700, 900), QSize(1000, 1400)};
    QStringList paths;
    for (int i = 0; i < sizes.size(); ++i)
        paths << picture(QStringLiteral("%1.jpg").arg(i), photoLikePicture(sizes[i].width(), sizes[i].height()));
    for (const bool bestFit : {false, true}) {
        SCOPED_TRACE(bestFit ? "in best fit" : "at its own size");
        SettingsKey().writeInteger(settingsvalue::Picshowpic, bestFit ? 1 : 0);
        startViewer(folder.filePath("pics/0.jpg"));
        settle();
        QCoreApplication::processEvents();
        ASSERT_EQ(Form27->size(), services->screenSize());
        const QSize window = Form27->size();
        PaintCounter paints(Form27);
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(step);
            const int before = paints.count;
            press(' ');
            EXPECT_EQ(paints.count, before + 1) << "on the screen as soon as it has come";
            // What the window shows now, before any timer ran.
            const QImage frame = Form27->grab().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(frame.size(), window);
            const QString path = paths[step % sizes.size()];
            const QImage shown = bestFit ? readJpegFitted(path, window).image : readJpegToCover(path, QSize()).image;
            const QRect place(
                QPoint(centredIn(window.width(), shown.width()), centredIn(window.height(), shown.height())),
                shown.size());
            QImage expected(window, QImage::Format_RGB32);
            expected.fill(Qt::black);
            QPainter(&expected).drawImage(place.topLeft(), shown);
            const FrameDifference difference = differenceIn(frame, expected, place & expected.rect());
            EXPECT_LT(difference.share, 0.001) << "first differing pixel at " << difference.first.x() << ", "
                                               << difference.first.y() << " of " << path.toStdString();
        }
        destroyForms();
    }
}

}  // namespace
