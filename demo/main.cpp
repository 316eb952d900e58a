// Plays a made-up week through the DLL, lists what it asks for, and draws the chart.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "demo/chart.h"
#include "standins/host.h"
#include "standins/reader.h"

namespace {

constexpr double monday = 20514;  // 2026-03-02

/// Three zones a date. The first and the last date are not on the chart, and must not be drawn.
std::vector<standins::ZoneDate> zoneDates() {
    // In each pair the lower price comes first. The offsets are in days, so the outer dates are
    // the Friday before and the Monday after.
    return {
        {monday - 3, {{4950, 4954}, {4975, 4980}, {5001, 5004}}},
        {monday + 0, {{4972, 4977}, {4996, 4999}, {5020, 5026}}},
        {monday + 1, {{4984, 4990}, {5009, 5013}, {5037, 5041}}},
        {monday + 2, {{5002, 5006}, {5026, 5032}, {5055, 5059}}},
        {monday + 3, {{4990, 4995}, {5015, 5018}, {5044, 5050}}},
        {monday + 4, {{5006, 5012}, {5033, 5037}, {5062, 5067}}},
        {monday + 7, {{5030, 5034}, {5052, 5058}, {5080, 5085}}},
    };
}

/// Five days of bars that wander around each day's middle zone, the same on every run.
std::vector<demo::Bar> weekOfBars() {
    // The standard fixes this engine's output for a given seed, but not that of its distributions,
    // so upTo takes a remainder instead.
    std::minstd_rand random(7);
    // Gives 0 to most in quarter steps: upTo(18) takes a remainder by 73, and 72 / 4 is 18.
    const auto upTo = [&](unsigned most) {
        return static_cast<double>(random() % (most * 4 + 1)) / 4;
    };

    std::vector<demo::Bar> bars;
    double day = monday;
    double close = 4990;
    for (const double level : {4998, 5016, 5034, 5012, 5044}) {
        for (int hour = 0; hour < demo::barsPerDay; ++hour) {
            const double open = close;
            // Moves an eighth of the way to the level, then up to 9 either way. The first bar
            // opens at 4990 with level 4998, so it closes between 4982 and 5000.
            close = open + (level - open) / 8 + upTo(18) - 9;
            const double high = std::max(open, close) + upTo(4);
            const double low = std::min(open, close) - upTo(4);
            bars.push_back({day + double(hour) / demo::barsPerDay, open, high, low, close});
        }
        ++day;
    }
    return bars;
}

// Takes one study instance through its whole life, in the order that a host would: defaults, each
// bar from the first, then the last call. The drawings are returned by value, as the host ends
// with this function.
std::vector<standins::Drawing> play(const std::vector<demo::Bar>& bars) {
    // Sized in advance, because transform writes through the iterator and cannot make the vector
    // grow.
    std::vector<double> dayNumbers(bars.size());
    std::ranges::transform(bars, dayNumbers.begin(), &demo::Bar::dayNumber);
    const auto barCount = static_cast<std::int32_t>(bars.size());

    standins::Host host;
    standins::Instance instance(host);
    instance.setBars(dayNumbers);
    instance.defaultsPass();
    for (std::int32_t index = 0; index < barCount; ++index) {
        instance.bar(index);
    }
    instance.lastCall(barCount - 1);
    return host.drawings;
}

}  // namespace

int main() {
    // The reader has to hold the zones before play runs the study that asks for them.
    standins::reader.hold(zoneDates());
    const std::vector<demo::Bar> bars = weekOfBars();
    const std::vector<standins::Drawing> drawings = play(bars);
    if (drawings.empty()) {
        std::fputs("error: the study drew nothing\n", stderr);
        return 1;
    }

    std::puts("date        line   bottom      top  colour");
    for (const standins::Drawing& drawing : drawings) {
        std::printf("%s  %4d  %7.2f  %7.2f  %s\n", demo::dateOf(drawing.start).c_str(),
                    drawing.lineNumber, drawing.bottom, drawing.top,
                    demo::colourOf(drawing.colour).c_str());
    }

    // Binary mode keeps each newline as one byte on Windows.
    std::ofstream svg(R"(P:\build\zones.svg)", std::ios::binary);
    demo::writeChart(svg, bars, drawings);
    // Flushing first brings out errors in data still buffered; a file that never opened fails here
    // too.
    if (!svg.flush()) {
        std::fputs("error: could not write build/zones.svg\n", stderr);
        return 1;
    }
    return 0;
}
