#pragma once

#include <cstddef>
#include <cstdint>

#include "host/array.h"
#include "host/input_slot.h"
#include "host/text.h"
#include "host/unknown.h"

namespace host {

/// The version of the host's interface that these records belong to.
inline constexpr std::int32_t interfaceVersion = 2114;

struct DrawingRequest;

// The host always sets these four callbacks. They may be called only from within the study
// function, and on its thread.

/// Points to the integer that the host keeps for this instance under key. Read it at once; never
/// keep the pointer or write through it.
using GetPersistentCallback = const std::int32_t* (*)(std::int32_t key);

/// Stores an integer for this instance, to be had again on later calls.
using SetPersistentCallback = void (*)(std::int32_t key, std::int32_t value);

/// Nonzero while the chart has a drawing with this line number, whoever made it.
using DrawingExistsCallback = std::int32_t (*)(std::int32_t chartNumber, std::int32_t lineNumber);

/// Asks for one drawing. The host keeps no pointer to the request, but may leave heap texts in
/// it, which the caller then frees.
using SubmitDrawingCallback = void (*)(DrawingRequest* request);

/// The start of the host's record for one study instance; the real one may be longer.
///
/// The host owns it and may change it inside any callback. Read a field where it is needed,
/// carry no copy across a callback, and keep no pointer into it between calls.
struct StudyRecord {
    Unknown<0x00, 0x04> unknown00;
    std::int32_t setting04;
    std::int32_t setting08;
    Unknown<0x0c, 0x10> unknown0c;
    std::int32_t setting10;
    std::int32_t setting14;
    Unknown<0x18, 0x24> unknown18;
    std::int32_t chartNumber;
    Unknown<0x28, 0x50> unknown28;
    DrawingExistsCallback drawingExists;
    Unknown<0x58, 0x7c> unknown58;
    std::int32_t lastCall;  // nonzero: the host is done with this instance
    Unknown<0x80, 0xc4> unknown80;
    std::int32_t defaultsPass;  // nonzero: the host asks for names and default values
    Unknown<0xc8, 0x108> unknownC8;
    SubmitDrawingCallback submitDrawing;
    Unknown<0x110, 0x138> unknown110;
    Text firstStudyName;
    Text textInputValue;
    Text textInputName;
    Array<double> dateTimes;  // one day number a bar: whole days, and the time as the fraction
    Unknown<0x1d8, 0x2d0> unknown1d8;
    Array<InputSlot> inputs;
    Unknown<0x3b8, 0x420> unknown3b8;
    Text secondStudyName;
    Unknown<0x438, 0x464> unknown438;
    std::int32_t setting464;
    Unknown<0x468, 0x46c> unknown468;
    std::int32_t barIndex;
    Unknown<0x470, 0x1640> unknown470;
    GetPersistentCallback getPersistent;
    SetPersistentCallback setPersistent;
};
static_assert(offsetof(StudyRecord, setting04) == 0x04);
static_assert(offsetof(StudyRecord, setting08) == 0x08);
static_assert(offsetof(StudyRecord, setting10) == 0x10);
static_assert(offsetof(StudyRecord, setting14) == 0x14);
static_assert(offsetof(StudyRecord, chartNumber) == 0x24);
static_assert(offsetof(StudyRecord, drawingExists) == 0x50);
static_assert(offsetof(StudyRecord, lastCall) == 0x7c);
static_assert(offsetof(StudyRecord, defaultsPass) == 0xc4);
static_assert(offsetof(StudyRecord, submitDrawing) == 0x108);
static_assert(offsetof(StudyRecord, firstStudyName) == 0x138);
static_assert(offsetof(StudyRecord, textInputValue) == 0x150);
static_assert(offsetof(StudyRecord, textInputName) == 0x168);
static_assert(offsetof(StudyRecord, dateTimes.elements) == 0x180);
static_assert(offsetof(StudyRecord, dateTimes.allocate) == 0x190);
static_assert(offsetof(StudyRecord, dateTimes.allocateContext) == 0x198);
static_assert(offsetof(StudyRecord, dateTimes.count) == 0x1a0);
static_assert(offsetof(StudyRecord, dateTimes.spare) == 0x1d0);
static_assert(offsetof(StudyRecord, inputs.elements) == 0x2d0);
static_assert(offsetof(StudyRecord, inputs.allocate) == 0x2e0);
static_assert(offsetof(StudyRecord, inputs.allocateContext) == 0x2e8);
static_assert(offsetof(StudyRecord, inputs.count) == 0x2f0);
static_assert(offsetof(StudyRecord, inputs.spare) == 0x320);
static_assert(offsetof(StudyRecord, secondStudyName) == 0x420);
static_assert(offsetof(StudyRecord, setting464) == 0x464);
static_assert(offsetof(StudyRecord, barIndex) == 0x46c);
static_assert(offsetof(StudyRecord, getPersistent) == 0x1640);
static_assert(offsetof(StudyRecord, setPersistent) == 0x1648);
static_assert(sizeof(StudyRecord) == 0x1650);

}  // namespace host
