/*
 * Turns bars and drawings into an SVG picture of a price chart. writeChart first derives a Scale
 * from the data, and the grid, zones and candles are placed through it, from days and prices to
 * pixels. They are written in that order, and as SVG paints later elements over earlier ones, the
 * candles end up on top. The date and colour texts are also open to callers outside, so a printed
 * list can match the picture.
 */
#include "demo/chart.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iomanip>

namespace demo {
namespace {

// The edges of the plot within the picture, in pixels.
constexpr double left = 70;
constexpr double right = 940;
constexpr double top = 44;
constexpr double bottom = 410;

constexpr double gridStep = 20;  // in price
constexpr const char* ink = "#24292f";
constexpr const char* gridInk = "#d8dee4";

template <typename... Values>
std::string formatted(const char* format, Values... values) {
    // Holds 31 characters and the closing zero; snprintf cuts off anything longer. The values must
    // match the format in type.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), format, values...);
    return text.data();
}

/// The days and prices that the plot spans.
struct Scale {
    double firstDay;
    double endDay;
    double lowest;
    double highest;

    double x(double day) const {
        return std::lerp(left, right, (day - firstDay) / (endDay - firstDay));
    }
    // SVG counts y downwards, so the lowest price maps to the bottom edge, 410, and the highest to
    // the top edge, 44.
    double y(double price) const {
        return std::lerp(bottom, top, (price - lowest) / (highest - lowest));
    }
};

// Takes in the drawings' prices too, so a zone beyond the bars still fits. Prices are widened to
// whole grid steps: 4972 to 5067 becomes 4960 to 5080. The bars must be in time order and not
// empty, since the first and last give the days.
Scale scaleFor(const std::vector<Bar>& bars, const std::vector<standins::Drawing>& drawings) {
    std::vector<double> prices;
    for (const Bar& bar : bars) {
        prices.insert(prices.end(), {bar.low, bar.high});
    }
    for (const standins::Drawing& drawing : drawings) {
        prices.insert(prices.end(), {drawing.bottom, drawing.top});
    }
    const auto [lowest, highest] = std::ranges::minmax(prices);
    return {std::floor(bars.front().dayNumber), std::floor(bars.back().dayNumber) + 1,
            std::floor(lowest / gridStep) * gridStep, std::ceil(highest / gridStep) * gridStep};
}

void line(std::ostream& svg, double x1, double y1, double x2, double y2, const char* stroke) {
    svg << "<path d='M" << x1 << ' ' << y1 << 'L' << x2 << ' ' << y2 << "' stroke='" << stroke
        << "'/>\n";
}

// The corners may come in either vertical order, which lets a candle pass its open and close
// without sorting them.
void box(std::ostream& svg, double x1, double y1, double x2, double y2, const std::string& paint) {
    svg << "<path d='M" << x1 << ' ' << y1 << 'H' << x2 << 'V' << y2 << 'H' << x1 << "Z' " << paint
        << "/>\n";
}

void label(std::ostream& svg, double x, double y, const char* anchor, const std::string& text) {
    svg << "<text x='" << x << "' y='" << y << "' text-anchor='" << anchor << "'>" << text
        << "</text>\n";
}

void writeAxes(std::ostream& svg, const Scale& scale) {
    // Both ends are multiples of gridStep, so the last line falls on the highest price: 4960 to
    // 5080 gives seven lines.
    for (int step = 0; scale.lowest + step * gridStep <= scale.highest; ++step) {
        const double price = scale.lowest + step * gridStep;
        line(svg, left, scale.y(price), right, scale.y(price), gridInk);
        label(svg, left - 8, scale.y(price) + 4, "end", formatted("%.0f", price));
    }
    // Stops short of endDay, which has no bars to label; the line at the right edge is drawn
    // separately below.
    for (int step = 0; scale.firstDay + step < scale.endDay; ++step) {
        const double day = scale.firstDay + step;
        line(svg, scale.x(day), top, scale.x(day), bottom, gridInk);
        label(svg, scale.x(day + 0.5), bottom + 20, "middle", dateOf(day));
    }
    line(svg, right, top, right, bottom, gridInk);
    label(svg, left - 8, top - 18, "end", "Price");
    label(svg, (left + right) / 2, bottom + 44, "middle", "Date (one bar an hour)");
}

}  // namespace

std::string dateOf(double dayNumber) {
    // Rounding down before the cast matters below zero: -0.5 becomes -1, or 1969-12-31, where the
    // cast alone would give 1970-01-01.
    const std::chrono::days days(static_cast<int>(std::floor(dayNumber)));
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    return formatted("%d-%02u-%02u", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()));
}

std::string colourOf(std::int32_t colour) {
    // The masks keep one byte each, whatever the sign of the number. 0x123456 gives #563412.
    return formatted("#%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

void writeChart(std::ostream& svg, const std::vector<Bar>& bars,
                const std::vector<standins::Drawing>& drawings) {
    const Scale scale = scaleFor(bars, drawings);
    // One decimal is plenty for pixels. The setting stays on the caller's stream afterwards.
    svg << std::fixed << std::setprecision(1)
        << "<svg xmlns='http://www.w3.org/2000/svg' width='960' height='470' viewBox='0 0 960 470'"
        << " font-family='sans-serif' font-size='13' fill='" << ink << "'>\n"
        << "<rect width='100%' height='100%' fill='white'/>\n";
    label(svg, (left + right) / 2, top - 18, "middle",
          "Bralmoven Zones: made-up data in the stand-in host");
    writeAxes(svg, scale);

    for (const standins::Drawing& zone : drawings) {
        box(svg, scale.x(zone.start), scale.y(zone.top), scale.x(zone.end), scale.y(zone.bottom),
            "fill-opacity='0.3' fill='" + colourOf(zone.colour) + "'");
    }
    for (const Bar& bar : bars) {
        // Half a bar is added to centre the candle in its hour. Over five days a bar is 870 / 120
        // = 7.25 pixels wide, so a body of 4 leaves a gap.
        const double x = scale.x(bar.dayNumber + 0.5 / barsPerDay);
        // A bar that closes where it opened counts as not rising, and is filled dark.
        const std::string fill = bar.close > bar.open ? "white" : ink;
        line(svg, x, scale.y(bar.high), x, scale.y(bar.low), ink);
        // Drawn after the high-low line, so that the body covers the part of it that runs inside.
        box(svg, x - 2, scale.y(bar.open), x + 2, scale.y(bar.close),
            "fill='" + fill + "' stroke='" + ink + "'");
    }
    svg << "</svg>\n";
}

}  // namespace demo
