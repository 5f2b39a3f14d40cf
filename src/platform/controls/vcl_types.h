#pragma once

// Small types shared by the controls, with the meanings the system's handlers expect.

enum class MouseButton { Left, Right, Middle };

// Shift state of a mouse or key event, as a set of flags.
using ShiftState = int;
namespace shift {
inline constexpr ShiftState Shift = 0x01;
inline constexpr ShiftState Alt = 0x02;
inline constexpr ShiftState Ctrl = 0x04;
inline constexpr ShiftState Left = 0x08;
inline constexpr ShiftState Right = 0x10;
inline constexpr ShiftState Middle = 0x20;
inline constexpr ShiftState Double = 0x40;
}  // namespace shift

// Cursor numbers as the system stores them ("cursor" keys): 0 the normal arrow, -21 the hand,
// -22 the four-way move cursor, and the other stock cursors.
namespace cursors {
inline constexpr int Default = 0;
inline constexpr int None = -1;
inline constexpr int Arrow = -2;
inline constexpr int Cross = -3;
inline constexpr int IBeam = -4;
inline constexpr int SizeNESW = -6;
inline constexpr int SizeNS = -7;
inline constexpr int SizeNWSE = -8;
inline constexpr int SizeWE = -9;
inline constexpr int UpArrow = -10;
inline constexpr int HourGlass = -11;
inline constexpr int Drag = -12;
inline constexpr int No = -18;
inline constexpr int HSplit = -14;
inline constexpr int VSplit = -15;
inline constexpr int AppStart = -19;
inline constexpr int Help = -20;
inline constexpr int HandPoint = -21;
inline constexpr int SizeAll = -22;
}  // namespace cursors

// Text alignment of labels, memos and buttons.
enum class Alignment { Left, Right, Center };

// How a control aligns itself inside its parent.
enum class Align { None, Top, Bottom, Left, Right, Client };

// The dynamic property in which a control keeps its Align, so that its parent can lay out every
// aligned child when it is resized.
inline constexpr const char* kAlignProperty = "vclAlign";
