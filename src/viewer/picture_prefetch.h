#pragma once

#include "viewer/scaled_jpeg.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <future>
#include <list>
#include <optional>

// Decodes the pictures the viewer is likely to show next while it shows the current one. JPG and
// BMP files only: PTT and PST pictures may ask for a password, which only the user's own step
// may do. Decoding runs on worker threads of a private pool and touches nothing but the file
// and its result; everything else stays on the caller's thread.
//
// A result is keyed by the file and its stamp (modification time, size and file identity), so a
// file changed after it was decoded is decoded again by the caller. The few newest results are
// kept; older ones are dropped.
class PicturePrefetch : public QObject {
public:
    explicit PicturePrefetch(QObject* parent = nullptr, int capacity = 3);
    ~PicturePrefetch() override;

    // Starts decoding a file for a place of the given size (see readJpegToCover), unless it is
    // already decoded or decoding for that size. Files of other kinds, and files that do not
    // exist, are left alone.
    void prefetch(const QString& path, QSize cover);
    // Starts decoding a file as best fit shows it in a box (see readJpegFitted). A bitmap is
    // decoded whole.
    void prefetchFitted(const QString& path, QSize box);
    // Starts decoding what a window of the given size shows of a JPEG file at its own size,
    // centred (see readJpegShownPart). A bitmap is decoded whole.
    void prefetchShown(const QString& path, QSize window);

    // The picture of the file when a prefetch of it, for this size or a larger one, succeeded
    // and the file has not changed since. Waits for a decode still running (it would take as
    // long to start again). nullopt when there is none; the caller then decodes the file itself,
    // and reports its failures.
    std::optional<ScaledPicture> take(const QString& path, QSize cover);
    // The picture as best fit shows it in the box, else as take gives it for a cover of the
    // box. Waits as take does; nullopt as for take.
    std::optional<ScaledPicture> takeFitted(const QString& path, QSize box);
    // What a window of the given size shows of the file at its own size: the part decoded for a
    // window of that size, else the whole picture. Waits as take does; nullopt as for take.
    std::optional<ScaledPicture> takeShown(const QString& path, QSize window);

    // Waits until no decode runs.
    void waitForDone();

private:
    struct FileStamp {
        qint64 modified = 0;
        qint64 size = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Entry {
        QString nativePath;
        FileStamp stamp;
        QSize cover;
        // The window whose part of the picture this is; empty for a picture decoded whole or
        // for a cover.
        QSize window;
        // The box the picture was fitted into; empty for any other decode.
        QSize fit;
        std::shared_future<std::optional<ScaledPicture>> result;
    };
    using Decode = std::function<std::optional<ScaledPicture>()>;
    using Read = std::function<ScaledPicture(const QString& nativePath)>;

    static std::optional<FileStamp> stampOf(const QString& nativePath);
    static bool covers(QSize decodedFor, QSize wanted);
    // Starts reading a JPEG file for a window's part or a fit box, unless that runs already; a
    // file of another kind is decoded whole.
    void prefetchJpeg(const QString& path, QSize window, QSize fit, const Read& read);
    // Starts a decode and keeps its entry first.
    void start(Entry entry, Decode decode);
    // The result of an entry while its file has not changed; waits for a decode still running.
    static std::optional<ScaledPicture> resultOf(const Entry& entry);
    // The first good result among the entries of the file, as it is now, that match.
    std::optional<ScaledPicture> firstResult(const QString& path,
                                             const std::function<bool(const Entry&)>& matches) const;

    std::list<Entry> entries_;  // newest first
    int capacity_;
    QThreadPool pool_;
};
