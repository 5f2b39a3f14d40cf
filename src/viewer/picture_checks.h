#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// The two checks of the PTT picture header and the number rules of picture passwords, defined
// once for every reader and writer. Stored pictures depend on these constants: never change them.
//
// Password check (kind "1"), in 32-bit signed integers:
//     check    = (password + pttPasswordAddend) * pttPasswordMultiplier
//     password = check / pttPasswordMultiplier - pttPasswordAddend   (division truncates toward 0)
// Every password of up to eight digits, with or without a minus sign, fits without overflow:
// (99999999 + 74831) * 13 = 1300972790 and (-99999999 + 74831) * 13 = -1299027184.
// The recovery of any 32-bit check cannot overflow either.
//
// Colour check (kind "2"), of the colour value c (0 .. 16777215) of pixel (0, 0):
//     check = c * pttColourMultiplier + pttColourAddend
// whose largest value, 16777215 * 97 + 5381 = 1627395236, fits a 32-bit signed integer.
inline constexpr qint32 pttPasswordMultiplier = 13;
inline constexpr qint32 pttPasswordAddend = 74831;
inline constexpr qint32 pttColourMultiplier = 97;
inline constexpr qint32 pttColourAddend = 5381;

// The largest magnitude of a PTT password: eight digits.
inline constexpr qint32 pttPasswordLimit = 99999999;

// The largest colour value, white.
inline constexpr qint32 maxColourValue = 0xFFFFFF;

// The password the viewer takes for an empty PST entry.
inline constexpr qint32 defaultPstPasswordNumber = 975310;
inline constexpr char defaultPstPassword[] = "975310";

// True for a password the PTT password check can carry.
bool isPttPassword(qint64 password);

// The password check; the password must satisfy isPttPassword.
qint32 pttPasswordCheck(qint32 password);
qint32 pttPasswordFromCheck(qint32 check);

// The colour check of a colour value 0 .. maxColourValue.
qint32 pttColourCheck(qint32 colourValue);

// A decimal integer as the pictures write them: an optional "-" or "+", then one or more digits,
// nothing else (no blanks, no hex), and a value that fits 32 bits. nullopt for anything else.
std::optional<qint32> parsePictureNumber(QByteArrayView text);
std::optional<qint32> parsePictureNumber(const QString& text);
