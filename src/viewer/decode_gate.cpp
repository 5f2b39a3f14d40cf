#include "viewer/decode_gate.h"

namespace {

DecodeGate& gate()
{
    static DecodeGate installed;
    return installed;
}

}  // namespace

void setDecodeGate(DecodeGate installed)
{
    gate() = std::move(installed);
}

void passDecodeGate(const QString& path)
{
    if (gate())
        gate()(path);
}
