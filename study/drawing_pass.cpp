/*
 * Compares the current bar's day with each reader date and, on a match, draws one band for each
 * zone of that date, with a line number taken just before. The state is passed by value, so the
 * handle and counts stay fixed during the pass, even if the host's persistent integers change.
 */
#include "study/drawing_pass.h"

#include "host/drawing_request.h"
#include "study/days.h"
#include "study/line_numbers.h"

namespace study {
namespace {

void drawZonesOfDate(host::StudyRecord& record, const ZoneReader& reader, InstanceState state,
                     ZoneStyle style, std::int32_t dateIndex, std::int32_t day) {
    const double adjustment = style.adjustment;
    for (std::int32_t zoneIndex = 0; zoneIndex < state.zoneCount; ++zoneIndex) {
        const double top = reader.QMRZoneTop(state.handle, dateIndex, zoneIndex);
        const double bottom = reader.QMRZoneBot(state.handle, dateIndex, zoneIndex);
        const std::int32_t lineNumber = takeLineNumber(record);
        host::drawBand(record, lineNumber, top + adjustment, bottom + adjustment, style.colour,
                       day);
    }
}

}  // namespace

void drawZones(host::StudyRecord& record, const ZoneReader& reader, InstanceState state,
               ZoneStyle style) {
    bool matched = false;
    for (std::int32_t dateIndex = 0; dateIndex < state.dateCount; ++dateIndex) {
        const double readerDate = reader.QMRDate(state.handle, dateIndex);
        // Taken anew for each date: the host may have changed the record in the meantime.
        const Day day = barDay(record, record.barIndex);
        // Without the first test, a bar without a day would match a NaN date, since both give
        // noDay. It also keeps the cast below within 32 bits.
        if (day != noDay && day == zoneDay(readerDate)) {
            drawZonesOfDate(record, reader, state, style, dateIndex,
                            static_cast<std::int32_t>(day));
            matched = true;
        }
    }
    record.setPersistent(dateMatchedKey, matched ? 1 : 0);
}

}  // namespace study
