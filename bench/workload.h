/*
 * Fixes the workload's size, so that the benchmark and its reader library agree.
 */
#pragma once

#include <cstdint>

namespace bench {

inline constexpr std::int32_t firstDay = 40000;
inline constexpr std::int32_t days = 2520;
inline constexpr std::int32_t barsPerDay = 390;
inline constexpr std::int32_t zonesPerDate = 8;

}  // namespace bench
