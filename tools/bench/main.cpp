/*
 * Picks one of three benchmarks from the command line and returns its status. A count that cannot
 * be used is read as 0, which also counts as false, so the conditions fail and the usage text is
 * printed with status 2. Startup and driver errors go to stderr with status 1.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <string_view>

#include "bench/bench.hpp"
#include "drive/pilot.hpp"
#include "engine/base/startup_error.hpp"

namespace {

constexpr int kSceneFrames = 600;
constexpr int kLaps = 100;

constexpr const char* kUsage =
    "Usage: pellvane-bench sprites N FRAMES   the renderer alone, with N sprites\n"
    "       pellvane-bench scenes [FRAMES]    the game's busiest scenes, a line of JSON each\n"
    "       pellvane-bench laps [N]           memory and objects over N rounds of the game's scenes\n";

int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

/// The whole number that `text` is, if it is one of at least 1; otherwise 0.
int count_in(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // `end` stops at the first character that is no part of the number, so "12x" gives 0. So do an
    // empty text, whose value is 0, and "1000000", which is over the limit.
    return *end == '\0' && value >= 1 && value < 1'000'000 ? static_cast<int>(value) : 0;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "sprites" && argc == 4 && count_in(argv[2]) && count_in(argv[3])) {
        return pellvane::bench_sprites(count_in(argv[2]), count_in(argv[3]));
    }
    const int count = argc == 3 ? count_in(argv[2]) : 0;
    if (mode == "scenes" && (argc == 2 || count)) return pellvane::bench_scenes(argc == 2 ? kSceneFrames : count);
    if (mode == "laps" && (argc == 2 || count)) return pellvane::bench_laps(argc == 2 ? kLaps : count);
    return usage();
} catch (const pellvane::StartupError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
} catch (const pellvane::DriveError& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
