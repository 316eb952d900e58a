/*
 * Keeps a text either as a process-heap block of its own or as borrowed characters, with heapOwned
 * deciding whether a release frees anything.
 */
#include "host/text.h"

#include <windows.h>

#include <cstring>

namespace host {

const char* readText(const Text& text) {
    return text.data != nullptr ? text.data : &emptyText;
}

// source must not point into the text's own block, which is freed before source is measured.
void assignText(Text& text, const char* source) {
    releaseText(text);
    text.heapOwned = 0;
    text.valueSet = 0;
    text.data = text.fallback;

    const std::size_t size = std::strlen(source) + 1;
    if (auto* block = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size))) {
        text.data = block;
        std::memcpy(block, source, size);
        text.heapOwned = 1;
    }
    text.valueSet = 1;
}

void releaseText(const Text& text) {
    if (text.heapOwned != 0 && text.data != nullptr) {
        HeapFree(GetProcessHeap(), 0, const_cast<char*>(text.data));
    }
}

}  // namespace host
