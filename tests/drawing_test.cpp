/*
 * Checks what a drawing pass submits: the bytes of each request, the adjusted edges, the choice of
 * dates and zones, the stored outcome and the line numbers. Reader dates and zones are set up
 * first, a bar is run, and the host's drawings or the journal are then compared. Several tests
 * change the record or the request from inside a call, which pins down when the study reads each
 * value and that nothing carries over from one request to the next. Line numbers are expected to
 * start at 2 in a new Session.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "tests/session.h"

namespace standins {
namespace {

using Words = std::array<std::uint32_t, Request::size / 4>;

std::vector<std::int32_t> lineNumbers(const Host& host) {
    std::vector<std::int32_t> numbers;
    for (const Drawing& drawing : host.drawings) {
        numbers.push_back(drawing.lineNumber);
    }
    return numbers;
}

/// The request for a zone from 5.5 to 7.5 on day 45000 of chart 12345, in colour 0x123456. Each
/// run of 32-bit words ends where the next begins. The four text pointers stand as 0.
Words expectedRequest(std::uint32_t lineNumber) {
    // clang-format off
    const std::vector<std::pair<std::size_t, std::uint32_t>> runs = {
        {0x000, 920},        {0x004, 12345},      {0x008, 0},          {0x00c, lineNumber},
        {0x010, 0xffffffff}, {0x020, 0x40f00000}, {0x024, 0x40b00000}, {0x028, 0},
        {0x02c, 0x123456},   {0x030, 0},          {0x038, 0xffffffff}, {0x03c, 0x0000ffff},
        {0x040, 0xff7fffff}, {0x0c0, 0},          {0x0c4, 0x40e5f900}, {0x0c8, 0},
        {0x0cc, 0x40e5f920}, {0x0d0, 0},          {0x0e8, 12},         {0x0ec, 1},
        {0x0f0, 3},          {0x0f4, 2114},       {0x0f8, 0xffffffff}, {0x0fc, 0xff000000},
        {0x100, 0},          {0x118, 0xffffffff}, {0x128, 0x123456},   {0x12c, 0xffffffff},
        {0x134, 0},          {0x140, 0x00800000}, {0x144, 0xffffffff}, {0x150, 0xff000000},
        {0x1d0, 0xffffffff}, {0x310, 0xff7fffff}, {0x314, 0xffffffff}, {0x33c, 0},
        {0x340, 0xffffffff}, {0x36c, 0xff000000}, {0x370, 0xffffffff}, {0x37c, 0},
        {0x384, 0x0000ffff}, {0x388, 0xffffffff}, {0x38c, 0x0000ffff}, {0x390, 0xbf800000},
        {0x394, 0xffffffff}};
    // clang-format on
    Words words{};
    // The edges are singles, so 0x40b00000 is 5.5 and 0x40f00000 is 7.5. The dates are doubles
    // with the low word first: 0 and 0x40e5f900 make 45000, and 0 and 0x40e5f920 make 45001, the
    // day after.
    for (const auto& [offset, word] : runs) {
        // Fills to the end of the request, and the next run overwrites the rest, so the offsets
        // must rise. The run at 0x010 ends up as the four words before 0x020.
        std::fill(&words[offset / 4], words.data() + words.size(), word);
    }
    return words;
}

TEST(Request, HasEveryByteInPlaceWhateverTheHostDidToTheLastOne) {
    Session s;
    reader.hold({{45000, {{8, 10}, {8, 10}}}});
    s.open();
    s.record.chartNumber = 12345;
    s.instance.input(0).hold(14, 0x123456);
    s.instance.input(1).hold(2, -2.5F);
    std::uint32_t lineNumber = 2;
    s.host.onSubmit = [&](Request request) {
        const char* empty = request.firstText.data;
        EXPECT_STREQ(empty, "");
        // Addresses vary between runs, so the four pointers are checked here against one shared
        // empty text and then set to null, to match the zeros in the expected words.
        for (const Text& text : {request.firstText, request.secondText}) {
            EXPECT_EQ(std::exchange(text.data, nullptr), empty);
            EXPECT_EQ(std::exchange(text.fallback, nullptr), empty);
        }
        const Words expected = expectedRequest(lineNumber++);
        Words words;
        std::memcpy(words.data(), request.at, Request::size);
        for (std::size_t index = 0; index < words.size(); ++index) {
            EXPECT_EQ(words[index], expected[index]) << "at offset 0x" << std::hex << index * 4;
        }

        // Spoils the whole request, so the second zone passes only if its request is built up
        // again in full. The owned flags are cleared afterwards, because the marker bytes would
        // otherwise read as owned blocks to be freed.
        std::memset(request.at, int(marker), Request::size);
        request.firstText.heapOwned = request.secondText.heapOwned = 0;
    };

    s.instance.bar(0);

    // Starting from 2, this shows that the handler and its comparisons ran for both zones.
    EXPECT_EQ(lineNumber, 4U);
}

TEST(Request, HoldsEachEdgeAdjustedInDoublePrecisionAndThenRoundedOnce) {
    Session s;
    reader.hold({{45000, {{16777217, 16777221}, {-1e39, 1e39}, {10, notANumber}}}});
    s.open();
    s.instance.input(1).hold(2, 1.0F);

    s.instance.bar(0);

    // 16777217 is 2^24 + 1, which a single cannot hold. Rounded first, it becomes 16777216, and
    // adding 1 in single precision rounds back to 16777216. In double precision the sum is
    // 16777218, which a single holds exactly.
    const std::vector<Drawing>& drawings = s.host.drawings;
    ASSERT_EQ(drawings.size(), 3U);
    EXPECT_EQ(drawings[0].bottom, 16777218.0F);  // a sum of singles would be 16777216
    EXPECT_EQ(drawings[0].top, 16777222.0F);     // and here 16777220
    EXPECT_EQ(drawings[1].bottom, -infinity);
    EXPECT_EQ(drawings[1].top, infinity);
    EXPECT_EQ(drawings[2].bottom, 11);
    EXPECT_TRUE(std::isnan(drawings[2].top));
}

TEST(Request, TextsThatTheHostLeftAreFreedSecondFirstBeforeTheNextZone) {
    Session s;
    reader.hold({{45001, {{8, 10}, {8, 10}}}});
    s.open();
    s.host.onSubmit = [](Request request) {
        if (request.lineNumber == 2) {
            replaceText(request.firstText, "first");
            replaceText(request.secondText, "second");
        } else {
            // Neither text may be freed: one is not marked as owned, and the other is marked but
            // null. The expected journal therefore has no HeapFree after the second submit.
            request.firstText.data = "not owned";
            request.secondText.data = nullptr;
            request.secondText.heapOwned = yes;
        }
    };

    s.instance.bar(2);

    expectCalls(gets + Calls{"QMRDate(7, 0)", "QMRZoneTop(7, 0, 0)", "QMRZoneBot(7, 0, 0)",
                             "exists(1, 2)", "submit(1, 2)", "HeapFree(second)", "HeapFree(first)",
                             "QMRZoneTop(7, 0, 1)", "QMRZoneBot(7, 0, 1)", "exists(1, 3)",
                             "submit(1, 3)", "set(6, 1)"});
}

TEST(Pass, DrawsEveryZoneOfEveryMatchingDateInOrder) {
    Session s;
    // The dates are unsorted, and both 45000.25 and 44999.9999 round to 45000, so the pass must go
    // on after its first match.
    reader.hold({{45000.25, {{1, 2}, {3, 4}}},
                 {45002, {{0, 0}, {0, 0}}},
                 {44999.9999, {{5, 6}, {7, 8}}},
                 {44000, {{0, 0}, {0, 0}}}});
    s.open();

    s.instance.bar(0);

    std::vector<float> edges;
    for (const Drawing& drawing : s.host.drawings) {
        edges.insert(edges.end(), {drawing.bottom, drawing.top});
        EXPECT_EQ(drawing.colour, 255);
    }
    EXPECT_EQ(edges, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(s.instance.persistent[5], 1);
}

TEST(Pass, StoresWhetherADateMatchedEvenWhenNothingIsDrawn) {
    struct Case {
        double readerDate;
        std::int32_t dateCount;
        std::int32_t zoneCount;
        Calls calls;
    };
    const std::vector<Case> cases = {
        {45001, 0, 1, {"set(6, 0)"}},
        {45001, -1, 1, {"set(6, 0)"}},
        {45001, 1, 0, {"QMRDate(7, 0)", "set(6, 1)"}},
        {45001, 1, -1, {"QMRDate(7, 0)", "set(6, 1)"}},
        {45000, 1, 1, {"QMRDate(7, 0)", "set(6, 0)"}},
    };
    for (const Case& c : cases) {
        Session s;
        reader.hold({{c.readerDate, {{8, 10}}}});
        reader.dateCount = c.dateCount;
        reader.zoneCount = c.zoneCount;
        s.open();
        // Counts of 0 or less are stored just as the reader gives them; the loops of the pass
        // treat them as none.
        EXPECT_EQ(s.instance.persistent, (Persistent{1, 0, 7, c.dateCount, c.zoneCount, 0}));
        s.instance.bar(2);
        expectCalls(gets + c.calls);
    }
}

TEST(Pass, TakesTheBarDayAnewAfterEachDateAndKeepsItForThatDatesZones) {
    Session s;
    reader.hold({{45000, {{1, 2}, {3, 4}}}, {45001, {{5, 6}, {7, 8}}}});
    s.open();
    // The bar starts on 45001. Index -3 is clamped to the first bar, on 45000, so the first date
    // matches only if the bar's day is read after QMRDate returns. Index 99 means the last bar,
    // yet the second zone must stay on 45000; the new index counts from the next date on.
    during("QMRDate(7, 0)", [&] { s.record.barIndex = -3; });
    during("submit(1, 2)", [&] { s.record.barIndex = 99; });

    s.instance.bar(2);

    std::vector<double> days;
    for (const Drawing& drawing : s.host.drawings) {
        days.push_back(drawing.start);
    }
    EXPECT_EQ(days, (std::vector<double>{45000, 45000, 45001, 45001}));
}

TEST(LineNumbers, SkipThoseInUseOnTheChartThatTheRecordNamesAtThatMoment) {
    Session s;
    reader.hold({{45001, {{8, 10}}}});
    s.open();
    for (const auto& [chart, line] : {std::pair{1, 2}, {1, 3}, {5, 4}, {1, 5}}) {
        s.host.drawings.push_back({chart, line, 0, 0, 0, 0, 0});
    }
    // The chart is read anew for each query and once more for the request. Number 4 is taken on
    // chart 5, while 5 is taken only on chart 1 and so is free here, and the drawing then goes to
    // chart 6.
    during("exists(1, 3)", [&] { s.record.chartNumber = 5; });
    during("exists(5, 5)", [&] { s.record.chartNumber = 6; });

    s.instance.bar(2);

    expectCalls(gets + Calls{"QMRDate(7, 0)", "QMRZoneTop(7, 0, 0)", "QMRZoneBot(7, 0, 0)",
                             "exists(1, 2)", "exists(1, 3)", "exists(5, 4)", "exists(5, 5)",
                             "submit(6, 5)", "set(6, 1)"});
}

TEST(LineNumbers, FormOneSequenceAcrossRepeatsChartsAndLives) {
    Session s;
    s.record.exists = [](std::int32_t, std::int32_t) { return 0; };  // as if it rejected them all
    Instance other(s.host);
    other.record.chartNumber = 2;
    other.setBars({45000});

    s.instance.bar(0);
    s.instance.bar(0);
    other.bar(0);
    // Ending the instance and declaring its defaults again clears its stored state but not the
    // counter, so the next number is 5.
    s.instance.lastCall(3);
    s.instance.defaultsPass();
    s.instance.bar(0);

    EXPECT_EQ(lineNumbers(s.host), (std::vector{2, 3, 4, 5}));
}

TEST(LineNumbers, WrapFromTheHighestToTheLowest) {
    Session s;
    reader.hold({{45000, {{8, 10}, {8, 10}, {8, 10}}}});
    // The counter cannot be set from outside, so this walks the whole way: a few seconds.
    s.record.exists = [](std::int32_t, std::int32_t line) {
        // Numbers 1 to 2147483646 count as taken, so the first zone gets 2147483647. Its successor
        // is formed in unsigned arithmetic, 0x7fffffff + 1 = 0x80000000, which is the lowest
        // number as a signed value.
        return line > 0 && line < highestInt ? 1 : 0;
    };

    s.instance.bar(0);

    EXPECT_EQ(lineNumbers(s.host), (std::vector{highestInt, lowestInt, lowestInt + 1}));
}

}  // namespace
}  // namespace standins
