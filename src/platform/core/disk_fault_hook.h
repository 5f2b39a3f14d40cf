#pragma once

#include <QString>

#include <cstddef>

// For the writers of this layer beside file_ops.cpp: writes the bytes of the file whose native
// path is target through fd (its temporary file), failing as setDiskFault (file_ops.h) says for
// target; false with errno set when the write failed.
bool writeAll(int fd, const char* data, size_t size, const QString& target);
