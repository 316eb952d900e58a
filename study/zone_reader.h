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

struct ZoneReaderBinding {
    ZoneReader reader;
    bool attempted;
    bool loaded;  // the library is there, with all seven entry points
};

/// Shared by all instances, and not locked: the host calls the study from one thread at a time.
inline constinit ZoneReaderBinding binding{};

/// Fills in the binding. The library is never unloaded, so its module handle is not kept.
void LoadZoneReader();

/// The reader, loaded by the first call. Null if the library did not load or lacks an entry
/// point; there is no second attempt. Inline, because every bar comes through here.
inline const ZoneReader* bindZoneReader() {
    if (!binding.attempted) {
        LoadZoneReader();
    }
    return binding.loaded ? &binding.reader : nullptr;
}

}  // namespace study
