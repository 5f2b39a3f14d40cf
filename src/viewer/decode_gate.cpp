/*
 * Holds one process-wide gate behind a mutex. passDecodeGate copies it under the lock and calls it
 * outside, so a gate that holds a worker never blocks setDecodeGate.
 */
#include "viewer/decode_gate.h"

#include <mutex>

namespace {

std::mutex& gateMutex()
{
    static std::mutex mutex;
    return mutex;
}

DecodeGate& gate()
{
    static DecodeGate installed;
    return installed;
}

}  // namespace

void setDecodeGate(DecodeGate installed)
{
    const std::lock_guard lock(gateMutex());
    gate() = std::move(installed);
}

void passDecodeGate(const QString& path)
{
    DecodeGate current;
    {
        const std::lock_guard lock(gateMutex());
        current = gate();
    }
    if (current)
        current(path);
}
