// The stand-in for BLVZoneReader64.dll. It reads no file and accepts any text.

#include <limits>

#include "standins/exports.h"
#include "standins/reader.h"

namespace standins {
namespace {

/// Notes the call, and gives the Reader of the program that we are loaded into.
template <typename... Arguments>
Reader& enter(const char* name, Arguments... arguments) {
    // Looked up on the first call and kept for later ones. A null module name stands for the
    // running program, so the search is in its exports and not in this library's.
    static Reader* (*programsReader)() = nullptr;
    if (programsReader == nullptr) {
        findExport(GetModuleHandleA(nullptr), programsReader, "standInReader");
    }
    Reader& state = *programsReader();
    state.journal->note(name, arguments...);
    return state;
}

template <typename... Indexes>
const Reader& enterWithHandle(const char* name, std::int32_t handle, Indexes... indexes) {
    const Reader& state = enter(name, handle, indexes...);
    // Checked after the note, so a handle that the journal's hook has just removed already counts
    // as dead.
    require(state.liveHandles.contains(handle), "only a live handle is read from");
    return state;
}

template <typename Element>
const Element& at(const std::vector<Element>& elements, std::int32_t index) {
    // The check comes before the cast, which would turn -1 into a huge index.
    require(index >= 0 && index < std::ssize(elements), "an index stays below its count");
    return elements[static_cast<std::size_t>(index)];
}

}  // namespace

STANDIN_EXPORT std::int32_t QMRNewSlash(const char* text) {
    Reader& state = enter("QMRNewSlash", text);
    const std::int32_t handle = state.nextHandle;
    if (handle > 0) {
        require(state.liveHandles.insert(handle).second, "a new handle is not in use");
        // The remainder keeps the counter positive without overflow: after 2147483647 it is 0 + 1,
        // so handles start again at 1.
        state.nextHandle = handle % std::numeric_limits<std::int32_t>::max() + 1;
    }
    return handle;
}

STANDIN_EXPORT void QMRDel(std::int32_t handle) {
    // erase gives the number of handles removed, so deleting the same positive handle twice breaks
    // the contract.
    const bool wasLive = enter("QMRDel", handle).liveHandles.erase(handle) == 1;
    require(wasLive || handle == 0, "only a live handle, or 0, is deleted");
}

STANDIN_EXPORT std::int32_t QMRDateCount(std::int32_t handle) {
    return enterWithHandle("QMRDateCount", handle).dateCount;
}

STANDIN_EXPORT std::int32_t QMRZoneCount(std::int32_t handle) {
    return enterWithHandle("QMRZoneCount", handle).zoneCount;
}

// The index is held against the dates themselves and not against dateCount, so the two may be set
// to disagree.
STANDIN_EXPORT double QMRDate(std::int32_t handle, std::int32_t date) {
    return at(enterWithHandle("QMRDate", handle, date).dates, date).dayNumber;
}

STANDIN_EXPORT double QMRZoneTop(std::int32_t handle, std::int32_t date, std::int32_t zone) {
    // date is checked first, then zone against that date's own list.
    return at(at(enterWithHandle("QMRZoneTop", handle, date, zone).dates, date).zones, zone).top;
}

STANDIN_EXPORT double QMRZoneBot(std::int32_t handle, std::int32_t date, std::int32_t zone) {
    return at(at(enterWithHandle("QMRZoneBot", handle, date, zone).dates, date).zones, zone).bottom;
}

}  // namespace standins
