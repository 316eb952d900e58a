#pragma once

#include <windows.h>

#include "standins/journal.h"

#ifdef _WIN32
#define STANDIN_EXPORT extern "C" __declspec(dllexport)
#else
#define STANDIN_EXPORT extern "C"
#endif

namespace standins {

/// Looks up a function that the library must have.
template <typename Function>
void findExport(HMODULE library, Function*& function, const char* name) {
    const auto address = reinterpret_cast<void (*)()>(GetProcAddress(library, name));
    require(address != nullptr, (std::string(name) + " is exported").c_str());
    function = reinterpret_cast<Function*>(address);
}

}  // namespace standins
