#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "host/unknown.h"

namespace host {

/// Asks the host to provide a missing array. It may do so, or not.
using AllocateCallback = void (*)(std::int32_t context);

/// An array that the host owns and may provide late, or never.
template <typename Element>
struct Array {
    Element* elements;  // null while the array is missing
    Unknown<0x08, 0x10> unknown08;
    AllocateCallback allocate;  // may be null
    std::int32_t allocateContext;
    Unknown<0x1c, 0x20> unknown1c;
    std::int32_t count;
    Unknown<0x24, 0x50> unknown24;
    Element spare;  // stands in for every element of a missing or empty array
};

/// The element nearest to index, or the spare one. Never fails, but may call the host.
template <typename Element>
inline Element& elementAt(Array<Element>& array, std::int32_t index) {
    static_assert(offsetof(Array<Element>, elements) == 0x00);
    static_assert(offsetof(Array<Element>, allocate) == 0x10);
    static_assert(offsetof(Array<Element>, allocateContext) == 0x18);
    static_assert(offsetof(Array<Element>, count) == 0x20);
    static_assert(offsetof(Array<Element>, spare) == 0x50);

    if (array.elements == nullptr && array.allocate != nullptr) {
        array.allocate(array.allocateContext);
    }
    if (array.elements == nullptr || array.count <= 0) {
        return array.spare;
    }
    return array.elements[std::clamp(index, 0, array.count - 1)];
}

}  // namespace host
