// Drives one instance through whatever a host and a reader could hand it.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>

#include "standins/host.h"
#include "standins/kernel.h"
#include "standins/reader.h"

namespace standins {
namespace {

using Input = FuzzedDataProvider;

/// Mostly a small number, sometimes any.
std::int32_t integer(Input& input) {
    return input.ConsumeBool() ? input.ConsumeIntegral<std::int32_t>()
                               : input.ConsumeIntegralInRange(-2, 6);
}

/// A count that claims no more elements than there are. It may be 0 or negative.
std::int32_t countUpTo(Input& input, std::size_t size) {
    return std::min(integer(input), static_cast<std::int32_t>(size));
}

/// Any double, or one near a day on which bars and reader dates are likely to meet.
double real(Input& input) {
    if (input.ConsumeBool()) {
        double value = 0;
        input.ConsumeData(&value, sizeof value);
        return value;
    }
    const double near =
        input.PickValueInArray({45000.0, 0.0, 16777216.0, 2147483520.0, 2147483648.0, -2147483648.0,
                                HUGE_VAL, std::nan("")});
    return near + input.ConsumeIntegralInRange(-8, 8) / 4.0;
}

void fillReader(Input& input) {
    std::vector<ZoneDate> dates(4);
    for (ZoneDate& date : dates) {
        date = {real(input), {{real(input), real(input)}, {real(input), real(input)}}};
    }
    reader = {};
    reader.hold(dates);
}

void changeSomething(Input& input, Instance& instance) {
    const Record& record = instance.record;
    switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0: {
            std::vector<double> bars(input.ConsumeIntegralInRange<std::size_t>(0, 5));
            std::generate(bars.begin(), bars.end(), [&] { return real(input); });
            instance.setBars(bars);
            record.spareBar = real(input);
            break;
        }
        case 1:
            record.bars.elements = input.ConsumeBool() ? nullptr : instance.bars.data();
            record.bars.count = countUpTo(input, instance.bars.size());
            break;
        case 2:
            record.inputs.elements = input.ConsumeBool() ? nullptr : instance.inputBytes.data();
            record.inputs.count = countUpTo(input, instance.inputBytes.size() / Slot::size);
            break;
        case 3: {
            const auto index = input.ConsumeIntegral<std::uint8_t>();
            const auto kind = input.ConsumeIntegral<std::uint8_t>();
            const bool spare = index >= instance.inputBytes.size() / Slot::size;
            (spare ? record.spareInput : instance.input(index)).hold(kind, real(input));
            break;
        }
        case 4: {
            const std::string text(input.ConsumeIntegralInRange<std::size_t>(0, 600), 'x');
            replaceText(record.textInputValue, input.ConsumeBool() ? nullptr : text.c_str());
            break;
        }
        case 5:
            reader.nextHandle = integer(input);
            reader.dateCount = countUpTo(input, reader.dates.size());
            reader.zoneCount = countUpTo(input, reader.dates[0].zones.size());
            break;
        case 6:
            kernelFaults.failingAllocations = input.ConsumeIntegral<std::uint8_t>();
            break;
        default:
            (input.ConsumeBool() ? record.bars : record.inputs).allocate = nullptr;
    }
}

void requireOnTheBarsDay(const Instance& instance, const Request& request) {
    const Record& record = instance.record;
    double bar = record.spareBar;
    if (record.bars.elements != nullptr && record.bars.count > 0) {
        const std::int32_t index = std::clamp(record.barIndex, 0, record.bars.count - 1);
        bar = instance.bars[static_cast<std::size_t>(index)];
    }
    require(request.start == std::floor(bar) && request.end - request.start == 1,
            "a drawing spans exactly its bar's day");
}

void play(Input& input) {
    static Host host;  // loaded once: libFuzzer cannot follow a library that comes and goes
    Instance instance(host, input.ConsumeIntegralInRange<std::size_t>(0, 3));
    fillReader(input);
    kernelFaults = {};
    host.onSubmit = [&](Request request) { requireOnTheBarsDay(instance, request); };
    journal.onCall = [](const std::string&) {
        require(reader.liveHandles.size() <= 1, "an instance holds at most one live handle");
    };

    while (input.remaining_bytes() > 0) {
        journal.calls.clear();
        host.drawings.clear();
        switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0:
                instance.bar(integer(input));
                break;
            case 1:
                instance.lastCall(integer(input));
                require(reader.liveHandles.empty(), "no handle is live after the last call");
                break;
            case 2:
                instance.defaultsPass();
                reader.liveHandles.clear();  // forgotten by design, and never to be used again
                break;
            default:
                changeSomething(input, instance);
        }
    }
}

}  // namespace
}  // namespace standins

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    standins::play(input);
    return 0;
}
