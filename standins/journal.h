#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace standins {

/// Ends the process when one side has broken its contract with the other.
inline void require(bool holds, const char* contract) {
    if (!holds) {
        std::fprintf(stderr, "broken contract: %s\n", contract);
        std::fflush(stderr);
        std::abort();
    }
}

/// The calls that the study makes to the host, the reader and the kernel, in order.
struct Journal {
    std::vector<std::string> calls;  // each like "set(3, -1)"

    /// Runs inside each call, before it is answered. This is where a test acts behind the study's
    /// back.
    std::function<void(const std::string& call)> onCall;

    template <typename... Arguments>
    void note(const char* name, Arguments... arguments) {
        std::string list;
        ((list += (list.empty() ? "" : ", ") + spelled(arguments)), ...);
        calls.push_back(name + ('(' + list + ')'));
        if (onCall) {
            onCall(calls.back());
        }
    }

private:
    static std::string spelled(std::int64_t number) { return std::to_string(number); }
    static std::string spelled(const char* text) { return text; }
};

/// Process-wide, because none of the calls carries a pointer to a context.
extern Journal journal;

}  // namespace standins
