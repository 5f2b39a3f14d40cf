/*
 * Builds one table on first use, whose index is the style number, and answers lookups from it;
 * numbers outside the table get entry 0, the change at once. Each add appends, so the order of the
 * loops below fixes every number and must follow the header's list.
 */
#include "platform/transition_styles.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace {

using F = TransitionFamily;
using P = TransitionPlace;

const std::initializer_list<P> eightWays = {P::Left,    P::Right,    P::Top,        P::Bottom,
                                            P::TopLeft, P::TopRight, P::BottomLeft, P::BottomRight};
const std::initializer_list<P> fourSides = {P::Left, P::Right, P::Top, P::Bottom};
const std::initializer_list<P> nineSpots = {P::Centre, P::TopLeft, P::TopRight, P::BottomLeft, P::BottomRight,
                                            P::Left,   P::Right,   P::Top,      P::Bottom};

// The table in the order of the numbers documented in the header; index 0 is the custom style.
std::vector<TransitionStyle> buildTable()
{
    std::vector<TransitionStyle> t;
    // Entry 0 is Immediate with the struct's defaults.
    t.push_back({F::Immediate});
    auto add = [&t](F family, P place = P::Centre, int size = 0, bool reverse = false) {
        t.push_back({family, place, size, reverse});
    };

    for (P place : eightWays)
        add(F::Wipe, place);
    // Across (Left), then down (Top), each outward, then inward: 9 .. 12.
    for (P place : {P::Left, P::Top}) {
        add(F::Split, place, 0, false);
        add(F::Split, place, 0, true);
    }
    for (F family : {F::Box, F::Diamond, F::Cross}) {
        add(family, P::Centre, 0, false);
        add(family, P::Centre, 0, true);
    }
    // The strip count is the outer loop, so 19 .. 22 are 6 strips from the four sides.
    for (int strips : {6, 12, 24}) {
        for (P place : fourSides)
            add(F::Blinds, place, strips);
    }
    for (int strips : {8, 16}) {
        add(F::DiagonalBlinds, P::TopLeft, strips, false);
        add(F::DiagonalBlinds, P::TopLeft, strips, true);
    }
    // The flag passed as reverse picks columns, so rows of 8, 16 and 32 come first.
    for (bool columns : {false, true}) {
        for (int strips : {8, 16, 32})
            add(F::Comb, P::Centre, strips, columns);
    }
    // For each cell size, across with Left comes first, then down with reverse set.
    for (int cell : {32, 64, 128}) {
        add(F::Checker, P::Left, cell, false);
        add(F::Checker, P::Top, cell, true);
    }
    for (int block : {1, 2, 4, 8, 16, 32})
        add(F::Dissolve, P::Centre, block);
    for (bool columns : {false, true}) {
        for (int thickness : {1, 8})
            add(F::RandomBars, P::Centre, thickness, columns);
    }
    // Out from the middle, then in to it, then the four corners and the four edges: 57 .. 66.
    add(F::Circle, P::Centre, 0, false);
    add(F::Circle, P::Centre, 0, true);
    for (P place : {P::TopLeft, P::TopRight, P::BottomLeft, P::BottomRight, P::Left, P::Right, P::Top, P::Bottom})
        add(F::Circle, place);
    for (bool anticlockwise : {false, true}) {
        for (P place : {P::Top, P::Right, P::Bottom, P::Left})
            add(F::Clock, place, 0, anticlockwise);
    }
    for (P place : {P::Top, P::Right, P::Bottom, P::Left})
        add(F::Fan, place);
    add(F::DoubleClock, P::Top, 0, false);
    add(F::DoubleClock, P::Top, 0, true);
    // Inward blocks carry reverse, which the renderer walks from the top-left corner inward: 81 ..
    // 82.
    for (bool outward : {false, true}) {
        for (int block : {32, 64})
            add(F::Spiral, P::Centre, block, !outward);
    }
    for (bool columns : {false, true}) {
        for (int block : {32, 64})
            add(F::Snake, P::TopLeft, block, columns);
    }
    for (P place : fourSides)
        add(F::Wave, place);
    add(F::Rings, P::Centre, 8, false);
    add(F::Rings, P::Centre, 8, true);
    // Each motion family takes the eight directions in the wipe order: 95 .. 118.
    for (F family : {F::SlideIn, F::SlideOut, F::Push}) {
        for (P place : eightWays)
            add(family, place);
    }
    for (F family : {F::ZoomIn, F::ZoomOut}) {
        for (P place : nineSpots)
            add(family, place);
    }
    for (F family : {F::Stretch, F::Squeeze}) {
        for (P place : fourSides)
            add(family, place);
    }
    add(F::Fade);
    add(F::FadeThroughBlack);
    add(F::FadeThroughWhite);
    add(F::Pixelate);
    add(F::Flip, P::Centre, 0, false);
    add(F::Flip, P::Centre, 0, true);
    // 151 entries, numbers 0 .. 150.
    return t;
}

const std::vector<TransitionStyle>& table()
{
    // A function-local static is built once, on the first call, and C++ runs that initialisation
    // only once even when threads call at the same time.
    static const std::vector<TransitionStyle> styles = buildTable();
    return styles;
}

}  // namespace

const TransitionStyle& transitionStyle(int number)
{
    const std::vector<TransitionStyle>& styles = table();
    // Negative or too large numbers fall back to entry 0.
    if (number < 0 || number >= int(styles.size()))
        return styles.front();
    return styles[std::size_t(number)];
}
