#pragma once

#include <cstdint>

namespace study {

/// The entry points of the zone reader library. Call them only from within the study function.
/// Indexes count from 0 and must stay below the handle's counts.
struct ZoneReader {
    /// Opens "user/password/zone file"; the text need not outlive the call. A handle above 0 is
    /// the caller's until it goes to QMRDel. Any other result means that the open failed.
    std::int32_t (*QMRNewSlash)(const char* text);

    /// Ends a handle.
    void (*QMRDel)(std::int32_t handle);

    /// How many zones every date has. 0 or less means none.
    std::int32_t (*QMRZoneCount)(std::int32_t handle);

    /// How many dates there are. 0 or less means none.
    std::int32_t (*QMRDateCount)(std::int32_t handle);

    /// A date as a day number. The dates need not be sorted or distinct.
    double (*QMRDate)(std::int32_t handle, std::int32_t dateIndex);

    /// The two edges of a zone, on the chart's value scale.
    double (*QMRZoneBot)(std::int32_t handle, std::int32_t dateIndex, std::int32_t zoneIndex);
    double (*QMRZoneTop)(std::int32_t handle, std::int32_t dateIndex, std::int32_t zoneIndex);
};

/// The reader that all instances share, loaded by the first call and never unloaded. Null if the
/// library did not load or lacks an entry point; there is no second attempt.
const ZoneReader* bindZoneReader();

}  // namespace study
