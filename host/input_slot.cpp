#include "host/input_slot.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace host {
namespace {

constexpr std::int32_t secondsPerDay = 86400;
constexpr double halfSecond = 0.5 / secondsPerDay;  // in days

template <typename Value>
void declare(InputSlot& slot, const char* name, std::uint8_t kind, Value value) {
    assignText(slot.name, name);
    slot.kind = kind;
    std::memcpy(slot.value.data(), &value, sizeof value);
}

std::int32_t truncated(double value) {
    const bool fits = value > -2147483649.0 && value < 2147483648.0;  // false for a NaN
    return fits ? static_cast<std::int32_t>(value) : std::numeric_limits<std::int32_t>::min();
}

/// Moves the value away from zero by step, then truncates it. The sum is formed in the value's
/// own precision, so a step of one half does not always agree with std::round.
template <typename Real>
std::int32_t roundedBy(Real value, Real step) {
    return truncated(value < 0 ? value - step : value + step);
}

/// The time of day to the nearest second, counted backwards for a day number below zero.
std::int32_t secondsOfDay(double dayNumber) {
    const std::int32_t seconds =
        dayNumber < 0
            ? truncated(secondsPerDay * (dayNumber - std::ceil(dayNumber - halfSecond)) - 0.5)
            : truncated(secondsPerDay * (dayNumber - std::floor(dayNumber + halfSecond)) + 0.5);
    return seconds < secondsPerDay ? seconds : 0;
}

}  // namespace

void declareColourInput(InputSlot& slot, const char* name, std::int32_t colour) {
    declare(slot, name, colourKind, colour);
}

void declareFloatInput(InputSlot& slot, const char* name, float value) {
    declare(slot, name, floatKind, value);
}

// The host numbers the kinds. Of most we know only how they are read, so they have no names.
// clang-format off

std::int32_t otherKindAsInteger(const InputSlot& slot) {
    switch (slot.kind) {
        case 1: case 3: case 4: case 6: case 11: case 13:
        case 15: case 16: case 17: case 19: case 22: case 24:
            return valueAs<std::int32_t>(slot);
        case floatKind:
            return roundedBy(valueAs<float>(slot), 0.5F);
        case 5:
            return valueAs<std::int32_t>(slot) != 0 ? 1 : 0;
        case 8:
            return roundedBy(valueAs<double>(slot), halfSecond);
        case 9: case 25:
            return secondsOfDay(valueAs<double>(slot));
        case 23:
            return roundedBy(valueAs<double>(slot), 0.5);
        default:
            return 0;
    }
}

float otherKindAsFloat(const InputSlot& slot) {
    switch (slot.kind) {
        case 5:
            return valueAs<std::int32_t>(slot) != 0 ? 1.0F : 0.0F;
        case 1: case 3: case 4: case 6: case 13: case 15: case 16: case 17: case 22: case 24:
            return static_cast<float>(valueAs<std::uint32_t>(slot));
        case 11: case 19:
            return static_cast<float>(valueAs<std::int32_t>(slot));
        case 23:
            return static_cast<float>(valueAs<double>(slot));
        default:
            return 0.0F;
    }
}

// clang-format on

}  // namespace host
