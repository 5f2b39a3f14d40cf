#pragma once

#include <QString>

#include <functional>

// Where a decode of the viewer's worker threads starts, after it was asked for: a gate a test may
// hold, so that it can see what the window does while a decode has not landed (the window goes
// on; what waits for the picture shows it when the test lets go). Without a gate, decodes pass
// at once.
using DecodeGate = std::function<void(const QString& path)>;

// Installs a gate (an empty one removes it).
void setDecodeGate(DecodeGate gate);
// Called on a worker thread before it decodes the file.
void passDecodeGate(const QString& path);
