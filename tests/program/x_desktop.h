#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>

struct xcb_connection_t;

// A window that an X client shows: its title and where it stands on the screen.
struct ShownWindow {
    quint32 id = 0;
    QString title;
    QRect geometry;
};

// A desktop on an X server of its own: a window manager (openbox) that frames the windows of the
// programs started on it, and what a person sees of their windows.
class XDesktop {
public:
    explicit XDesktop(const QByteArray& display);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    // Starts the window manager; false when it is not installed or does not come up.
    bool startWindowManager(const QString& home);

    // The windows shown now (mapped, with a title), and the first of them with a title.
    QList<ShownWindow> shownWindows() const;
    std::optional<ShownWindow> shownWindow(const QString& title) const;
    // Asks a window to close, as the window manager's close button does.
    void close(const ShownWindow& window) const;
    // Clicks the left button at a point of a window, as the X server reports a click to the
    // program that owns the window; the pointer stays where it is.
    void click(const ShownWindow& window, QPoint at) const;
    // The window that has the keyboard focus.
    quint32 focus() const;
    // Presses and releases keys one after the other, as a person types them on the keyboard: the
    // X server gives each to the window with the focus. The keys are named by their symbols;
    // false when the server does not fake input or has no key for one.
    bool type(const QList<quint32>& keySymbols) const;

private:
    quint32 atom(const char* name) const;
    QString title(quint32 window) const;
    void collect(quint32 window, QList<ShownWindow>& into) const;
    quint8 keyCode(quint32 keySymbol) const;

    xcb_connection_t* connection_ = nullptr;
    quint32 root_ = 0;
    QByteArray display_;
    QProcess windowManager_;
};
