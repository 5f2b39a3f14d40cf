#pragma once

#include <QString>

#include <optional>

// Whole numbers typed into the system's boxes, held in its labels and read from its INI files:
// optional leading blanks, an optional sign and decimal digits, or hexadecimal after "$" or "0x",
// within 32 bits.

// The number, or nothing for a text that is none.
std::optional<int> parseInt(const QString& text);

// The number; a text that is none throws PlatformError naming the text, which ends the handler
// with the conversion error box.
int strToInt(const QString& text);
