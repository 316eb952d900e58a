#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "host/text.h"
#include "host/unknown.h"

namespace host {

/// The two value kinds that the study declares. The host may put any other in their place.
inline constexpr std::uint8_t floatKind = 2;
inline constexpr std::uint8_t colourKind = 14;

/// One input that the user can set in the host.
struct InputSlot {
    Text name;
    std::uint8_t kind;
    Unknown<0x19, 0x1c> unknown19;
    std::array<std::byte, 8> value;  // by kind: an integer, a float or a misaligned double
    Unknown<0x24, 0x98> unknown24;
};
static_assert(offsetof(InputSlot, name) == 0x00);
static_assert(offsetof(InputSlot, kind) == 0x18);
static_assert(offsetof(InputSlot, value) == 0x1c);
static_assert(sizeof(InputSlot) == 152);

/// Name the slot and give it a kind and a value. The value's last four bytes are left alone.
void declareColourInput(InputSlot& slot, const char* name, std::int32_t colour);
void declareFloatInput(InputSlot& slot, const char* name, float value);

template <typename Value>
Value valueAs(const InputSlot& slot) {
    Value value;
    std::memcpy(&value, slot.value.data(), sizeof value);
    return value;
}

// Every bar reads both inputs, nearly always with the kinds that were declared. The two reads
// below handle those inline, and leave every other kind to these.
std::int32_t otherKindAsInteger(const InputSlot& slot);
float otherKindAsFloat(const InputSlot& slot);

/// The slot's value, converted by the kind that it has now. A kind with no conversion gives 0,
/// and a value that no 32-bit integer can hold gives the lowest one.
inline std::int32_t readInteger(const InputSlot& slot) {
    return slot.kind == colourKind ? valueAs<std::int32_t>(slot) : otherKindAsInteger(slot);
}

/// The slot's value, converted by the kind that it has now. A kind with no conversion gives 0.
inline float readFloat(const InputSlot& slot) {
    return slot.kind == floatKind ? valueAs<float>(slot) : otherKindAsFloat(slot);
}

}  // namespace host
