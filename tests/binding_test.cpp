/*
 * Checks that the reader library is bound once for all instances and that a failed binding is
 * final. Each test drives study instances through bars and compares the journal of calls, in
 * order, with an expected list, so a repeated call fails it as surely as a lacking one. The
 * expectations count on a new Session starting with an unbound reader.
 */
#include <filesystem>

#include "tests/session.h"

namespace standins {
namespace {

#ifdef _WIN32
constexpr const char* driveWithoutReader = "P:/";
#else
constexpr const char* driveWithoutReader = "tests";
#endif

/// Holds that no run call of any instance gets past its prologue, and that defaults passes work.
void expectInert(Session& s) {
    Instance other(s.host);
    other.defaultsPass();
    EXPECT_STREQ(other.record.firstStudyName.data, "BralmovenZones");
    journal.calls.clear();

    s.instance.bar(0);
    other.bar(0);
    other.lastCall(0);
    expectCalls(gets + gets + gets);
    EXPECT_EQ(other.record.setting08, 0);
}

TEST(Binding, IsMadeOnceForAllInstances) {
    Session s;
    Instance second(s.host);
    second.setBars({45000, 45000});
    replaceText(s.record.textInputValue, "first");
    replaceText(second.record.textInputValue, "second");

    s.instance.bar(1);
    expectCalls(gets + binding + Calls{"QMRNewSlash(first)", "QMRDateCount(7)", "QMRZoneCount(7)"} +
                sets({1, 0, 7, 1, 1, 0}));
    second.bar(1);
    expectCalls(gets + Calls{"QMRNewSlash(second)", "QMRDateCount(8)", "QMRZoneCount(8)"} +
                sets({1, 0, 8, 1, 1, 0}));
    s.instance.lastCall(1);
    EXPECT_EQ(reader.liveHandles, std::set{8});
}

TEST(Binding, AMissingReaderIsNeverTriedAgain) {
    Session s;
    const std::filesystem::path driveWithReader = std::filesystem::current_path();
    std::filesystem::current_path(driveWithoutReader);
    s.instance.bar(0);
    // Back where the reader can be found, so the inertness checked below comes from the remembered
    // attempt and not from a load that fails again.
    std::filesystem::current_path(driveWithReader);

    expectCalls(gets + Calls{binding.front()});
    expectInert(s);
}

TEST(Binding, AReaderThatLacksAnyNameCountsAsMissing) {
    for (const char* name : {"QMRNewSlash", "QMRDel", "QMRZoneCount", "QMRDateCount", "QMRDate",
                             "QMRZoneBot", "QMRZoneTop"}) {
        SCOPED_TRACE(name);
        Session s;
        kernelFaults.missingName = name;
        s.instance.bar(0);
        kernelFaults = {};

        // The whole binding sequence is expected although one name is lacking: LoadZoneReader
        // joins its lookups with &=, which does not short-circuit.
        expectCalls(gets + binding);
        expectInert(s);
    }
}

}  // namespace
}  // namespace standins
