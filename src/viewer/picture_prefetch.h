#pragma once

#include "viewer/decode_room.h"
#include "viewer/scaled_jpeg.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>

// Decodes the pictures the viewer shows next on worker threads, while the window goes on. Every
// kind but PTT and PST pictures, which may ask for a password, which only the user's own step
// may do. Decoding touches nothing but the file and its result; everything else stays on the
// caller's thread.
//
// A result is keyed by the file and its stamp (modification time, size and file identity), so a
// file changed after it was decoded is decoded again. The few newest results are kept, as many
// as fit in a bound of bytes (the newest whatever its size); older ones are dropped, and a
// dropped decode that has not begun never does (a key held down asks for picture after picture).
class PicturePrefetch : public QObject {
public:
    // Decodes of pictures decoded whole take their bytes from the room, beside the viewer's other
    // decodes.
    explicit PicturePrefetch(QObject* parent = nullptr, int capacity = 3, DecodeRoom& room = DecodeRoom::viewer());
    ~PicturePrefetch() override;

    // Starts decoding a file for a place of the given size (see readJpegToCover; a drawing is
    // drawn fitted into it), unless it is already decoded or decoding for that size. The
    // program's own kinds, and files that do not exist, are left alone.
    void prefetch(const QString& path, QSize cover);
    // Starts decoding a file as best fit shows it in a box (see readJpegFitted); a picture of
    // Qt's readers is decoded whole and scaled once to its place (see bestFitImage).
    void prefetchFitted(const QString& path, QSize box);
    // Starts decoding what a window of the given size shows of a JPEG file at its own size,
    // centred (see readJpegShownPart). A picture of another kind is decoded whole.
    void prefetchShown(const QString& path, QSize window);

    // What became of a decode asked for, as far as it has come: the window never waits for one.
    struct Outcome {
        enum State {
            None,     // nothing asked for matches (or the file changed since)
            Running,  // on its way: onLanded says when it has come
            Decoded,  // the picture
            Failed    // why the file cannot be shown
        };
        State state = None;
        std::optional<ScaledPicture> picture;
        QString error;
    };
    // The decode for a place of the given size, or a larger one; as best fit shows it in a box,
    // else as for a cover of the box; what a window of the given size shows of the file at its
    // own size, else the whole picture.
    Outcome outcome(const QString& path, QSize cover) const;
    Outcome outcomeFitted(const QString& path, QSize box) const;
    Outcome outcomeShown(const QString& path, QSize window) const;
    // Called on the caller's thread each time a decode has landed.
    std::function<void()> onLanded;

    // As the outcomes, but waiting for a decode still running (for a caller that would decode
    // the file itself otherwise); nullopt for no decode and for a failed one, whose caller then
    // decodes the file itself and reports its failure.
    std::optional<ScaledPicture> take(const QString& path, QSize cover);
    std::optional<ScaledPicture> takeFitted(const QString& path, QSize box);
    std::optional<ScaledPicture> takeShown(const QString& path, QSize window);

    // Waits until no decode runs, and hands over what landed.
    void waitForDone();
    // Forgets every picture decoded ahead; a decode that has not begun never does, one running
    // finishes unseen.
    void clear();

private:
    struct FileStamp {
        qint64 modified = 0;
        qint64 size = 0;
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const FileStamp&) const = default;
    };
    struct Result {
        std::optional<ScaledPicture> picture;
        QString error;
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
        // A drawing, drawn at the size asked for: it serves that size only.
        bool drawing = false;
        std::shared_future<Result> result;
        std::shared_ptr<std::atomic<bool>> dropped;
    };
    using Read = std::function<ScaledPicture(const QString& nativePath)>;
    using Matches = std::function<bool(const Entry&)>;

    static std::optional<FileStamp> stampOf(const QString& nativePath);
    static bool covers(QSize decodedFor, QSize wanted);
    // Whether a decode for a cover serves best fit too: not for a picture of Qt's readers.
    static bool coverServesFit(const QString& path);
    // A decode for a cover (not a window's part nor a fit) that covers the size.
    static bool asCover(const Entry& entry, QSize cover);
    // Starts reading a JPEG file for a window's part or a fit box, unless that runs already; a
    // file of another kind is decoded whole, for a box as bestFitImage scales it.
    void prefetchJpeg(const QString& path, QSize window, QSize fit, const Read& read);
    // The pixels the kept pictures hold at most, beside the newest.
    static constexpr qint64 kHeldBytes = 128 * 1024 * 1024;
    // Drops the older pictures beyond the bound.
    void keepWithinBytes();
    // Marks the entry's decode as no longer wanted.
    void drop(Entry& entry);
    // Starts a decode and keeps its entry first: a JPEG read as read says, any other picture
    // loaded to cover the size (whole for an empty one).
    void start(Entry entry, Read read, QSize cover);
    // The first outcome among the entries of the file, as it is now, that match: a picture or a
    // failure before a decode on its way. With wait, a decode on its way is waited for.
    Outcome firstOutcome(const QString& path, const Matches& matches, bool wait) const;
    std::optional<ScaledPicture> taken(const QString& path, const Matches& matches) const;

    std::list<Entry> entries_;  // newest first
    int capacity_;
    DecodeRoom& room_;
    QThreadPool pool_;
};
