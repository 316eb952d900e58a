#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "standins/host.h"
#include "standins/journal.h"
#include "standins/kernel.h"
#include "standins/reader.h"

namespace standins {

inline constexpr std::int32_t lowestInt = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t highestInt = std::numeric_limits<std::int32_t>::max();
inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
inline constexpr double infinity = std::numeric_limits<double>::infinity();

using Calls = std::vector<std::string>;
using Persistent = std::array<std::int32_t, 6>;

inline Calls operator+(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// How every run call begins.
inline const Calls gets = {"get(1)", "get(2)", "get(3)", "get(4)", "get(5)", "get(6)"};

/// What the study calls on a fresh load, up to the reader's first entry point.
inline const Calls binding = {R"(LoadLibraryA(\Bralmoven\BLVZoneReader64.dll))",
                              "GetProcAddress(QMRNewSlash)",
                              "GetProcAddress(QMRDel)",
                              "GetProcAddress(QMRZoneCount)",
                              "GetProcAddress(QMRDateCount)",
                              "GetProcAddress(QMRDate)",
                              "GetProcAddress(QMRZoneBot)",
                              "GetProcAddress(QMRZoneTop)"};

/// The calls that store these values under keys 1 to 6.
inline Calls sets(const Persistent& values) {
    Calls calls;
    for (const std::int32_t value : values) {
        const std::string key = std::to_string(calls.size() + 1);
        calls.push_back("set(" + key + ", " + std::to_string(value) + ")");
    }
    return calls;
}

/// Compares the calls made since the last comparison. One a line, so that a mismatch is a diff.
inline void expectCalls(const Calls& expected) {
    const auto lines = [](const Calls& calls) {
        std::string text;
        for (const std::string& call : calls) {
            text += call + '\n';
        }
        return text;
    };
    EXPECT_EQ(lines(expected), lines(std::exchange(journal.calls, {})));
}

/// From now on, runs the action inside the given call, the nth time that the study makes it.
inline void during(const std::string& call, const std::function<void()>& action, int nth = 1) {
    journal.onCall = [=, earlier = journal.onCall](const std::string& made) mutable {
        if (earlier) {
            earlier(made);
        }
        if (made == call && --nth == 0) {
            action();
        }
    };
}

/// A fresh load of the study, with one instance on chart 1, two bars on each of the days 45000 and
/// 45001, and a reader whose first handle is 7 and whose one zone is on day 45000.
struct Session {
    explicit Session(std::size_t inputCount = 2) : instance(host, inputCount) {
        journal = {};
        kernelFaults = {};
        reader = {};
        watchKernelCalls(host.library);
        instance.setBars({45000.25, 45000.75, 45001.25, 45001.75});
        reader.hold({{45000, {{8, 10}}}});
        reader.nextHandle = 7;
    }

    /// Makes the defaults pass and has the reader opened, on a bar that draws nothing.
    void open() {
        instance.defaultsPass();
        instance.bar(1);
        journal.calls.clear();
    }

    Host host;
    Instance instance;
    Record& record = instance.record;
};

}  // namespace standins
