#include "platform/passing_note.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTimer>

namespace {

// Long enough to read two lines; a few lines at most, so that a folder of bad files cannot
// cover the picture.
constexpr int kShownMs = 5000;
constexpr int kMostLines = 4;
// Above the browser's control bar, which stands 8 pixels above the bottom.
constexpr int kBottomMargin = 64;

class PassingNote : public QLabel {
public:
    PassingNote()
        : QLabel(nullptr,
                 Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_DeleteOnClose);
        setStyleSheet(
            QStringLiteral("QLabel { background-color: rgba(30, 30, 30, 215); color: white;"
                           " border: 1px solid rgb(90, 90, 90); border-radius: 4px;"
                           " padding: 8px 14px; }"));
        setTextFormat(Qt::PlainText);
        setWordWrap(false);
        hideTimer_.setSingleShot(true);
        QObject::connect(&hideTimer_, &QTimer::timeout, this, [this] { close(); });
    }

    void add(const QString& line)
    {
        lines_.append(line);
        while (lines_.size() > kMostLines)
            lines_.removeFirst();
        setText(lines_.join(QLatin1Char('\n')));
        adjustSize();
        place();
        show();
        raise();
        hideTimer_.start(kShownMs);
    }

private:
    void place()
    {
        const QWidget* window = QApplication::activeWindow();
        QRect area;
        if (window && window->isVisible())
            area = window->frameGeometry();
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        const QRect screenArea = window && window->screen() ? window->screen()->availableGeometry() : area;
        QPoint at(area.center().x() - width() / 2, area.bottom() - kBottomMargin - height());
        // Whole on the screen, also over a window that reaches past its edges.
        at.setX(qBound(screenArea.left(), at.x(), qMax(screenArea.left(), screenArea.right() - width())));
        at.setY(qBound(screenArea.top(), at.y(), qMax(screenArea.top(), screenArea.bottom() - height())));
        move(at);
    }

    QStringList lines_;
    QTimer hideTimer_;
};

}  // namespace

void showPassingNote(const QString& text)
{
    static QPointer<PassingNote> note;
    if (!note)
        note = new PassingNote;
    note->add(text);
}
