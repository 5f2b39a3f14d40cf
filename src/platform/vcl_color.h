#pragma once

#include <QColor>

// Colour values as the system stores them: a signed 32-bit integer, 0x00BBGGRR for a plain colour
// and 0x800000nn for the system colour number nn (window text, button face, ...). Stored in
// decimal, a system colour is therefore a negative number (button face 0x8000000F is
// -2147483633). Controls keep the value itself, so whatever was read is written back unchanged.
//
// Turning a value into a colour follows the system's rule: every negative value names the system
// colour of its low byte, which we map to the classic desktop scheme the designs were made on (a
// number beyond the scheme is black); any other value is its low 24 bits as blue, green, red.
QColor vclColor(int value);
// The plain colour value of a colour (never a system colour).
int vclColorValue(const QColor& color);
// Whether a value names a system colour.
inline bool isSystemColor(int value)
{
    return value < 0;
}

namespace vclcolors {
inline constexpr int Black = 0x000000;
inline constexpr int Maroon = 0x000080;
inline constexpr int Green = 0x008000;
inline constexpr int Navy = 0x800000;
inline constexpr int Red = 0x0000FF;
inline constexpr int Blue = 0xFF0000;
inline constexpr int Fuchsia = 0xFF00FF;
inline constexpr int Silver = 0xC0C0C0;
inline constexpr int Gray = 0x808080;
inline constexpr int White = 0xFFFFFF;
inline constexpr int SkyBlue = 0xF0CAA6;
inline constexpr int ScrollBar = int(0x80000000);
inline constexpr int Background = int(0x80000001);
inline constexpr int Window = int(0x80000005);
inline constexpr int WindowText = int(0x80000008);
inline constexpr int BtnFace = int(0x8000000F);
inline constexpr int BtnShadow = int(0x80000010);
inline constexpr int GrayText = int(0x80000011);
inline constexpr int BtnText = int(0x80000012);
inline constexpr int BtnHighlight = int(0x80000014);
inline constexpr int DkShadow3D = int(0x80000015);
inline constexpr int Light3D = int(0x80000016);
inline constexpr int InfoBk = int(0x80000018);
}  // namespace vclcolors
