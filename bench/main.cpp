// Times the DLL over a long chart against the limit: a loop that makes the same outside calls,
// to the same functions, and does nothing else.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/workload.h"
#include "standins/exports.h"
#include "standins/host.h"

namespace bench {
namespace {

using standins::Record;

// Being odd, this leaves one middle value: sorted, the timings have 50 on each side of index 50.
constexpr int rounds = 101;

// The key is the index, with no check, so a key must lie between 0 and 6. runLimit uses 1 to 6.
std::array<std::int32_t, 7> persistent;
std::int32_t submitted;

/// Both sides reach these through the record, so neither can inline them.
void useCheapCallbacks(const Record& record) {
    record.get = [](std::int32_t key) { return persistent.data() + key; };
    record.set = [](std::int32_t key, std::int32_t value) { *(persistent.data() + key) = value; };
    // Each line number is reported as free, so what one run submitted cannot hold back the next.
    record.exists = [](std::int32_t, std::int32_t) { return 0; };
    record.submit = [](std::byte*) { return ++submitted; };
}

// Looks the functions up by name once, so that runLimit calls them through plain pointers. The
// library is not freed here, which keeps those pointers valid.
struct Reader {
    Reader() {
        HMODULE library = LoadLibraryA(R"(\Bralmoven\BLVZoneReader64.dll)");
        standins::findExport(library, open, "QMRNewSlash");
        standins::findExport(library, close, "QMRDel");
        standins::findExport(library, dateCount, "QMRDateCount");
        standins::findExport(library, zoneCount, "QMRZoneCount");
        standins::findExport(library, date, "QMRDate");
        standins::findExport(library, top, "QMRZoneTop");
        standins::findExport(library, bottom, "QMRZoneBot");
    }

    int (*open)(const char*);
    void (*close)(int);
    int (*dateCount)(int);
    int (*zoneCount)(int);
    double (*date)(int, int);
    double (*top)(int, int, int);
    double (*bottom)(int, int, int);
};

// The bar index is written before each call, because the study is handed nothing but record.at.
// One run makes 2520 * 390 = 982,800 calls.
void runStudy(const standins::Host& host, const Record& record) {
    const auto study = host.study;
    for (std::int32_t bar = 0; bar < days * barsPerDay; ++bar) {
        record.barIndex = bar;
        study(record.at);
    }
}

// Walks the chart by day. getAll runs once for a day's first bar and then for the 389 others, so
// once a bar; only the first bar also scans the dates.
void runLimit(const Reader reader, const Record& record) {
    const auto getAll = [get = record.get] { get(1), get(2), get(3), get(4), get(5), get(6); };
    int handle = 0;
    int dateCount = 0;
    for (int day = 0; day < days; ++day) {
        getAll();
        if (day == 0) {
            reader.close(handle);
            handle = reader.open(record.textInputValue.data);
            dateCount = reader.dateCount(handle);
            const int zoneCount = reader.zoneCount(handle);
            int key = 0;
            // The key is raised before use, so keys 1 to 6 receive these values in order, starting
            // with 1 under key 1.
            for (const int value : {1, 0, handle, dateCount, zoneCount, 0}) {
                record.set(++key, value);
            }
        }
        for (int date = 0; date < dateCount; ++date) {
            reader.date(handle, date);
            // Only the date whose index equals the day has its zones read and drawn; any other
            // costs one date call. With 2520 dates a run makes 2520 * 2520 = 6,350,400 of those.
            for (int zone = 0; date == day && zone < zonesPerDate; ++zone) {
                reader.top(handle, date, zone);
                reader.bottom(handle, date, zone);
                record.exists(1, zone);
                record.submit(nullptr);
            }
        }
        record.set(6, 0);
        for (int bar = 1; bar < barsPerDay; ++bar) {
            getAll();
        }
    }
}

template <typename Run>
double milliseconds(int dateCount, Run run) {
    submitted = 0;
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    // Checked after the clock has stopped, so it adds nothing to the time. One date must give 8
    // submissions, and 2520 dates 20,160. A dateCount above days would fail, as the extra dates
    // match no day.
    standins::require(submitted == dateCount * zonesPerDate, "a run draws every zone once");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Sorts its own copy, so the caller's order survives. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void measure(standins::Instance& instance, const Reader& reader, int dateCount) {
    const Record& record = instance.record;
    standins::replaceText(record.textInputValue, std::to_string(dateCount).c_str());
    instance.bar(0);  // loads the reader, and leaves the record set for run calls

    std::vector<double> study;
    std::vector<double> limit;
    std::vector<double> ratios;
    // Both sides run back to back in each round, so a slow spell of the machine tends to touch
    // both halves of a ratio.
    for (int round = 0; round < rounds; ++round) {
        study.push_back(milliseconds(dateCount, [&] { runStudy(instance.host, record); }));
        limit.push_back(milliseconds(dateCount, [&] { runLimit(reader, record); }));
        ratios.push_back(study.back() / limit.back());
    }
    // The last column is the median of the ratios, not the ratio of the medians: 2/1, 4/4 and 9/3
    // give 2, while the medians 4 and 3 would give 1.33.
    std::printf("%12d  %8.2f  %8.2f  %5.2f\n", dateCount, median(study), median(limit),
                median(ratios));
}

std::vector<double> minuteBars() {
    std::vector<double> bars;
    for (int day = 0; day < days; ++day) {
        for (int bar = 0; bar < barsPerDay; ++bar) {
            // The last bar gets (570 + 389) / 1440, which is 15:59, so a day's bars all keep the
            // same whole part.
            bars.push_back(firstDay + day + (570 + bar) / 1440.0);  // from 09:30
        }
    }
    return bars;
}

}  // namespace
}  // namespace bench

int main() {
    using namespace bench;
    standins::Host host;
    standins::Instance instance(host);
    instance.setBars(minuteBars());
    useCheapCallbacks(instance.record);
    instance.defaultsPass();
    const Reader reader;

    std::printf("%d days of %d bars, %d zones a date; medians of %d rounds\n", days, barsPerDay,
                zonesPerDate, rounds);
    std::puts("reader dates    DLL ms  limit ms  ratio");
    measure(instance, reader, 1);
    measure(instance, reader, days);
    return 0;
}
