/*
 * Notes each of the study's watched kernel calls in the journal, then passes it on, or returns
 * null where kernelFaults asks for that. The note comes first, so a journal hook can still set the
 * fault for the very call being noted.
 */
#include "standins/kernel.h"

#include <cstring>

#include "standins/host.h"
#include "standins/journal.h"

namespace standins {

KernelFaults kernelFaults;

HMODULE watchedLoadLibraryA(const char* path) {
    journal.note("LoadLibraryA", path);
    return LoadLibraryA(path);
}

FARPROC watchedGetProcAddress(HMODULE library, const char* name) {
    journal.note("GetProcAddress", name);
    return name == kernelFaults.missingName ? nullptr : GetProcAddress(library, name);
}

void* watchedHeapAlloc(HANDLE heap, DWORD flags, SIZE_T size) {
    require(heap == GetProcessHeap() && flags == 0, "texts come from the process heap, flags 0");
    journal.note("HeapAlloc", static_cast<std::int64_t>(size));
    // A value of 2 lets the next allocation through and fails the one after; at 0 none is made to
    // fail.
    const bool fails = (kernelFaults.failingAllocations & 1U) != 0;
    kernelFaults.failingAllocations >>= 1U;
    return fails ? nullptr : std::memset(HeapAlloc(heap, flags, size), int(marker), size);
}

BOOL watchedHeapFree(HANDLE heap, DWORD flags, void* block) {
    require(heap == GetProcessHeap() && flags == 0, "texts go back to the process heap, flags 0");
    require(block != nullptr, "a text without data is not freed");
    journal.note("HeapFree", static_cast<const char*>(block));
    return HeapFree(heap, flags, block);
}

}  // namespace standins
