#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

#include <memory>

// A drawing (SVG) drawn by the desktop's librsvg, which the program loads when it draws its first
// drawing: no start waits for the library, and a program on a desktop without it runs and names
// drawings as a kind it cannot show. The library is handed the document alone, with no file or
// folder to look up what the document names, so it reads nothing else (svg_references.h takes in
// what a drawing may show of its folder).
class SvgDrawing {
public:
    enum class State {
        Read,       // the document is read and can be drawn
        NoLibrary,  // this desktop has no librsvg (or one too old)
        Damaged,    // the bytes are no document librsvg reads
    };

    // Reads a document: SVG text, or gzip-packed SVG text. longTexts: the program wrote the
    // document itself within the bounds the library keeps for a stranger's, but for the pictures
    // it took in, whose data may be longer than the library reads in one text of a stranger's.
    explicit SvgDrawing(const QByteArray& document, bool longTexts = false);
    ~SvgDrawing();
    SvgDrawing(const SvgDrawing&) = delete;
    SvgDrawing& operator=(const SvgDrawing&) = delete;

    State state() const { return state_; }

    // The drawing's own size in pixels, as librsvg reads its width and height at 96 dots an inch
    // (282pt is 376 pixels; em and ex as librsvg takes them); from its view box, or from the
    // extent of what it draws, when it gives no size of its own. Empty when it has none at all.
    QSizeF size() const { return size_; }

    // The whole drawing scaled to the size given, on a transparent ground; a null image when the
    // memory for it cannot be had or librsvg fails to draw it.
    QImage draw(QSize size) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
    State state_ = State::Damaged;
    QSizeF size_;
};
