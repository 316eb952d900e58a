#include "study/zone_reader.h"

#include <windows.h>

namespace study {
namespace {

/// Names no drive, so the loader looks on the process's current one.
constexpr const char* readerPath = R"(\Bralmoven\BLVZoneReader64.dll)";

struct Binding {
    HMODULE module;
    ZoneReader reader;
    bool attempted;
    bool loaded;
};

/// Not locked: the host calls the study from one thread at a time.
constinit Binding binding{};

/// Fills in one entry point, and tells whether the library has it.
template <typename Function>
bool lookUp(Function*& entryPoint, const char* name) {
    // By way of void (*)(), which compilers accept as "a function of any type".
    const auto address = reinterpret_cast<void (*)()>(GetProcAddress(binding.module, name));
    entryPoint = reinterpret_cast<Function*>(address);
    return entryPoint != nullptr;
}

void LoadZoneReader() {
    binding.module = LoadLibraryA(readerPath);
    binding.attempted = true;
    if (binding.module == nullptr) {
        return;
    }

    ZoneReader& reader = binding.reader;
    bool complete = lookUp(reader.QMRNewSlash, "QMRNewSlash");
    complete &= lookUp(reader.QMRDel, "QMRDel");
    complete &= lookUp(reader.QMRZoneCount, "QMRZoneCount");
    complete &= lookUp(reader.QMRDateCount, "QMRDateCount");
    complete &= lookUp(reader.QMRDate, "QMRDate");
    complete &= lookUp(reader.QMRZoneBot, "QMRZoneBot");
    complete &= lookUp(reader.QMRZoneTop, "QMRZoneTop");
    binding.loaded = complete;
}

}  // namespace

const ZoneReader* bindZoneReader() {
    if (!binding.attempted) {
        LoadZoneReader();
    }
    return binding.loaded ? &binding.reader : nullptr;
}

}  // namespace study
