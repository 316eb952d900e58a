#pragma once

// What a Linux build has in place of the platform's header: just the calls that we make.

#include <cstddef>
#include <cstdint>

using BOOL = int;
using DWORD = std::uint32_t;
using SIZE_T = std::size_t;
using HANDLE = void*;
using HMODULE = void*;
using FARPROC = void (*)();

extern "C" {

/// Takes only paths rooted at the current drive, and the working directory plays that drive.
HMODULE LoadLibraryA(const char* path);
FARPROC GetProcAddress(HMODULE library, const char* name);
HANDLE GetProcessHeap();
void* HeapAlloc(HANDLE heap, DWORD flags, SIZE_T size);
BOOL HeapFree(HANDLE heap, DWORD flags, void* block);

// For the stand-ins; the study calls neither.
BOOL FreeLibrary(HMODULE library);
HMODULE GetModuleHandleA(std::nullptr_t program);
}
