/*
 * Lays out, byte for byte, the record with which a study asks the host for one band. The defaults
 * supply the constant part, so drawBand starts from a fresh request and sets only what differs
 * from band to band. After the host's callback returns, drawBand also releases the texts in the
 * request. The layout is a contract with the host, so the checks after the struct stop the build
 * if a member moves or changes size.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/study_record.h"
#include "host/text.h"
#include "host/unknown.h"

namespace host {

/// The drawing kind that we ask for: a band between two values and two times.
inline constexpr std::int32_t bandKind = 12;

// The bit patterns that the host expects in the fields that we have no use for.
inline constexpr std::uint32_t allBits = 0xffffffff;
inline constexpr std::uint16_t allBits16 = 0xffff;
inline constexpr std::uint8_t allBits8 = 0xff;
inline constexpr std::uint32_t highByte = 0xff000000;
inline constexpr std::uint32_t bit23 = 0x00800000;
// As the bits of a 32-bit float this is the lowest finite value, about -3.4e38. Keeping it as an
// integer fixes the exact bits.
inline constexpr std::uint32_t lowestFloat = 0xff7fffff;
inline constexpr std::uint32_t minusOneFloat = 0xbf800000;
// Both pointers aim at the shared emptyText and neither is null.
inline constexpr Text unsetText = {&emptyText, 0, 0, &emptyText};

// Needed because braces around a single value would set the first element and leave the others
// zero. The element type follows the argument: repeated<3>(allBits16) takes 6 bytes,
// repeated<3>(allBits) takes 12.
template <std::size_t Count, typename Value>
constexpr std::array<Value, Count> repeated(Value value) {
    std::array<Value, Count> values{};
    values.fill(value);
    return values;
}

/// The host's record for one drawing, with every constant in place. A field whose role we do not
/// know is named by its offset. The two gaps are members so that no byte is left undefined.
struct DrawingRequest {
    // A default initialiser sees the complete struct, so sizeof is allowed here and follows the
    // layout. It comes to 920.
    std::int32_t size = sizeof(DrawingRequest);
    std::int32_t chartNumber = 0;
    std::uint32_t field008 = 0;
    std::int32_t lineNumber = 0;
    std::array<std::uint32_t, 4> field010 = repeated<4>(allBits);
    // Single precision, though drawBand is given doubles, so a price is rounded to the nearest
    // float: 5026.25 stays exact, while 5026.1 becomes about 5026.1001.
    float top = 0;
    float bottom = 0;
    std::uint32_t field028 = 0;
    std::int32_t firstColour = 0;
    std::uint64_t field030 = 0;
    std::uint32_t field038 = allBits;
    std::uint8_t field03c = allBits8;
    std::uint8_t field03d = allBits8;
    std::uint16_t field03e = 0;
    // Fills 32 * 4 = 0x80 bytes, from 0x040 up to start at 0x0c0. Changing a count shifts all that
    // follows.
    std::array<std::uint32_t, 32> field040 = repeated<32>(lowestFloat);
    double start = 0;  // a day number
    double end = 0;    // a day number
    // The host may put a heap text here or in secondText during the callback, so both must be
    // released after it, not before.
    Text firstText = unsetText;
    std::int32_t kind = bandKind;
    std::uint16_t field0ec = 1;
    std::uint16_t field0ee = 0;
    std::uint32_t field0f0 = 3;
    std::int32_t version = interfaceVersion;
    std::uint32_t field0f8 = allBits;
    std::uint32_t field0fc = highByte;
    Text secondText = unsetText;
    std::array<std::uint32_t, 4> field118 = repeated<4>(allBits);
    // drawBand gives this the same colour as firstColour; left alone it would stay 0.
    std::int32_t secondColour = 0;
    std::uint32_t field12c = allBits;
    std::uint32_t field130 = allBits;
    // field130 ends at 0x134, but a 64-bit member must start at a multiple of 8. The compiler
    // would otherwise pad these four bytes and leave their contents unspecified.
    Unknown<0x134, 0x138> gap134 = {};
    std::uint64_t field138 = 0;
    std::uint32_t field140 = bit23;
    std::array<std::uint32_t, 3> field144 = repeated<3>(allBits);
    std::array<std::uint32_t, 32> field150 = repeated<32>(highByte);
    std::array<std::uint32_t, 32> field1d0 = repeated<32>(allBits);
    std::array<std::uint32_t, 32> field250 = repeated<32>(allBits);
    std::array<std::uint32_t, 16> field2d0 = repeated<16>(allBits);
    std::uint32_t field310 = lowestFloat;
    std::array<std::uint32_t, 10> field314 = repeated<10>(allBits);
    std::uint32_t field33c = 0;
    std::array<std::uint32_t, 11> field340 = repeated<11>(allBits);
    std::uint32_t field36c = highByte;
    std::array<std::uint32_t, 3> field370 = repeated<3>(allBits);
    std::uint32_t field37c = 0;
    std::uint32_t field380 = 0;
    std::uint16_t field384 = allBits16;
    std::uint16_t field386 = 0;
    std::array<std::uint16_t, 3> field388 = repeated<3>(allBits16);
    // Three 16-bit values end at 0x38e and the next 32-bit member needs a multiple of 4, hence two
    // bytes here.
    Unknown<0x38e, 0x390> gap38e = {};
    std::uint32_t field390 = minusOneFloat;
    std::array<std::uint16_t, 2> field394 = repeated<2>(allBits16);
};
// The unnamed roles carry their offset in the member's name, so name and check must change
// together.
static_assert(offsetof(DrawingRequest, size) == 0x000);
static_assert(offsetof(DrawingRequest, chartNumber) == 0x004);
static_assert(offsetof(DrawingRequest, field008) == 0x008);
static_assert(offsetof(DrawingRequest, lineNumber) == 0x00c);
static_assert(offsetof(DrawingRequest, field010) == 0x010);
static_assert(offsetof(DrawingRequest, top) == 0x020);
static_assert(offsetof(DrawingRequest, bottom) == 0x024);
static_assert(offsetof(DrawingRequest, field028) == 0x028);
static_assert(offsetof(DrawingRequest, firstColour) == 0x02c);
static_assert(offsetof(DrawingRequest, field030) == 0x030);
static_assert(offsetof(DrawingRequest, field038) == 0x038);
static_assert(offsetof(DrawingRequest, field03c) == 0x03c);
static_assert(offsetof(DrawingRequest, field03d) == 0x03d);
static_assert(offsetof(DrawingRequest, field03e) == 0x03e);
static_assert(offsetof(DrawingRequest, field040) == 0x040);
static_assert(offsetof(DrawingRequest, start) == 0x0c0);
static_assert(offsetof(DrawingRequest, end) == 0x0c8);
static_assert(offsetof(DrawingRequest, firstText) == 0x0d0);
static_assert(offsetof(DrawingRequest, kind) == 0x0e8);
static_assert(offsetof(DrawingRequest, field0ec) == 0x0ec);
static_assert(offsetof(DrawingRequest, field0ee) == 0x0ee);
static_assert(offsetof(DrawingRequest, field0f0) == 0x0f0);
static_assert(offsetof(DrawingRequest, version) == 0x0f4);
static_assert(offsetof(DrawingRequest, field0f8) == 0x0f8);
static_assert(offsetof(DrawingRequest, field0fc) == 0x0fc);
static_assert(offsetof(DrawingRequest, secondText) == 0x100);
static_assert(offsetof(DrawingRequest, field118) == 0x118);
static_assert(offsetof(DrawingRequest, secondColour) == 0x128);
static_assert(offsetof(DrawingRequest, field12c) == 0x12c);
static_assert(offsetof(DrawingRequest, field130) == 0x130);
static_assert(offsetof(DrawingRequest, gap134) == 0x134);
static_assert(offsetof(DrawingRequest, field138) == 0x138);
static_assert(offsetof(DrawingRequest, field140) == 0x140);
static_assert(offsetof(DrawingRequest, field144) == 0x144);
static_assert(offsetof(DrawingRequest, field150) == 0x150);
static_assert(offsetof(DrawingRequest, field1d0) == 0x1d0);
static_assert(offsetof(DrawingRequest, field250) == 0x250);
static_assert(offsetof(DrawingRequest, field2d0) == 0x2d0);
static_assert(offsetof(DrawingRequest, field310) == 0x310);
static_assert(offsetof(DrawingRequest, field314) == 0x314);
static_assert(offsetof(DrawingRequest, field33c) == 0x33c);
static_assert(offsetof(DrawingRequest, field340) == 0x340);
static_assert(offsetof(DrawingRequest, field36c) == 0x36c);
static_assert(offsetof(DrawingRequest, field370) == 0x370);
static_assert(offsetof(DrawingRequest, field37c) == 0x37c);
static_assert(offsetof(DrawingRequest, field380) == 0x380);
static_assert(offsetof(DrawingRequest, field384) == 0x384);
static_assert(offsetof(DrawingRequest, field386) == 0x386);
static_assert(offsetof(DrawingRequest, field388) == 0x388);
static_assert(offsetof(DrawingRequest, gap38e) == 0x38e);
static_assert(offsetof(DrawingRequest, field390) == 0x390);
static_assert(offsetof(DrawingRequest, field394) == 0x394);
// The last member starts at 0x394 and takes 4 bytes, ending at 0x398, which is 920. As that is a
// multiple of 8, no padding follows it.
static_assert(sizeof(DrawingRequest) == 920 && alignof(DrawingRequest) == 8);

/// Asks the host for one band, from the midnight that starts day to the next one. Whether the
/// host draws it is not known.
void drawBand(StudyRecord& record, std::int32_t lineNumber, double top, double bottom,
              std::int32_t colour, std::int32_t day);

}  // namespace host
