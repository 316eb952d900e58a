#include "study/line_numbers.h"

namespace study {
namespace {

/// Not locked: the host calls the study from one thread at a time.
constinit std::int32_t lastLineNumber = 1;

/// The next number up. The highest is followed by the lowest.
std::int32_t successor(std::int32_t number) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + 1U);
}

/// The first number above start that names no drawing. Relies on the host having one free.
std::int32_t NextFreeLineNumber(host::StudyRecord& record, std::int32_t start) {
    std::int32_t candidate = successor(start);
    while (record.drawingExists(record.chartNumber, candidate) != 0) {
        candidate = successor(candidate);
    }
    return candidate;
}

}  // namespace

std::int32_t takeLineNumber(host::StudyRecord& record) {
    lastLineNumber = NextFreeLineNumber(record, lastLineNumber);
    return lastLineNumber;
}

}  // namespace study
