#include "standins/reader.h"

#include "standins/exports.h"

namespace standins {

Reader reader;

/// How the reader library finds the program's Reader.
STANDIN_EXPORT Reader* standInReader() {
    return &reader;
}

}  // namespace standins
