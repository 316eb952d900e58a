/*
 * Plays the charting host: loads the study library, finds its exports, and fills a raw record with
 * callbacks, arrays and texts for each instance. Every pass sets fields of the record and then
 * goes through call(), which points running at the instance while the study function executes. The
 * callbacks get no context, so they reach the persistent integers and drawings through running.
 * They note themselves in the journal before they answer, so a hook there can still change the
 * answer.
 */
#include "standins/host.h"

#include <algorithm>
#include <cstring>

#include "standins/exports.h"
#include "standins/journal.h"

namespace standins {

Journal journal;

namespace {

/// The instance for which the study function is running.
Instance* running = nullptr;

// Key 1 is element 0 and key 6 is element 5. running must be set, so this works only during
// call().
std::int32_t& persistentAt(std::int32_t key) {
    require(key >= 1 && key <= 6, "persistent keys run from 1 to 6");
    return running->persistent[static_cast<std::size_t>(key - 1)];
}

std::int32_t* get(std::int32_t key) {
    journal.note("get", key);
    static std::int32_t lent;  // the next get overwrites it, so a late read shows
    lent = persistentAt(key);
    return &lent;
}

void set(std::int32_t key, std::int32_t value) {
    journal.note("set", key, value);
    persistentAt(key) = value;
}

std::int32_t exists(std::int32_t chartNumber, std::int32_t lineNumber) {
    journal.note("exists", chartNumber, lineNumber);
    const auto named = [&](const Drawing& drawing) {
        return drawing.chartNumber == chartNumber && drawing.lineNumber == lineNumber;
    };
    const std::vector<Drawing>& drawings = running->host.drawings;
    return std::any_of(drawings.begin(), drawings.end(), named) ? yes : 0;
}

std::int32_t submit(std::byte* bytes) {
    require(reinterpret_cast<std::uintptr_t>(bytes) % 8 == 0, "a request is 8-byte aligned");
    const Request request{bytes};
    journal.note("submit", request.chartNumber, request.lineNumber);
    Host& host = running->host;
    // The fields are copied out here because the request is only a view of the study's bytes.
    host.drawings.push_back({request.chartNumber, request.lineNumber, request.start, request.end,
                             request.bottom, request.top, request.colour});
    if (host.onSubmit) {
        host.onSubmit(request);
    }
    return 0;
}

// Each Text refers to record or input bytes, so writing through the returned copies changes the
// shared texts. Two inputs give 5 + 304 / 152 = 7 texts.
std::vector<Text> textsOf(Instance& instance) {
    const Record& record = instance.record;
    std::vector<Text> texts = {record.firstStudyName, record.secondStudyName, record.textInputName,
                               record.textInputValue, record.spareInput.name};
    for (std::size_t index = 0; index < instance.inputBytes.size() / Slot::size; ++index) {
        texts.push_back(instance.input(index).name);
    }
    return texts;
}

}  // namespace

Host::Host() : library(LoadLibraryA(STUDY_LIBRARY)) {
    require(library != nullptr, "the study library loads from " STUDY_LIBRARY);
    findExport(library, name, "scdll_DLLName");
    findExport(library, version, "scdll_DLLVersion");
    findExport(library, study, "scsf_BralmovenZones");
}

Host::~Host() {
    FreeLibrary(library);
}

// record refers into the buffer of recordBytes, so recordBytes must stay declared before it and
// must not be resized.
Instance::Instance(Host& owner, std::size_t inputCount)
    : host(owner),
      recordBytes(Record::size, marker),
      inputBytes(inputCount * Slot::size, marker),
      record{recordBytes.data()} {
    record.chartNumber = 1;
    record.get = get;
    record.set = set;
    record.exists = exists;
    record.submit = submit;

    // Asked for a missing array, this host only takes note. Journal::onCall can provide it.
    record.inputs.allocate = [](std::int32_t context) { journal.note("allocateInputs", context); };
    record.inputs.context = 41;
    record.inputs.elements = inputBytes.data();
    record.inputs.count = static_cast<std::int32_t>(inputCount);
    record.bars.allocate = [](std::int32_t context) { journal.note("allocateBars", context); };
    record.bars.context = 42;
    setBars({});

    // Until this runs, the marker bytes make each text look like the owner of a heap block, which
    // replaceText would try to free.
    for (const Text& text : textsOf(*this)) {
        text.data = text.fallback = "";
        text.heapOwned = text.valueSet = 0;
    }
}

Instance::~Instance() {
    for (const Text& text : textsOf(*this)) {
        replaceText(text, nullptr);
    }
}

void Instance::defaultsPass() {
    // lastCall and barIndex are left alone, so before the first bar they still hold marker bytes.
    record.defaultsPass = yes;
    call();
}

void Instance::bar(std::int32_t barIndex) {
    record.defaultsPass = 0;
    record.lastCall = 0;
    record.barIndex = barIndex;
    call();
}

void Instance::lastCall(std::int32_t barIndex) {
    record.defaultsPass = 0;
    record.lastCall = yes;
    record.barIndex = barIndex;
    call();
}

void Instance::call() {
    // Calls must not nest: an inner one would leave running null for the rest of the outer one.
    running = this;
    host.study(record.at);
    running = nullptr;
}

void Instance::setBars(const std::vector<double>& dayNumbers) {
    bars = std::vector(dayNumbers);  // a new block of the exact size, so that an overrun shows
    record.bars.elements = bars.data();
    record.bars.count = static_cast<std::int32_t>(bars.size());
}

Slot Instance::input(std::size_t index) {
    // Index 1 is byte 152. An index past the last slot makes at() throw.
    return Slot{&inputBytes.at(index * Slot::size)};
}

void replaceText(Text text, const char* value) {
    if (text.heapOwned != 0 && text.data != nullptr) {
        HeapFree(GetProcessHeap(), 0, const_cast<char*>(text.data));
    }
    // Cleared at once, so that a later call does not free the same block again.
    text.data = nullptr;
    text.heapOwned = 0;
    if (value != nullptr) {
        const std::size_t size = std::strlen(value) + 1;
        void* block = HeapAlloc(GetProcessHeap(), 0, size);
        text.data = static_cast<const char*>(std::memcpy(block, value, size));
        text.heapOwned = yes;
    }
}

}  // namespace standins
