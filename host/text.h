#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

/// The study's own empty text. It has one address throughout the library.
inline constexpr char emptyText = '\0';

/// A text in one of the host's records. Whoever replaces or ends it frees a heap-owned block,
/// whichever side allocated that block.
struct Text {
    const char* data;        // may be null
    std::int32_t heapOwned;  // nonzero: data is a block of the process heap
    std::int32_t valueSet;   // 0 while an assignment is under way, 1 after it
    const char* fallback;    // the owner's empty text; never freed
};
static_assert(offsetof(Text, data) == 0x00);
static_assert(offsetof(Text, heapOwned) == 0x08);
static_assert(offsetof(Text, valueSet) == 0x0c);
static_assert(offsetof(Text, fallback) == 0x10);
static_assert(sizeof(Text) == 24);

/// The text's characters. Never null.
const char* readText(const Text& text);

/// Replaces the text with a heap copy of source. Out of memory, the text shows its fallback.
void assignText(Text& text, const char* source);

/// Frees the text's block if it owns one. The fields are left dangling: do not read them again.
void releaseText(const Text& text);

}  // namespace host
