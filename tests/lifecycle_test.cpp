#include <optional>

#include "tests/session.h"

namespace standins {
namespace {

const Calls asks = {"QMRNewSlash(username/password/sandp500)"};

TEST(Life, RunsFromTheDefaultsPassToTheLastCall) {
    Session s;
    reader.hold({{45000, {{8, 10}}}, {45001, {{18, 20}}}});
    s.instance.defaultsPass();
    journal.calls.clear();

    s.instance.bar(0);
    expectCalls(gets + binding + asks + Calls{"QMRDateCount(7)", "QMRZoneCount(7)"} +
                sets({1, 0, 7, 2, 1, 0}) +
                Calls{"QMRDate(7, 0)", "QMRZoneTop(7, 0, 0)", "QMRZoneBot(7, 0, 0)", "exists(1, 2)",
                      "submit(1, 2)", "QMRDate(7, 1)", "set(6, 1)"});
    s.instance.bar(1);
    expectCalls(gets);
    s.instance.bar(2);
    expectCalls(gets + Calls{"QMRDate(7, 0)", "QMRDate(7, 1)", "QMRZoneTop(7, 1, 0)",
                             "QMRZoneBot(7, 1, 0)", "exists(1, 3)", "submit(1, 3)", "set(6, 1)"});
    s.instance.bar(3);
    expectCalls(gets);
    s.instance.lastCall(2);  // a bar that would draw on any other call
    expectCalls(gets + Calls{"QMRDel(7)", "set(1, 0)", "set(3, -1)"});
}

TEST(Life, OpensAndDeletesByStateAndBar) {
    struct Case {
        const char* what;
        Persistent before;
        bool last;
        std::int32_t bar;
        std::int32_t nextHandle;
        Calls calls;
    };
    const Persistent opened = {1, 0, 7, 1, 1, 1};
    const Calls opens9 =
        asks + Calls{"QMRDateCount(9)", "QMRZoneCount(9)"} + sets({1, 0, 9, 1, 1, 0});
    const Calls deletes7 = {"QMRDel(7)"};
    const Calls closes9 = {"QMRDel(9)", "set(1, 0)", "set(3, -1)"};
    const Calls pass9 = {"QMRDate(9, 0)", "set(6, 0)"};
    // clang-format off
    const std::vector<Case> cases = {
        {"first call on a later bar", {}, false, 1, 9, opens9},
        {"first call after a last call", {0, 1, -1, 5, 5, 1}, false, 1, 9, opens9},
        {"a handle that is not opened is not ours", {0, 0, 7, 1, 1, 0}, false, 1, 9, opens9},
        {"any nonzero value means opened", {yes, 0, 7, 1, 1, 1}, false, 1, 9, {}},
        {"recalculation", opened, false, 0, 9, deletes7 + opens9 + pass9},
        {"negative bar", opened, false, -1, 9, deletes7 + opens9},
        {"recalculation refused", opened, false, 0, 0, deletes7 + asks + sets({1, 1, 0, 0, 0, 0})},
        {"refused with -5", {}, false, 0, -5, asks + sets({1, 1, -5, 0, 0, 0})},
        {"no retry on a new date", {1, yes, 0, 0, 0, 0}, false, 2, 9, {}},
        {"retry on bar 0 after 0", {1, 1, 0, 0, 0, 0}, false, 0, 9, opens9 + pass9},
        {"retry on bar 0 after -5", {1, 1, -5, 0, 0, 0}, false, 0, 9, opens9 + pass9},
        {"last call after 0", {1, 1, 0, 0, 0, 0}, true, 3, 9,
            {"QMRDel(0)", "set(1, 0)", "set(3, -1)"}},
        {"last call after -5", {1, 1, -5, 0, 0, 0}, true, 3, 9, {"set(1, 0)", "set(3, -5)"}},
        {"last call before any open", {}, true, 3, 9, opens9 + closes9},
        {"last call on bar 0", opened, true, 0, 9, deletes7 + opens9 + closes9},
        {"last call on bar 0 refused", opened, true, 0, -5,
            deletes7 + asks + sets({1, 1, -5, 0, 0, 0}) + Calls{"set(1, 0)", "set(3, -5)"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        reader.hold({{44000, {{8, 10}}}});
        s.open();
        s.instance.persistent = c.before;
        s.record.setting08 = 1;
        reader.nextHandle = c.nextHandle;

        c.last ? s.instance.lastCall(c.bar) : s.instance.bar(c.bar);

        expectCalls(gets + c.calls);
        EXPECT_EQ(s.record.setting08, 0);
    }
}

TEST(Life, OneIsAHandleLikeAnyOther) {
    Session s;
    reader.nextHandle = 1;
    s.instance.bar(0);
    EXPECT_EQ(s.instance.persistent, (Persistent{1, 0, 1, 1, 1, 1}));
    s.instance.bar(0);
    EXPECT_EQ(reader.liveHandles, std::set{2});
}

TEST(Life, TheReaderGetsACopyOfAtMost255Characters) {
    const std::string longest = std::string(254, 'a') + 'z';
    const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
        {std::nullopt, ""},
        {longest.substr(1), longest.substr(1)},
        {longest, longest},
        {longest + '!', longest},
        {longest + std::string(5000, '!'), longest},
        {"short", "short"},  // after a long one, of which nothing may be left over
    };
    Session s;
    s.open();
    reader.nextHandle = -1;
    s.instance.bar(0);
    journal.calls.clear();
    for (const auto& [text, given] : cases) {
        replaceText(s.record.textInputValue, text ? text->c_str() : nullptr);
        s.instance.bar(0);
        expectCalls(gets + Calls{"QMRNewSlash(" + given + ")"} + sets({1, 1, -1, 0, 0, 0}));
    }
}

TEST(Life, RunCallsWriteOneSettingAndNoOtherByte) {
    Session s;
    s.instance.defaultsPass();
    std::vector<std::byte> recordBytes = s.instance.recordBytes;
    const std::vector<std::byte> inputBytes = s.instance.inputBytes;
    const std::vector<double> bars = s.instance.bars;
    during("get(6)", [&] { s.record.setting08 = 1; });  // the write comes after the last get

    s.instance.bar(0);
    EXPECT_EQ(s.record.setting08, 0);
    s.record.setting08 = 1;
    s.instance.lastCall(3);

    const Record expected{recordBytes.data()};
    expected.setting08 = 0;
    expected.defaultsPass = 0;  // these three are the host's own writes
    expected.lastCall = yes;
    expected.barIndex = 3;
    EXPECT_EQ(s.instance.recordBytes, recordBytes);
    EXPECT_EQ(s.instance.inputBytes, inputBytes);
    EXPECT_EQ(s.instance.bars, bars);
}

TEST(Life, EachFieldIsReadOnlyWhenItsStepComes) {
    Session s;
    s.open();
    during("get(6)", [&] { s.record.barIndex = 0; });
    during("QMRDel(7)", [&] { replaceText(s.record.textInputValue, "changed"); });
    during("set(6, 0)", [&] { s.record.lastCall = yes; });
    s.instance.bar(3);
    expectCalls(gets +
                Calls{"QMRDel(7)", "QMRNewSlash(changed)", "QMRDateCount(8)", "QMRZoneCount(8)"} +
                sets({1, 0, 8, 1, 1, 0}) + Calls{"QMRDel(8)", "set(1, 0)", "set(3, -1)"});
}

TEST(Life, MissingInputsAreAskedForBeforeTheKindOfCallIsRead) {
    Session s;
    s.open();
    s.record.inputs.elements = nullptr;
    const auto makeItARunCall = [&] { s.record.defaultsPass = 0; };
    during("allocateInputs(41)", makeItARunCall, 2);
    s.instance.defaultsPass();
    expectCalls(Calls{"allocateInputs(41)", "allocateInputs(41)"} + gets);
}

}  // namespace
}  // namespace standins
