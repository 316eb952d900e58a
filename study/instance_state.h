#pragma once

#include <cstdint>

#include "host/study_record.h"

namespace study {

/// The keys of the persistent integers that the host keeps for each instance.
enum Key : std::int32_t {
    openedKey = 1,
    openFailedKey = 2,
    handleKey = 3,
    dateCountKey = 4,
    zoneCountKey = 5,
    dateMatchedKey = 6,  // whether the last drawing pass found the bar's day; never read back
};

/// What an instance remembers from call to call.
struct InstanceState {
    bool opened = false;  // an open has been tried, whatever came of it
    bool openFailed = false;
    std::int32_t handle = 0;
    std::int32_t dateCount = 0;
    std::int32_t zoneCount = 0;
};

inline InstanceState fetchState(host::StudyRecord& record) {
    InstanceState state;
    state.opened = *record.getPersistent(openedKey) != 0;
    state.openFailed = *record.getPersistent(openFailedKey) != 0;
    state.handle = *record.getPersistent(handleKey);
    state.dateCount = *record.getPersistent(dateCountKey);
    state.zoneCount = *record.getPersistent(zoneCountKey);
    record.getPersistent(dateMatchedKey);  // the host sees all six asked for, used or not
    return state;
}

/// Stores a new state, in which no date has matched yet.
inline void storeState(host::StudyRecord& record, const InstanceState& state) {
    record.setPersistent(openedKey, state.opened ? 1 : 0);
    record.setPersistent(openFailedKey, state.openFailed ? 1 : 0);
    record.setPersistent(handleKey, state.handle);
    record.setPersistent(dateCountKey, state.dateCount);
    record.setPersistent(zoneCountKey, state.zoneCount);
    record.setPersistent(dateMatchedKey, 0);
}

}  // namespace study
