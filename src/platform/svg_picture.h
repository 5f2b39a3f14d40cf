#pragma once

#include "platform/picture_reader.h"

// A drawing file (SVG, or gzip-packed SVG) read as the other picture readers read theirs: drawn
// through svg_drawing.h at the size drawnSizeOf gives for its own size, or at its own size,
// within a bound of the longest side any screen shows, from the document with what it may show of
// its folder taken in (svg_references.h). bytes: the file's; format: "svg" or "svgz". A desktop
// without the drawing library and a document that cannot be read or drawn throw PlatformError.
ReadPicture readDrawing(const QString& path, const QByteArray& format, const QByteArray& bytes,
                        const std::function<QSize(QSize natural)>& drawnSizeOf);
