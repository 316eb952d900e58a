#pragma once

#include <array>
#include <cstddef>

namespace host {

/// The bytes of a host record from offset Begin up to End, whose meaning only the host knows.
template <std::size_t Begin, std::size_t End>
using Unknown = std::array<std::byte, End - Begin>;

}  // namespace host
