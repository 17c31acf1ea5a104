#pragma once

#include <sstream>
#include <string>

#include "drive/driver.hpp"

namespace pellvane::test {

/// Plays the script, and gives the driver's complaint, or nothing if it played to its end.
inline std::string complaint_about(Driver& driver, const std::string& script) {
    try {
        std::istringstream lines(script);
        driver.run_script(lines);
        return "";
    } catch (const DriveError& error) {
        return error.what();
    }
}

}  // namespace pellvane::test
