#include <windows.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "standins/kernel.h"

HMODULE LoadLibraryA(const char* path) {
    std::string rooted = path;
    std::replace(rooted.begin(), rooted.end(), '\\', '/');
    return dlopen((std::filesystem::current_path().string() + rooted).c_str(), RTLD_NOW);
}

FARPROC GetProcAddress(HMODULE library, const char* name) {
    return reinterpret_cast<FARPROC>(dlsym(library, name));
}

HANDLE GetProcessHeap() {
    static char heap;
    return &heap;
}

void* HeapAlloc(HANDLE /*heap*/, DWORD /*flags*/, SIZE_T size) {
    return std::malloc(size);
}

BOOL HeapFree(HANDLE /*heap*/, DWORD /*flags*/, void* block) {
    std::free(block);
    return 1;
}

BOOL FreeLibrary(HMODULE library) {
    return dlclose(library) == 0 ? 1 : 0;
}

HMODULE GetModuleHandleA(std::nullptr_t /*program*/) {
    return dlopen(nullptr, RTLD_NOW);
}

// Nothing is left to do: a Linux build of the study is compiled against the watched names.
void standins::watchKernelCalls(HMODULE /*library*/) {}
