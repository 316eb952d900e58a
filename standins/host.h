#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "standins/records.h"

namespace standins {

/// Fills every byte that the host gives no value, so that a stray or a missing write shows.
inline constexpr std::byte marker{0xa5};

/// The host's "true". Negative and with a low byte of 0, so that only a test for nonzero sees it.
inline constexpr std::int32_t yes = -0x100;

struct Drawing {
    std::int32_t chartNumber;
    std::int32_t lineNumber;
    double start;
    double end;
    float bottom;
    float top;
    std::int32_t colour;
};

/// A charting host. It holds a fresh load of the study library for as long as it lives.
struct Host {
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HMODULE library;
    const char* (*name)();
    std::int32_t (*version)();
    void (*study)(std::byte* record);

    std::vector<Drawing> drawings;
    std::function<void(Request)> onSubmit;  // runs once the drawing has been kept
};

/// One study on one chart: its record, inputs, bars and persistent integers.
struct Instance {
    explicit Instance(Host& owner, std::size_t inputCount = 2);
    ~Instance();
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    void defaultsPass();
    void bar(std::int32_t barIndex);
    void lastCall(std::int32_t barIndex);

    void setBars(const std::vector<double>& dayNumbers);
    Slot input(std::size_t index);

    Host& host;
    std::vector<std::byte> recordBytes;
    std::vector<std::byte> inputBytes;
    std::vector<double> bars;
    Record record;
    std::array<std::int32_t, 6> persistent{};  // keys 1 to 6

private:
    void call();
};

/// Frees the block that the text owns, and gives it a heap copy of value, or no data for null.
void replaceText(Text text, const char* value);

}  // namespace standins
