/*
 * Reads the process's resident memory from Linux's /proc/self/status, word by word.
 */
#include "engine/platform/process.hpp"

#include <fstream>
#include <string>

namespace pellvane {

double resident_mebibytes() {
    constexpr double kKibibytesPerMebibyte = 1024;
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // "VmRSS: 20480 kB" gives 20 MiB.
        if (word == "VmRSS:" && status >> kibibytes) break;
    }
    return kibibytes / kKibibytesPerMebibyte;
}

}  // namespace pellvane
