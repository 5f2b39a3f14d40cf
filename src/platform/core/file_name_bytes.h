#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A file name on this desktop is bytes, not text: a name unpacked from a Chinese archive is GBK,
// and a name may hold "\", which the system's stored paths take for a folder separator. Qt reads
// such names lossily (each broken byte becomes U+FFFD), so a file listed that way cannot be
// opened again. Here a name read from the disk becomes text that turns back into the very same
// bytes: valid UTF-8 reads as itself; every byte that is no part of a valid UTF-8 character, and
// every "\", becomes the lone surrogate U+DC00 + byte, which no valid text holds and no splitter
// of stored paths splits at.
QString fileNameText(QByteArrayView bytes);
// The bytes of a name given as fileNameText made it, or as a person wrote it (UTF-8).
QByteArray fileNameBytes(QStringView text);

// A name as a person reads it: UTF-8 when it is valid UTF-8, else GB18030 (GBK), the encoding of
// the system's own files. A design written on the system names its GBK-named files so.
QString fileNameShown(QByteArrayView bytes);

// A path whose names may hold fileNameText's escapes, as a person reads it; a byte that reads as
// nothing in either encoding shows as U+FFFD.
QString shownPath(QStringView text);
