#pragma once

#include "platform/picture.h"

#include <QByteArray>
#include <QString>

// Whether the bytes of a PNG, GIF or ICO file can hold the pixels its header claims, judged from
// the headers before any pixel memory is taken: a few bytes claiming a huge picture would
// otherwise have Qt's reader allocate the whole picture before it finds the data missing. Each
// bound is the best its coding can do, so no whole file is refused:
// - PNG: deflate packs at most 1032 bytes into one, and the rows hold every pixel's bits;
// - GIF: an LZW code takes at least 2 bits and stands for at most 4096 pixels, for the canvas
//   and for each frame;
// - ICO: a bitmap picture holds all its rows after its header, a PNG one is bound as PNG is.
// The reason of the refusal (an incomplete picture file), or an empty text when the bytes can
// hold the claim or the headers are too damaged to claim anything (the reader then fails).
QString pictureClaimBeyondBytes(Picture::Kind kind, const QByteArray& bytes);
