/*
 * Checks how a bar's date and a reader's date become day numbers, when the two match, and which
 * bars start a drawing pass. The first test runs single bars against single reader dates and looks
 * at the drawings. The Gate tests look for the reader calls that a pass makes, and then let the
 * bars be absent, arrive late or change index between two reads. Those last cases fix the order in
 * which the gate reads the record, so reordering its reads breaks them even if the result for a
 * steady host stays the same.
 */
#include <algorithm>
#include <optional>

#include "tests/session.h"

namespace standins {
namespace {

/// Whether a drawing pass ran, which always begins by asking for the reader's first date.
bool passRan() {
    // The parenthesis matters: without it, the QMRDateCount call of every successful open would
    // count as a pass.
    return std::any_of(journal.calls.begin(), journal.calls.end(),
                       [](const std::string& call) { return call.starts_with("QMRDate("); });
}

TEST(Days, ABarRoundedDownMeetsAReaderDateRoundedInSinglePrecision) {
    struct Case {
        double bar;
        double readerDate;
        std::optional<double> day;  // on which the zone is drawn
    };
    constexpr auto none = std::nullopt;
    // The bar's day is its floor in double precision. The reader's date is first rounded to a
    // single, then to the nearest whole number, halves away from zero. Singles near 43831 lie
    // 1/256 apart, so 43831.499 becomes 43831.5 and then day 43832, while 43831.498 becomes
    // 43831.49609375 and stays on 43831. From 16777216 up, odd numbers are lost: 16777217 turns
    // into 16777216, which the bar 16777217.0 does not match.
    const std::vector<Case> cases = {
        {43831.0, 43831.0, 43831},
        {43831.99999999, 43831.25, 43831},
        {43831.75, 43831.75, none},
        {43831.5, 43831.498, 43831},
        {43831.5, 43831.499, none},
        {43832.5, 43831.499, 43832},
        {43832.5, 43831.5, 43832},
        {43831.0, 43830.999, 43831},
        {43830.999, 43830.999, none},
        {0.5, 0.49999997, 0},
        {0.5, -0.49999997, 0},
        {-0.0, -0.0, 0},
        {1.0, 0.5, 1},
        {-0.25, -0.25, none},
        {-0.25, -0.5, -1},
        {-2.0, -1.5, -2},
        {-43830.5, -43831.498, -43831},
        {2500001.0, 2500000.4, 2500001},
        {8388609.0, 8388609.0, 8388609},
        {16777216.0, 16777217.0, 16777216},
        {16777217.0, 16777217.0, none},
        {16777220.0, 16777219.0, 16777220},

        // The ends of the 32-bit range, and what has no day.
        {2147483520.5, 2147483520.0, 2147483520},
        {2147483647.0, 2147483647.0, none},
        {2147483648.0, 2147483648.0, none},
        {-2147483648.0, -2147483700.0, -2147483648.0},
        {-2147483648.5, -2147483648.0, none},
        {-2147483904.0, -2147483904.0, none},
        {-2147483648.0, 2147483648.0, none},
        {-2147483648.0, notANumber, none},
        {notANumber, -2147483648.0, none},
        {4294967296.0, 0.0, none},
        {0.0, notANumber, none},
        {notANumber, notANumber, none},
        {infinity, infinity, none},
        {-infinity, -1e300, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bar " << c.bar << ", reader date " << c.readerDate);
        Session s;
        s.instance.setBars({c.bar});
        reader.hold({{c.readerDate, {{8, 10}}}});

        s.instance.bar(0);

        // Bar 0 passes the gate even if its date has no day, so the pass runs in every row, and
        // two dates without a day must still not match each other.
        EXPECT_EQ(s.instance.persistent[5], c.day ? 1 : 0);
        EXPECT_EQ(s.host.drawings.size(), c.day ? 1U : 0U);
        for (const Drawing& drawing : s.host.drawings) {
            EXPECT_EQ(drawing.start, c.day);
            EXPECT_EQ(drawing.end - drawing.start, 1);
        }
    }
}

TEST(Gate, PassesBarZeroAndTheFirstBarOfEachLaterDay) {
    struct Case {
        std::vector<double> bars;
        std::int32_t bar;
        bool passes;
    };
    // An index outside the bars is clamped to the nearest one: bar 2 of {1, 2} compares the last
    // bar with itself and fails. The row -0.25 to 0.25 needs a floor, giving days -1 and 0;
    // truncation would put both on day 0.
    const std::vector<Case> cases = {
        {{43831.9, 43832.0}, 1, true},
        {{43831.0, 43831.99}, 1, false},
        {{43831.0, 43835.0}, 1, true},
        {{43833.0, 43832.0}, 1, false},
        {{-0.25, 0.25}, 1, true},
        {{2147483646.5, 2147483647.5}, 1, true},
        {{2, 1}, 0, true},
        {{1}, 1, false},
        {{1, 2}, 2, false},
        {{1, 2}, highestInt, false},
        {{1, 2}, -1, false},
        {{2, 1}, lowestInt, false},  // wrapping round to the last bar would pass

        // No day is earlier than every real day, and equal to any other no day.
        {{notANumber}, 0, true},
        {{notANumber, -2147483648.0}, 1, true},
        {{infinity, 1}, 1, true},
        {{2147483648.0, 1}, 1, true},
        {{1, notANumber}, 1, false},
        {{1, 2147483648.0}, 1, false},
        {{-infinity, infinity}, 1, false},
        {{3e9, 4e9}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bars) + ", bar " + std::to_string(c.bar));
        Session s;
        s.open();
        s.instance.setBars(c.bars);
        s.instance.bar(c.bar);
        EXPECT_EQ(passRan(), c.passes);
    }
}

TEST(Gate, WithNoBarsOnlyBarZeroPassesOnTheSpareDay) {
    const std::vector<std::pair<bool, std::int32_t>> missingAndCount = {
        {true, 4}, {false, 0}, {false, -1}, {false, lowestInt}};
    for (const auto& [missing, count] : missingAndCount) {
        SCOPED_TRACE(count);
        Session s;
        reader.hold({{46000, {{8, 10}}}});
        s.open();
        s.record.spareBar = 46000.5;
        s.record.bars.count = count;
        if (missing) {
            s.record.bars.elements = nullptr;
            s.record.bars.allocate = nullptr;
        }

        // Current and previous bar both read as the spare one, so no later day begins. Bar 0 needs
        // no earlier day to compare with.
        s.instance.bar(2);
        expectCalls(gets);
        s.instance.bar(0);
        EXPECT_EQ(s.host.drawings.at(0).start, 46000);
    }
}

TEST(Gate, AsksForMissingBarsAtEveryRead) {
    Session s;
    reader.hold({{1, {}}, {2, {}}});
    s.open();
    s.record.bars.elements = nullptr;
    // The elements stay null, so each later read asks again, now with context 43. The gate
    // accounts for two askings, even on bar 0, and the pass for one after each date.
    during("allocateBars(42)", [&] { s.record.bars.context = 43; });

    s.instance.bar(0);

    expectCalls(gets +
                Calls{"QMRDel(7)", "QMRNewSlash(username/password/sandp500)", "QMRDateCount(8)",
                      "QMRZoneCount(8)"} +
                sets({1, 0, 8, 2, 0, 0}) +
                Calls{"allocateBars(42)", "allocateBars(43)", "QMRDate(8, 0)", "allocateBars(43)",
                      "QMRDate(8, 1)", "allocateBars(43)", "set(6, 0)"});
}

TEST(Gate, FollowsAHostThatMovesTheBarWhileItProvidesTheBars) {
    struct Case {
        const char* what;
        int asking;  // in which the bars arrive and the index moves
        std::int32_t from;
        std::int32_t to;
        bool passes;
    };
    // The current index is taken before the first asking and the previous index before the second.
    // In the row from 3 to 1 at the second asking, the current day is the spare 45001 and the
    // previous index is already 3 - 1 = 2, also on day 45001, so nothing passes. Moving to 0
    // instead passes, because the index is compared with 0 after both reads.
    const std::vector<Case> cases = {
        {"the bars arrive in time", 1, 2, 2, true},
        {"current from the old index, previous from the new", 1, 3, 1, true},
        {"and not the other way round", 1, 1, 2, false},
        {"the spare day is the current one", 2, 1, 1, true},
        {"the previous index is already formed", 2, 3, 1, false},
        {"the test for bar 0 comes last", 2, 3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.open();
        s.record.bars.elements = nullptr;
        s.record.bars.count = 0;
        s.record.spareBar = 45001;
        const auto provide = [&] {
            s.record.bars.elements = s.instance.bars.data();
            s.record.bars.count = 4;
            s.record.barIndex = c.to;
        };
        during("allocateBars(42)", provide, c.asking);

        s.instance.bar(c.from);

        EXPECT_EQ(passRan(), c.passes);
    }
}

}  // namespace
}  // namespace standins
