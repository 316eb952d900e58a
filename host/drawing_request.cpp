/*
 * Builds one drawing request on the stack, submits it, and then releases its two texts.
 */
#include "host/drawing_request.h"

namespace host {

void drawBand(StudyRecord& record, std::int32_t lineNumber, double top, double bottom,
              std::int32_t colour, std::int32_t day) {
    DrawingRequest request;
    request.chartNumber = record.chartNumber;
    request.lineNumber = lineNumber;
    request.top = static_cast<float>(top);
    request.bottom = static_cast<float>(bottom);
    request.firstColour = colour;
    request.secondColour = colour;
    request.start = day;
    // The sum is formed as a double, so even the highest day cannot overflow.
    request.end = day + 1.0;

    record.submitDrawing(&request);

    releaseText(request.secondText);
    releaseText(request.firstText);
}

}  // namespace host
