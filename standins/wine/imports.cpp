// Watches the DLL that ships, with no special build, by changing its import table in memory.

#include <string_view>

#include "standins/journal.h"
#include "standins/kernel.h"

namespace standins {
namespace {

// A module handle is the address at which the image is loaded, and the offsets in its headers
// count from there.
template <typename Structure>
Structure* inImage(HMODULE library, ULONGLONG offset) {
    return reinterpret_cast<Structure*>(reinterpret_cast<char*>(library) + offset);
}

/// Where the loader has put the address of a function that the library imports by name.
ULONGLONG* importedAddress(HMODULE library, std::string_view name) {
    const auto headersAt = static_cast<ULONGLONG>(inImage<IMAGE_DOS_HEADER>(library, 0)->e_lfanew);
    const auto& headers = inImage<IMAGE_NT_HEADERS>(library, headersAt)->OptionalHeader;
    const DWORD importsAt = headers.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    // The list of imported DLLs has no count; an entry whose Name is 0 ends it.
    for (auto* dll = inImage<IMAGE_IMPORT_DESCRIPTOR>(library, importsAt); dll->Name != 0; ++dll) {
        // The loader overwrites the FirstThunk table with addresses, while this one keeps the
        // names. Both share their indexes: the name at 3 belongs to the address 24 bytes into the
        // other.
        const auto* names = inImage<ULONGLONG>(library, dll->OriginalFirstThunk);
        for (int index = 0; names[index] != 0; ++index) {
            if (inImage<IMAGE_IMPORT_BY_NAME>(library, names[index])->Name == name) {
                return inImage<ULONGLONG>(library, dll->FirstThunk) + index;
            }
        }
    }
    return nullptr;
}

template <typename Function>
void redirect(HMODULE library, std::string_view name, Function* replacement) {
    ULONGLONG* address = importedAddress(library, name);
    require(address != nullptr, "the study imports each of the watched kernel calls");
    DWORD oldProtection = 0;
    // The loader may have left the table read-only, and then the write below would fault.
    VirtualProtect(address, sizeof *address, PAGE_READWRITE, &oldProtection);
    *address = reinterpret_cast<ULONGLONG>(replacement);
}

}  // namespace

// Only this library's table changes, so the watched functions still reach the real kernel calls
// and not themselves. A fresh load brings a fresh table and needs this again.
void watchKernelCalls(HMODULE library) {
    redirect(library, "LoadLibraryA", watchedLoadLibraryA);
    redirect(library, "GetProcAddress", watchedGetProcAddress);
    redirect(library, "HeapAlloc", watchedHeapAlloc);
    redirect(library, "HeapFree", watchedHeapFree);
}

}  // namespace standins
