#pragma once

#include "platform/picture_reader.h"

// A drawing file (SVG, or gzip-packed SVG) read as the other picture readers read theirs: drawn
// through svg_drawing.h at the size drawnSizeOf gives for its own size, or at its own size,
// within a bound of the longest side any screen shows, from the document with what it may show of
// its folder taken in (svg_references.h). bytes: the file's; format: "svg" or "svgz". A desktop
// without the drawing library and a document that cannot be read or drawn throw PlatformError.
ReadPicture readDrawing(const QString& path, const QByteArray& format, const QByteArray& bytes,
                        const std::function<QSize(QSize natural)>& drawnSizeOf);

// Whether bytes are a drawing: SVG text, or gzip-packed SVG text.
bool isDrawingBytes(const QByteArray& bytes);

// A drawing's bytes drawn at their own size, within the same bound, for a picture a page shows
// (the toolkit's own SVG reader would read the files the drawing names itself). nativeFile: the
// file they come from, whose folder the drawing may show pictures of; empty for bytes from the
// network, which show none. A null image when they cannot be drawn.
QImage drawingOfBytes(const QByteArray& bytes, const QString& nativeFile);
