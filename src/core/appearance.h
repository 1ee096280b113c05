#pragma once

// Appearance lists the windows draw beyond their entries.

#include <span>

namespace vr {

// Quake's shirt and pants colours: each list entry with the colour its swatch shows.
struct QuakeColour {
    const char* entry;
    int red, green, blue;
};
std::span<const QuakeColour> QuakeColourTable();

} // namespace vr
