#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "standins/host.h"

namespace demo {

struct Bar {
    double dayNumber;  // when the bar opens
    double open;
    double high;
    double low;
    double close;
};

inline constexpr int barsPerDay = 24;

/// The date of a day number, as 2026-03-02. The stand-in host counts its days from 1970.
std::string dateOf(double dayNumber);

/// A colour as #rrggbb. The stand-in host takes the low byte for red, then green, then blue.
std::string colourOf(std::int32_t colour);

/// Draws whole days of bars, and the drawings just as they were asked for, as an SVG picture.
void writeChart(std::ostream& svg, const std::vector<Bar>& bars,
                const std::vector<standins::Drawing>& drawings);

}  // namespace demo
