#include <cmath>
#include <set>

#include "tests/session.h"

namespace standins {
namespace {

constexpr double second = 1.0 / 86400;
constexpr float infiniteFloat = std::numeric_limits<float>::infinity();

/// Shows the two reads from outside: as the colour, and as the top of a zone that lies at 0.
struct Reads : Session {
    Reads() {
        reader.hold({{45000, {{0, 0}}}});
        open();
    }

    template <typename Value>
    Drawing of(int kind, Value value) {
        instance.input(0).hold(kind, value);
        instance.input(1).hold(kind, value);
        host.drawings.clear();
        instance.bar(0);
        return host.drawings.at(0);
    }

    template <typename Value>
    void expectIntegers(int kind, const std::vector<std::pair<Value, std::int32_t>>& cases) {
        for (const auto& [value, integer] : cases) {
            EXPECT_EQ(of(kind, value).colour, integer) << "kind " << kind << ", value " << value;
        }
    }
};

TEST(Inputs, EveryKindIsReadByItsOwnRule) {
    // As a double these bits are -2.25...; their low half is -1071644672, 3223322624 or -2.5F.
    constexpr std::uint64_t bits = 0xc0020000'c0200000;
    struct Case {
        std::set<int> kinds;
        std::int32_t integer;
        float real;
    };
    const std::vector<Case> cases = {
        {{1, 3, 4, 6, 13, 15, 16, 17, 22, 24}, -1071644672, 3223322624.0F},
        {{11, 19}, -1071644672, -1071644672.0F},
        {{14}, -1071644672, 0},
        {{2}, -3, -2.5F},
        {{5}, 1, 1},
        {{8}, -2, 0},
        {{9, 25}, -21600, 0},
        {{23}, -2, -2.25000143F},
    };
    Reads reads;
    for (int kind = 0; kind <= 255; ++kind) {
        Case expected{{}, 0, 0};
        for (const Case& c : cases) {
            expected = c.kinds.contains(kind) ? c : expected;
        }
        const Drawing drawing = reads.of(kind, bits);
        EXPECT_EQ(drawing.colour, expected.integer) << "kind " << kind;
        EXPECT_EQ(drawing.top, expected.real) << "kind " << kind;
    }
}

TEST(Inputs, RealsRoundHalfAwayFromZeroInTheirOwnPrecision) {
    Reads reads;
    // clang-format off
    reads.expectIntegers<float>(2, {
        {2.5F, 3}, {-2.5F, -3}, {1.5F, 2}, {2.4F, 2}, {-0.0F, 0},
        {0.49999997F, 1}, {-0.49999997F, -1}, {8388609.0F, 8388610},
        {2147483520.0F, 2147483520}, {2147483648.0F, lowestInt}, {3e9F, lowestInt},
        {-3e9F, lowestInt}, {static_cast<float>(notANumber), lowestInt}});
    reads.expectIntegers<double>(23, {
        {2.5, 3}, {-2.5, -3}, {0.49999997, 0}, {0.49999999999999994, 1},
        {2147483647.4, highestInt}, {2147483647.5, lowestInt}, {-2147483647.4, -2147483647},
        {-2147483648.5, lowestInt}, {infinity, lowestInt}, {notANumber, lowestInt}});
    // clang-format on
}

TEST(Inputs, DayNumbersGiveTheirDayOrTheirSecond) {
    Reads reads;
    // clang-format off
    reads.expectIntegers<double>(8, {
        {1.5, 1}, {2 - 0.4 * second, 2}, {2 - 0.6 * second, 1},
        {-0.25, 0}, {-1.25, -1}, {-2 + 0.4 * second, -2}, {1e20, lowestInt}});
    for (const int kind : {9, 25}) {
        reads.expectIntegers<double>(kind, {
            {1.5, 43200}, {1 + 3661 * second, 3661}, {2 - 0.3 * second, 0},
            {2 - 0.7 * second, 86399}, {0.0, 0}, {-0.0, 0}, {1e20, 0}, {-1.5, -43200},
            {-1 - 0.6 * second, -1}, {-2 + 0.3 * second, 0}, {-2 + 0.7 * second, -86399},
            {infinity, lowestInt}, {-infinity, lowestInt}, {notANumber, lowestInt}});
    }
    // clang-format on
}

TEST(Inputs, FloatReadsGiveTheNearestSingle) {
    Reads reads;
    EXPECT_EQ(reads.of(1, 16777217).top, 16777216.0F);
    EXPECT_EQ(reads.of(1, -1).top, 4294967296.0F);
    EXPECT_EQ(reads.of(23, 0.1).top, 0.1F);
    EXPECT_EQ(reads.of(23, 1e39).top, infiniteFloat);
    EXPECT_EQ(reads.of(23, -1e39).top, -infiniteFloat);
    EXPECT_TRUE(std::isnan(reads.of(23, notANumber).top));
}

TEST(Inputs, KindFiveTestsExactly32Bits) {
    Reads reads;
    for (const auto& [bits, truth] : {std::pair{0x00000000'80000000ULL, 1},  // as a float, -0
                                      std::pair{0xffffffff'00000000ULL, 0}}) {
        const Drawing drawing = reads.of(5, bits);
        EXPECT_EQ(drawing.colour, truth);
        EXPECT_EQ(drawing.top, static_cast<float>(truth));
    }
}

TEST(Inputs, AreFoundAtEntryAndReadOnceBetweenTheGetsAndTheLoad) {
    Session s;
    s.record.spareInput.hold(11, 99);
    during("get(1)", [&] { s.record.inputs.count = 0; });
    during("get(6)", [&] {
        s.instance.input(0).hold(14, 0x336699);
        s.instance.input(1).hold(2, 1.0F);
    });
    during(binding.front(), [&] {
        s.instance.input(0).hold(14, 0);
        s.instance.input(1).hold(2, 50.0F);
    });

    s.instance.bar(0);
    s.instance.bar(0);  // now both inputs are the spare slot

    EXPECT_EQ(s.host.drawings.at(0).colour, 0x336699);
    EXPECT_EQ(s.host.drawings.at(0).top, 11);
    EXPECT_EQ(s.host.drawings.at(1).colour, 99);
    EXPECT_EQ(s.host.drawings.at(1).top, 109);
}

}  // namespace
}  // namespace standins
