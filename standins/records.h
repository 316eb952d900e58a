/*
 * Gives named access to raw memory: each type takes an address and binds references at fixed
 * offsets from it, so using a member reads or writes the shared bytes themselves. A Record nests
 * Text, Array and Slot views at offsets of their own, while an Array only points to elements
 * stored elsewhere. The views own nothing, so the bytes must outlive them, and a copied view
 * refers to the same bytes as the first.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The host's own view of the memory that it shares with the study. It takes nothing from host/
// on purpose: an offset that is wrong there must not be wrong here in the same way.

namespace standins {

// The address must be aligned for Value; nothing here checks it.
template <typename Value>
Value& field(std::byte* address) {
    return *reinterpret_cast<Value*>(address);
}

struct Text {
    // at must stay the first member, here and in the other views, because the initialisers below
    // it use it and members are initialised in order of declaration.
    std::byte* at;
    const char*& data = field<const char*>(at + 0x00);
    std::int32_t& heapOwned = field<std::int32_t>(at + 0x08);
    std::int32_t& valueSet = field<std::int32_t>(at + 0x0c);
    const char*& fallback = field<const char*>(at + 0x10);
};

struct Slot {
    // 152 is 19 * 8, so if the first slot is 8-byte aligned, the pointers in all the following
    // ones are too.
    static constexpr std::size_t size = 152;

    std::byte* at;
    Text name{at + 0x00};
    std::uint8_t& kind = field<std::uint8_t>(at + 0x18);

    /// Writes as many bytes as the value has.
    template <typename Value>
    void hold(int newKind, Value value) const {
        kind = static_cast<std::uint8_t>(newKind);
        // Offset 0x1c is not a multiple of 8, so a double is copied in bytewise and not through a
        // reference. Bytes beyond the value keep their old contents.
        std::memcpy(at + 0x1c, &value, sizeof value);
    }
};

struct Array {
    using Allocate = void (*)(std::int32_t context);

    std::byte* at;
    void*& elements = field<void*>(at + 0x00);
    Allocate& allocate = field<Allocate>(at + 0x10);
    std::int32_t& context = field<std::int32_t>(at + 0x18);
    std::int32_t& count = field<std::int32_t>(at + 0x20);
};

struct Record {
    // The last field, set, begins at 0x1648 and its 8 bytes end exactly here.
    static constexpr std::size_t size = 0x1650;
    using Exists = std::int32_t (*)(std::int32_t chartNumber, std::int32_t lineNumber);
    using Submit = std::int32_t (*)(std::byte* request);
    using Get = std::int32_t* (*)(std::int32_t key);
    using Set = void (*)(std::int32_t key, std::int32_t value);

    std::byte* at;
    std::int32_t& setting04 = field<std::int32_t>(at + 0x04);
    std::int32_t& setting08 = field<std::int32_t>(at + 0x08);
    std::int32_t& setting10 = field<std::int32_t>(at + 0x10);
    std::int32_t& setting14 = field<std::int32_t>(at + 0x14);
    std::int32_t& chartNumber = field<std::int32_t>(at + 0x24);
    Exists& exists = field<Exists>(at + 0x50);
    std::int32_t& lastCall = field<std::int32_t>(at + 0x7c);
    std::int32_t& defaultsPass = field<std::int32_t>(at + 0xc4);
    Submit& submit = field<Submit>(at + 0x108);
    Text firstStudyName{at + 0x138};
    Text textInputValue{at + 0x150};
    Text textInputName{at + 0x168};
    Array bars{at + 0x180};
    double& spareBar = field<double>(at + 0x1d0);
    Array inputs{at + 0x2d0};
    Slot spareInput{at + 0x320};
    Text secondStudyName{at + 0x420};
    std::int32_t& setting464 = field<std::int32_t>(at + 0x464);
    std::int32_t& barIndex = field<std::int32_t>(at + 0x46c);
    Get& get = field<Get>(at + 0x1640);
    Set& set = field<Set>(at + 0x1648);
};

struct Request {
    static constexpr std::size_t size = 920;

    std::byte* at;
    std::int32_t& chartNumber = field<std::int32_t>(at + 0x004);
    std::int32_t& lineNumber = field<std::int32_t>(at + 0x00c);
    float& top = field<float>(at + 0x020);
    float& bottom = field<float>(at + 0x024);
    std::int32_t& colour = field<std::int32_t>(at + 0x02c);
    double& start = field<double>(at + 0x0c0);
    double& end = field<double>(at + 0x0c8);
    Text firstText{at + 0x0d0};
    Text secondText{at + 0x100};
};

}  // namespace standins
