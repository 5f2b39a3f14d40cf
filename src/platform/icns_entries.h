#pragma once

#include <QByteArray>

// The picture of an Apple icon file that is the largest by its entry's kind, when it is stored as
// JPEG 2000 (as icon makers store those of 256 pixels and more), which the toolkit's icon reader
// passes over; empty when the largest is of another kind, or no entry can be read.
QByteArray largestIcnsJpeg2000(const QByteArray& icns);
