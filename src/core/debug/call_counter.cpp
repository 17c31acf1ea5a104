/*
 * Tallies function entries by address while counting is on, and turns the tally into a sorted
 * report. The flag and the tally belong to a thread, so a report covers only the calls of the
 * thread that asks for it. Counting pauses inside the hook and while the report is built, which
 * keeps the hook from recursing and the map from changing under the loop.
 */
#include "core/debug/call_counter.hpp"

#include <cxxabi.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace pellvane {

namespace {

// The compiler's hook takes no context, so this state cannot be handed down like all other.
thread_local bool counting = false;
thread_local std::unordered_map<void*, long> calls;

std::string function_name(void* function) {
    Dl_info info{};
    dladdr(function, &info);
    if (!info.dli_sname)
        return fmt::format("+{:#x}", static_cast<char*>(function) - static_cast<char*>(info.dli_fbase));
    // The demangler allocates with malloc, hence `std::free`. It returns null for a name that is
    // not mangled, such as a C function's, and the raw symbol is then used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : info.dli_sname;
}

}  // namespace

// Stopping keeps the tally, so counting that starts again adds to it.
void set_call_counting(bool on) {
    counting = on;
}

std::string function_usage_report() {
    const bool was_counting = std::exchange(counting, false);
    std::multimap<long, void*, std::greater<>> by_count;
    for (const auto& [function, count] : calls) by_count.emplace(count, function);
    std::string report = "Calls\tFunction\n";
    for (const auto& [count, function] : by_count) report += fmt::format("{}\t{}\n", count, function_name(function));
    counting = was_counting;
    return report;
}

extern "C" [[gnu::no_instrument_function]] void __cyg_profile_func_enter(void* function, void* /*caller*/) {
    if (!counting) return;
    counting = false;  // Counting makes calls of its own.
    ++calls[function];
    counting = true;
}

extern "C" [[gnu::no_instrument_function]] void __cyg_profile_func_exit(void* /*function*/, void* /*caller*/) {}

}  // namespace pellvane
