// A zone reader that costs as little as one can. Its text is the number of dates to hold, one for
// each day from the chart's first, and that number is also the handle.

#include <cstdlib>

#include "bench/workload.h"
#include "standins/exports.h"

STANDIN_EXPORT int QMRNewSlash(const char* text) {
    return std::atoi(text);
}

STANDIN_EXPORT void QMRDel(int /*handle*/) {}

STANDIN_EXPORT int QMRDateCount(int handle) {
    return handle;
}

STANDIN_EXPORT int QMRZoneCount(int /*handle*/) {
    return bench::zonesPerDate;
}

STANDIN_EXPORT double QMRDate(int /*handle*/, int date) {
    return bench::firstDay + date;
}

STANDIN_EXPORT double QMRZoneTop(int /*handle*/, int /*date*/, int /*zone*/) {
    return 2;
}

STANDIN_EXPORT double QMRZoneBot(int /*handle*/, int /*date*/, int /*zone*/) {
    return 1;
}
