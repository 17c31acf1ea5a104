#pragma once

#include <string>

namespace pellvane {

/// The local date and time now, in a format of `std::strftime`.
std::string local_time_text(const char* format);

}  // namespace pellvane
