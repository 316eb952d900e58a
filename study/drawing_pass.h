#pragma once

#include <cstdint>

#include "host/study_record.h"
#include "study/instance_state.h"
#include "study/zone_reader.h"

namespace study {

/// How the user wants the zones drawn.
struct ZoneStyle {
    std::int32_t colour;
    float adjustment;  // added to every top and bottom
};

/// Draws the zones of every reader date that falls on the current bar's day, and stores whether
/// there was such a date. Drawings of earlier passes are left as they are.
void drawZones(host::StudyRecord& record, const ZoneReader& reader, InstanceState state,
               ZoneStyle style);

}  // namespace study
