#pragma once

#include <QColor>

// Colour values as the system stores them: 0x00BBGGRR for a plain colour and 0x800000nn for the
// system colour number nn (window text, button face, ...), which we map to fixed colours of the
// classic desktop the designs were made on.
QColor vclColor(int value);
// The plain colour value of a colour (never a system colour).
int vclColorValue(const QColor& color);

namespace vclcolors {
inline constexpr int Black = 0x000000;
inline constexpr int White = 0xFFFFFF;
inline constexpr int ScrollBar = int(0x80000000);
inline constexpr int Background = int(0x80000001);
inline constexpr int Window = int(0x80000005);
inline constexpr int WindowText = int(0x80000008);
inline constexpr int BtnFace = int(0x8000000F);
inline constexpr int BtnShadow = int(0x80000010);
inline constexpr int BtnText = int(0x80000012);
inline constexpr int BtnHighlight = int(0x80000014);
inline constexpr int InfoBk = int(0x80000018);
}  // namespace vclcolors
