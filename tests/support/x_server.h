#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QSize>

// An X server (Xvfb) of one screen of its own, for as long as the object lives. Tests that need
// a real X server skip when Xvfb is not installed.
class XServer {
public:
    ~XServer();
    // Starts the server; false when Xvfb is missing or does not come up.
    bool start(QSize screen);
    QByteArray display() const { return display_; }
    // What the screen shows now.
    QImage screen() const;

private:
    QProcess process_;
    QByteArray display_;
    QSize size_;
};
