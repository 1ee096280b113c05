#pragma once

#include "pageschema.h"

#include <QRect>

namespace vr {

inline constexpr int kTwipsPerPixel = 15;

// Twips to device-independent pixels, to the nearest pixel.
inline constexpr int Px(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// The one conversion of a place in twips to widget geometry.
inline QRect TwipsRect(const Place& place) {
    return QRect(Px(place.left), Px(place.top), Px(place.width), Px(place.height));
}

} // namespace vr
