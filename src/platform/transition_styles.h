#pragma once

// The transition effects of the picture-transition control, numbered 1 .. 150 as the control's
// Style property numbers them; 0 is the control's custom style, which changes the picture at
// once. Every effect is one family of a shared renderer with its parameters; the numbers run
// through the families in blocks:
//
//     1 -   8  wipe: the new picture is uncovered by an edge moving from the left, right, top,
//              bottom, top-left, top-right, bottom-left or bottom-right
//     9 -  12  split: from the middle outward and inward, across, then down
//    13 -  18  box out, box in, diamond out, diamond in, cross out, cross in
//    19 -  30  blinds of 6, 12 and 24 strips, each uncovering from the left, right, top, bottom
//    31 -  34  diagonal blinds of 8 and 16 strips, falling to the right and to the left
//    35 -  40  comb: 8, 16, 32 rows wiping alternately from both sides; then 8, 16, 32 columns
//    41 -  46  checkerboard of 32, 64, 128 pixel cells, wiping across and down
//    47 -  52  dissolve in blocks of 1, 2, 4, 8, 16, 32 pixels
//    53 -  56  random bars: rows of 1 and 8 pixels, columns of 1 and 8 pixels
//    57 -  66  circle: out from the middle, in to the middle, out from the four corners
//              (top-left, top-right, bottom-left, bottom-right) and the four edges (left, right,
//              top, bottom)
//    67 -  74  clock: clockwise from 12, 3, 6, 9 o'clock, then anticlockwise from the same
//    75 -  78  fan opening both ways from the top, right, bottom, left
//    79 -  80  two clock hands, clockwise and anticlockwise
//    81 -  84  spiral of blocks: inward in 32 and 64 pixel blocks, outward in 32 and 64
//    85 -  88  snake of blocks: along rows in 32 and 64 pixel blocks, along columns in 32 and 64
//    89 -  92  wave: a wavy edge from the left, right, top, bottom
//    93 -  94  rings growing outward, rings closing inward
//    95 - 102  slide in: the new picture slides over the old from the eight directions of 1 - 8
//   103 - 110  slide out: the old picture slides away towards the eight directions
//   111 - 118  push: the new picture comes from the eight directions, pushing the old one out
//   119 - 127  zoom in: the new picture grows from the middle, the four corners, the four edges
//   128 - 136  zoom out: the old picture shrinks into the same nine points
//   137 - 140  stretch: the new picture unrolls from the left, right, top, bottom edge
//   141 - 144  squeeze: the new picture grows from an edge while the old one is squeezed away
//   145 - 147  fade: cross-fade, through black, through white
//   148        pixelate: the old picture coarsens into blocks, the new one sharpens out of them
//   149 - 150  flip: the old picture folds to the middle line and the new one unfolds,
//              about the vertical and the horizontal axis
enum class TransitionFamily {
    Immediate,
    Wipe,
    Split,
    Box,
    Diamond,
    Cross,
    Blinds,
    DiagonalBlinds,
    Comb,
    Checker,
    Dissolve,
    RandomBars,
    Circle,
    Clock,
    Fan,
    DoubleClock,
    Spiral,
    Snake,
    Wave,
    Rings,
    SlideIn,
    SlideOut,
    Push,
    ZoomIn,
    ZoomOut,
    Stretch,
    Squeeze,
    Fade,
    FadeThroughBlack,
    FadeThroughWhite,
    Pixelate,
    Flip,
};

// A side, a corner or the middle of the picture.
enum class TransitionPlace { Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

struct TransitionStyle {
    TransitionFamily family = TransitionFamily::Immediate;
    // Where the effect starts (or, for slide out and zoom out, where the old picture goes).
    TransitionPlace place = TransitionPlace::Left;
    // Strips, rows or columns for blinds and combs; cells and blocks in pixels for checkerboards,
    // dissolves, bars, spirals and snakes.
    int size = 0;
    // Inward rather than outward (split, box, diamond, cross, circle, spiral, rings); the other
    // way round (clocks: anticlockwise); columns rather than rows (comb, bars, snake, flip);
    // down rather than across (checkerboard); falling to the left (diagonal blinds).
    bool reverse = false;
};

inline constexpr int transitionStyleCount = 150;

// The effect of a style number; numbers outside 0 .. 150 change the picture at once, as 0 does.
const TransitionStyle& transitionStyle(int number);
