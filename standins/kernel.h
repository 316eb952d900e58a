#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

// A watch on the study's kernel calls: each one is noted in the journal and can be made to fail.
// A load fails as it does for a user, from a current drive that has no reader.

namespace standins {

struct KernelFaults {
    std::string missingName;           // the look-up of this name finds nothing
    std::uint32_t failingAllocations;  // a bit for each coming allocation, the lowest first
};

extern KernelFaults kernelFaults;

/// Sends the kernel calls of a loaded study library to the four functions below.
void watchKernelCalls(HMODULE library);

extern "C" {
HMODULE watchedLoadLibraryA(const char* path);
FARPROC watchedGetProcAddress(HMODULE library, const char* name);
void* watchedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size);
BOOL watchedHeapFree(HANDLE heap, DWORD flags, void* block);
}

}  // namespace standins
