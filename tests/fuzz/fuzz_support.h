#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Helpers shared by the fuzz targets.

// Ends the run as a crash when a property of a reader does not hold, so that libFuzzer keeps the
// input that broke it.
#define FUZZ_CHECK(condition, what)                                                            \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", what, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// The fuzzer's bytes, without a copy: valid for the run of one input.
inline QByteArray fuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Writes the bytes into a file of that name in a folder private to this process (in memory where
// the machine has /dev/shm, so that the readers of files run at the speed of the others) and
// returns its native path. The folder goes at the end of the process.
QString scratchFile(const QString& name, const QByteArray& bytes);
