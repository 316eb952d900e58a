// The library's three exports, and the steps of the study function.

#include <array>
#include <cstdint>
#include <cstring>

#include "host/study_record.h"
#include "study/days.h"
#include "study/drawing_pass.h"
#include "study/instance_state.h"
#include "study/zone_reader.h"

#ifdef _WIN32
#define STUDY_EXPORT extern "C" __declspec(dllexport)
#else
#define STUDY_EXPORT extern "C"
#endif

namespace study {
namespace {

constexpr const char* studyName = "BralmovenZones";
constexpr std::int32_t defaultColour = 255;
constexpr std::size_t longestReaderText = 255;
constexpr std::int32_t deletedHandle = -1;

void declareDefaults(host::StudyRecord& record, host::InputSlot& colourInput,
                     host::InputSlot& adjustmentInput) {
    host::assignText(record.firstStudyName, studyName);
    host::assignText(record.secondStudyName, studyName);
    record.setting14 = 0;
    record.setting464 = 1;
    record.setting04 = 0;
    record.setting10 = 0;
    host::assignText(record.textInputName, "User/Password/ZoneFile");
    host::assignText(record.textInputValue, "username/password/sandp500");
    host::declareColourInput(colourInput, "ZoneColor", defaultColour);
    host::declareFloatInput(adjustmentInput, "ZoneAdjustment", 0.0F);
    storeState(record, InstanceState{});
}

/// Opens the zone file that the text input names, and stores the outcome.
InstanceState openReader(host::StudyRecord& record, const ZoneReader& reader, InstanceState old) {
    // Every recalculation comes through here, and would otherwise leak a handle.
    if (old.opened && old.handle > 0) {
        reader.QMRDel(old.handle);
    }

    std::array<char, longestReaderText + 1> text{};  // the last byte stays NUL
    std::strncpy(text.data(), host::readText(record.textInputValue), longestReaderText);

    InstanceState state;
    state.opened = true;
    state.handle = reader.QMRNewSlash(text.data());
    state.openFailed = state.handle <= 0;
    if (!state.openFailed) {
        state.dateCount = reader.QMRDateCount(state.handle);
        state.zoneCount = reader.QMRZoneCount(state.handle);
    }
    storeState(record, state);
    return state;
}

void closeReader(host::StudyRecord& record, const ZoneReader& reader, std::int32_t handle) {
    // Handle 0 goes back too, although it stands for a failed open: the reader may count on it.
    if (handle >= 0) {
        reader.QMRDel(handle);
        handle = deletedHandle;
    }
    record.setPersistent(openedKey, 0);
    record.setPersistent(handleKey, handle);
}

}  // namespace

/// The library's display name, valid while the library is loaded. May be called at any time.
STUDY_EXPORT const char* scdll_DLLName() noexcept {
    return "Bralmoven";
}

/// The version of the host's interface that the library is built for. May be called at any time.
STUDY_EXPORT std::int32_t scdll_DLLVersion() noexcept {
    return host::interfaceVersion;
}

/// The study function. The host calls it, from one thread at a time, for an instance's defaults,
/// for each bar, and a last time when it is done with the instance. The record is the host's and
/// is never null. Every failure is silent.
STUDY_EXPORT void scsf_BralmovenZones(host::StudyRecord* hostRecord) noexcept {
    host::StudyRecord& record = *hostRecord;
    host::InputSlot& colourInput = host::elementAt(record.inputs, 0);
    host::InputSlot& adjustmentInput = host::elementAt(record.inputs, 1);
    if (record.defaultsPass != 0) {
        declareDefaults(record, colourInput, adjustmentInput);
        return;
    }

    InstanceState state = fetchState(record);
    record.setting08 = 0;
    const ZoneStyle style{host::readInteger(colourInput), host::readFloat(adjustmentInput)};

    const ZoneReader* reader = bindZoneReader();
    if (reader == nullptr) {
        return;
    }
    if (!state.opened || record.barIndex <= 0) {
        state = openReader(record, *reader, state);
    }
    if (record.lastCall != 0) {
        closeReader(record, *reader, state.handle);
        return;
    }
    if (!state.openFailed && startsNewDate(record)) {
        drawZones(record, *reader, state, style);
    }
}

}  // namespace study
