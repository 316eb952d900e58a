#pragma once

#include <cstdint>

#include "host/study_record.h"

namespace study {

/// Hands out the line number for a new drawing on the record's chart. All instances and charts
/// share one rising sequence, which starts at 2 and skips the numbers that the chart has in use.
std::int32_t takeLineNumber(host::StudyRecord& record);

}  // namespace study
