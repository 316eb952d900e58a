#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "standins/journal.h"

namespace standins {

struct Zone {
    double bottom;
    double top;
};

struct ZoneDate {
    double dayNumber;
    std::vector<Zone> zones;
};

/// What the stand-in reader library serves. It lives in the program and not in that library, so
/// that nobody but the study ever has to load the library.
struct Reader {
    /// Takes dates that all have the same number of zones.
    void hold(std::vector<ZoneDate> newDates) {
        dates = std::move(newDates);
        dateCount = static_cast<std::int32_t>(dates.size());
        zoneCount = dates.empty() ? 0 : static_cast<std::int32_t>(dates[0].zones.size());
    }

    std::vector<ZoneDate> dates;
    std::int32_t dateCount = 0;
    std::int32_t zoneCount = 0;
    std::int32_t nextHandle = 1;  // while it is 0 or less, every open fails with it
    std::set<std::int32_t> liveHandles;
    Journal* journal = &standins::journal;
};

extern Reader reader;

}  // namespace standins
