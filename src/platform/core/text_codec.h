#pragma once

#include <QByteArray>
#include <QString>

// The system's files are in the Chinese ANSI code page. We read and write them as GB18030,
// a strict superset of GBK: every GBK byte sequence decodes and re-encodes byte-exact, and any
// character can be written without loss.
QString decodeLocalText(const QByteArray& bytes);
QByteArray encodeLocalText(const QString& text);
