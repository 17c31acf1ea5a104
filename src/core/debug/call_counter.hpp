#pragma once

#include <string>

// Counts function calls for `debug_function_counting`. The compiler reports calls only in a build configured with
// PELLVANE_COUNT_CALLS; in any other the report stays empty.

namespace pellvane {

void set_call_counting(bool on);

/// A header, then a line for each function, most called first: the count, a tab and the function's name, or its offset
/// in the program (for addr2line) where the name is not known.
std::string function_usage_report();

}  // namespace pellvane
