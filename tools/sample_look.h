#pragma once

#include "art_kit.h"
#include "sample_album.h"

#include <QColor>

namespace SampleAlbum::Draw {

// The colours of one theme of the sample album. The strip behind the page buttons is one flat
// colour, which the page buttons' bitmaps take as their see-through colour.
struct Look {
    QColor headerTop;
    QColor headerBottom;
    QColor strip;
    QColor accent;
    QColor bodyTop;
    QColor bodyBottom;
    QColor panel;
    QColor edge;
    QColor matInside;
    QColor sideTop;
    QColor sideBottom;
    QColor light;  // a light tint of the accent, for glows and large symbols
};

inline Look lookOf(Theme theme)
{
    using namespace Art;
    if (theme == Theme::Sand) {
        return {
            QColor(0xb5, 0x54, 0x2c), QColor(0x8c, 0x3f, 0x22), QColor(0x5c, 0x2a, 0x17), Palette::sand,
            QColor(0xfa, 0xf3, 0xe3), QColor(0xf0, 0xe2, 0xc4), QColor(0xfb, 0xf7, 0xee), QColor(0x8c, 0x3f, 0x22, 110),
            QColor(0xe9, 0xdc, 0xc4), QColor(0x8c, 0x3f, 0x22), QColor(0x5c, 0x2a, 0x17), QColor(0xf6, 0xe7, 0xa8)};
    }
    return {Palette::faceTop,
            Palette::faceBottom,
            Palette::ink,
            Palette::teal,
            QColor(0xe9, 0xef, 0xf3),
            QColor(0xd3, 0xdf, 0xe8),
            QColor(0xf4, 0xf7, 0xf9),
            QColor(31, 43, 65, 90),
            QColor(0xd8, 0xe2, 0xea),
            Palette::faceBottom,
            Palette::ink,
            Palette::tealLight};
}

}  // namespace SampleAlbum::Draw
