#pragma once

#include <QString>

// For the writers of this layer beside file_ops.cpp: the errno that setDiskFault (file_ops.h)
// gives for a file or folder (a native path), 0 when the disk does not fail it.
int diskFaultFor(const QString& native);
