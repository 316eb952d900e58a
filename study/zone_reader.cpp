#include "study/zone_reader.h"

#include <windows.h>

namespace study {
namespace {

/// Names no drive, so the loader looks on the process's current one.
constexpr const char* readerPath = R"(\Bralmoven\BLVZoneReader64.dll)";

/// Fills in one entry point, and tells whether the library has it.
template <typename Function>
bool lookUp(HMODULE module, Function*& entryPoint, const char* name) {
    // By way of void (*)(), which compilers accept as "a function of any type".
    const auto address = reinterpret_cast<void (*)()>(GetProcAddress(module, name));
    entryPoint = reinterpret_cast<Function*>(address);
    return entryPoint != nullptr;
}

}  // namespace

void LoadZoneReader() {
    HMODULE module = LoadLibraryA(readerPath);
    binding.attempted = true;
    if (module == nullptr) {
        return;
    }

    ZoneReader& reader = binding.reader;
    bool complete = lookUp(module, reader.QMRNewSlash, "QMRNewSlash");
    complete &= lookUp(module, reader.QMRDel, "QMRDel");
    complete &= lookUp(module, reader.QMRZoneCount, "QMRZoneCount");
    complete &= lookUp(module, reader.QMRDateCount, "QMRDateCount");
    complete &= lookUp(module, reader.QMRDate, "QMRDate");
    complete &= lookUp(module, reader.QMRZoneBot, "QMRZoneBot");
    complete &= lookUp(module, reader.QMRZoneTop, "QMRZoneTop");
    binding.loaded = complete;
}

}  // namespace study
