#pragma once

#include "platform/transition_styles.h"

#include <QImage>
#include <QSize>

#include <vector>

// Composes the frames of one picture transition: from the old picture, as the surface showed
// it, to the new one, both already laid out on a picture of the surface's size.
//
// Most effects are masks: each pixel gets, once per transition, the moment (0 .. 1) at which it
// turns from the old picture to the new one, and a frame copies every pixel from one of the two
// pictures. The others (slides, pushes, zooms, stretches, fades, pixelation, flips) paint the
// two pictures moved, scaled or blended. Either way the frame at 0 is the old picture and the
// frame at 1 the new one, pixel for pixel.
class TransitionRenderer {
public:
    // The pictures are taken in the surface's size (the new picture's size wins); seed drives
    // the random dissolves and bars.
    TransitionRenderer(const TransitionStyle& style, const QImage& from, const QImage& to, quint32 seed = 0);

    QSize size() const { return to_.size(); }

    // The frame at a progress from 0 (the old picture) to 1 (the new one).
    const QImage& frame(double progress);

private:
    void buildMask();
    void composeMask(double progress);
    void composeMotion(double progress);

    TransitionStyle style_;
    quint32 seed_;
    QImage from_;
    QImage to_;
    QImage frame_;
    // Per pixel, the moment it turns, scaled to 0 .. 65535; empty for the painted effects.
    std::vector<quint16> mask_;
};

// True for the effects that are masks.
bool isMaskTransition(TransitionFamily family);
