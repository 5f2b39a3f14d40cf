#pragma once

#include "model/page_file.h"
#include "platform/picture.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <memory>

class PictureJob;
class TForm3;

// The sub images' pictures on their way. The page application hands each row's file here; it is
// decoded on a worker thread at the size its sub image shows it and drawn when its decode lands,
// each row on its own, while the window goes on answering. A row whose picture takes a moment
// shows the blank slot meanwhile, one that lands at once goes straight from the old picture to
// the new.
//
// A row given another file before its picture landed drops the one on its way; a row the next
// page leaves alone still takes it, as it keeps the picture of the page before. A sub image that
// meanwhile got a picture from elsewhere (its hover picture, an interface loaded) keeps that one.
// A file that cannot be shown is reported once in the run when its decode lands, and its row
// shows what it showed before.
class PagePictures : public QObject {
    Q_OBJECT

public:
    // The form's, made on first use; it goes with the form.
    static PagePictures& of(TForm3& form);
    ~PagePictures() override;

    // Decodes the file (an existing one) for row 1 .. 20.
    void show(int row, const QString& path);
    // Whether any row's picture is still on its way.
    bool onTheirWay() const;

private:
    struct Row {
        std::unique_ptr<PictureJob> job;
        QString path;
        // What the sub image showed before the blank slot.
        Picture before;
        // The sub image's picture serial while this row's picture may still land on it.
        quint64 serial = 0;
        qint64 startedMs = 0;
        bool blank = false;
    };

    explicit PagePictures(TForm3& form);
    void land(int row);
    void showBlankSlots();

    TForm3& form_;
    std::array<Row, kPageRows + 1> rows_;
    QElapsedTimer clock_;
    QTimer blankSlots_;
};
