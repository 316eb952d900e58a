/*
 * Checks the library's name and version and what a defaults pass leaves in the host's record. The
 * pass assigns six texts, declares two inputs and clears the six stored values, and the tests
 * compare memory as well as the journal of allocations and frees. Allocation sizes in the journal
 * include the terminating NUL, so "ZoneColor" shows as 15 - 5 = 10 bytes. The order of the texts
 * is part of what is checked, since allocation faults are aimed by position.
 */
#include <algorithm>
#include <bitset>

#include "tests/session.h"

namespace standins {
namespace {

const Calls cleared = sets({0, 0, 0, 0, 0, 0});

/// The six texts of the defaults pass, in the order in which they are assigned.
std::array<Text, 6> declaredTexts(Instance& instance) {
    // Record, Slot and Text are views: their members refer to the host's bytes, so writing through
    // a const one changes the record itself.
    const Record& record = instance.record;
    return {record.firstStudyName, record.secondStudyName, record.textInputName,
            record.textInputValue, instance.input(0).name, instance.input(1).name};
}
const std::array<const char*, 6> declaredValues = {
    "BralmovenZones", "BralmovenZones", "User/Password/ZoneFile", "username/password/sandp500",
    "ZoneColor",      "ZoneAdjustment"};

TEST(Library, ReportsItsNameAndVersion) {
    const Session s;
    EXPECT_STREQ(s.host.name(), "Bralmoven");
    // Compares addresses, not characters: the name must be the same storage at each call.
    EXPECT_EQ(s.host.name(), s.host.name());
    EXPECT_EQ(s.host.version(), 2114);
    expectCalls({});
}

TEST(DefaultsPass, WritesItsFieldsAndNoOtherByte) {
    Session s;
    s.record.defaultsPass = s.record.lastCall = yes;  // the defaults pass wins
    // Copies from before the call. They are edited below into the expected outcome, so a write to
    // any other byte of the record or the inputs shows up as a difference.
    std::vector<std::byte> recordBytes = s.instance.recordBytes;
    std::vector<std::byte> inputBytes = s.instance.inputBytes;

    s.instance.defaultsPass();

    expectCalls(Calls{"HeapAlloc(15)", "HeapAlloc(15)", "HeapAlloc(23)", "HeapAlloc(27)",
                      "HeapAlloc(10)", "HeapAlloc(15)"} +
                cleared);

    const Record record{recordBytes.data()};
    record.setting04 = record.setting10 = record.setting14 = 0;
    record.setting464 = 1;
    const Slot colour{inputBytes.data()};
    const Slot adjustment{inputBytes.data() + Slot::size};
    colour.hold(14, 255);
    adjustment.hold(2, 0.0F);
    const std::array expected = {record.firstStudyName, record.secondStudyName,
                                 record.textInputName,  record.textInputValue,
                                 colour.name,           adjustment.name};
    for (std::size_t index = 0; index < expected.size(); ++index) {
        // The address of a new block cannot be predicted, so it is taken over from the result.
        // What the blocks contain is left to the next test.
        expected[index].data = declaredTexts(s.instance)[index].data;
        expected[index].heapOwned = expected[index].valueSet = 1;
    }
    EXPECT_EQ(s.instance.recordBytes, recordBytes);
    EXPECT_EQ(s.instance.inputBytes, inputBytes);
}

TEST(DefaultsPass, ShowsTheFallbackForEachTextThatCannotBeAllocated) {
    // Bit i fails the allocation for the text at index i of declaredValues: 4 is binary 100 and
    // hits index 2, the text input's name. 0 fails none and 63 fails all six.
    for (const std::uint32_t failing : {0U, 1U, 2U, 4U, 8U, 16U, 32U, 63U}) {
        SCOPED_TRACE(failing);
        Session s;
        s.instance.defaultsPass();  // so that each text has a block to lose
        s.instance.persistent = {1, 1, 1, 1, 1, 1};
        kernelFaults.failingAllocations = failing;

        s.instance.defaultsPass();

        for (std::size_t index = 0; index < declaredValues.size(); ++index) {
            const Text text = declaredTexts(s.instance)[index];
            const bool failed = std::bitset<6>(failing)[index];
            EXPECT_STREQ(text.data, failed ? "" : declaredValues[index]);
            EXPECT_EQ(text.data == text.fallback, failed);
            EXPECT_EQ(text.heapOwned, failed ? 0 : 1);
            EXPECT_EQ(text.valueSet, 1);
        }
        // The state was set to ones above, so this shows that it is cleared even when texts could
        // not be allocated.
        EXPECT_EQ(s.instance.persistent, Persistent{});
    }
}

TEST(DefaultsPass, FreesAnOldTextFirstAndOnlyIfItIsAnOwnedBlock) {
    Session s;
    const Text owned = s.record.textInputValue;
    replaceText(owned, "ann/secret/gold");
    owned.valueSet = 1;
    // Neither study name may be freed: the first has data but is not marked as owned, the second
    // is marked but has no data.
    s.record.firstStudyName.data = "the host's own";
    s.record.secondStudyName.data = nullptr;
    s.record.secondStudyName.heapOwned = yes;
    // By the time the new block is requested, the text must already be back on its fallback with
    // its flags cleared, so that a failed allocation cannot leave it pointing at the freed block.
    during("HeapAlloc(27)", [&] {
        EXPECT_EQ(owned.data, owned.fallback);
        EXPECT_EQ(owned.heapOwned, 0);
        EXPECT_EQ(owned.valueSet, 0);
    });

    s.instance.defaultsPass();

    expectCalls(Calls{"HeapAlloc(15)", "HeapAlloc(15)", "HeapAlloc(23)",
                      "HeapFree(ann/secret/gold)", "HeapAlloc(27)", "HeapAlloc(10)",
                      "HeapAlloc(15)"} +
                cleared);
}

TEST(DefaultsPass, ForgetsAnOpenHandleWithoutCallingTheReader) {
    Session s;
    s.open();
    s.instance.defaultsPass();
    EXPECT_EQ(s.instance.persistent, Persistent{});
    EXPECT_EQ(reader.liveHandles, std::set{7});
}

TEST(DefaultsPass, DeclaresTheInputsInWhateverSlotsThereAre) {
    enum Provided { atOnce, onFirstAsking, onSecondAsking, never, noCallback };
    struct Case {
        Provided provided;
        std::int32_t count;
        std::ptrdiff_t askings;
        std::array<const char*, 3> names;  // of slot 0, slot 1 and the spare slot
    };
    // The study looks up slot 0, then slot 1, and declares the colour before the adjustment. With
    // one slot, index 1 is clamped to 0, so the adjustment overwrites the colour. With no slot,
    // both land in the spare one, again with the adjustment last. If the slots arrive at the
    // second asking, the first lookup has already settled on the spare slot, so the colour goes
    // there and the adjustment goes to slot 1.
    const std::vector<Case> cases = {
        {atOnce, 2, 0, {"ZoneColor", "ZoneAdjustment", ""}},
        {atOnce, 1, 0, {"ZoneAdjustment", "", ""}},
        {atOnce, 0, 0, {"", "", "ZoneAdjustment"}},
        {atOnce, -1, 0, {"", "", "ZoneAdjustment"}},
        {atOnce, lowestInt, 0, {"", "", "ZoneAdjustment"}},
        {onFirstAsking, 2, 1, {"ZoneColor", "ZoneAdjustment", ""}},
        {onSecondAsking, 2, 2, {"", "ZoneAdjustment", "ZoneColor"}},
        {never, 2, 2, {"", "", "ZoneAdjustment"}},
        {noCallback, 2, 0, {"", "", "ZoneAdjustment"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases.data());
        Session s;
        const auto provide = [&] {
            s.record.inputs.elements = s.instance.inputBytes.data();
            s.record.inputs.count = c.count;
        };
        s.record.inputs.elements = nullptr;
        // A count without elements must not matter: the slots are still missing.
        s.record.inputs.count = 99;
        if (c.provided == atOnce) {
            provide();
        } else if (c.provided == noCallback) {
            s.record.inputs.allocate = nullptr;
        } else if (c.provided != never) {
            during("allocateInputs(41)", provide, c.provided == onFirstAsking ? 1 : 2);
        }

        s.instance.defaultsPass();

        EXPECT_EQ(std::count(journal.calls.begin(), journal.calls.end(), "allocateInputs(41)"),
                  c.askings);
        EXPECT_STREQ(s.instance.input(0).name.data, c.names[0]);
        EXPECT_STREQ(s.instance.input(1).name.data, c.names[1]);
        EXPECT_STREQ(s.record.spareInput.name.data, c.names[2]);
    }
}

}  // namespace
}  // namespace standins
