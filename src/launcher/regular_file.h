#pragma once

#include <cstddef>
#include <string>

enum class FileRead { Read, Missing, Refused };

// Opens a regular file of at most `maxBytes` to read; -1, with why in `outcome`, for anything
// else. Opened without waiting, so that a pipe or a device named like a file never holds the
// launcher.
int openRegularFile(const std::string& path, size_t maxBytes, FileRead& outcome);

// Reads such a file whole into `bytes`; one that cannot be read whole is refused.
FileRead readRegularFile(const std::string& path, size_t maxBytes, std::string& bytes);
// Reads the first `headBytes` of such a file (all of a shorter one) into `bytes`, and gives its
// size; one whose head cannot be read is refused.
FileRead readRegularFileHead(const std::string& path, size_t maxBytes, size_t headBytes, std::string& bytes,
                             size_t& fileSize);
