/*
 * Compares the version stamped in the settings with the last version that each step applies to,
 * and repairs the saved data where the stamp is old enough. The steps run oldest first and work on
 * the player data held by the profile. Each says whether its result was written, and the settings
 * are written only when none failed. A step may therefore run again at a later start and has to
 * cope with data that it has already changed.
 */
#include "core/saves/version_check.hpp"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "core/profile.hpp"
#include "engine/base/log.hpp"

namespace pellvane {

namespace {

// Settings without a stamp count as 0.9.20, which is exactly the limit of the oldest step, so
// every step applies to them.
constexpr char kUnstampedVersion[] = "0.9.20";
constexpr char kOldPlayerDataFile[] = "player_data.pvl";

// The last version of the data that each step applies to.
constexpr DataVersion kOldFileName{0, 9, 20};
constexpr DataVersion kMisspeltAchievements{1, 0, 8};
constexpr DataVersion kBeforeCurrentFormat{1, 1, 4};

/// Takes a run of digits and the character after it off the front of the text.
bool take_number(std::string_view& text, int& number) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // When the digits overflow an int, from_chars leaves the number alone but still moves past
    // them; the largest int makes that part compare as newest.
    if (error != std::errc()) number = std::numeric_limits<int>::max();
    text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
    return true;
}

}  // namespace

DataVersion DataVersion::parse(std::string_view text) {
    // Tries each position in turn: "v1.0.8" fails at the v, then gives 1, 0 and 8. A failed try
    // uses up only its own copy of the text.
    for (; !text.empty(); text.remove_prefix(1)) {
        std::string_view rest = text;
        DataVersion found;
        if (take_number(rest, found.major) && take_number(rest, found.minor) && take_number(rest, found.build)) {
            return found;
        }
    }
    return {};
}

void VersionCheck::check() {
    const std::string text = profile_.settings.data_version.value_or(kUnstampedVersion);
    const DataVersion stored = DataVersion::parse(text);
    log_.info(fmt::format("Checking version differences... current version is {}, data version is {}", version, text));
    log_.info(fmt::format("version check: major.minor.build = {}.{}.{}", stored.major, stored.minor, stored.build));

    bool all_written = true;
    if (stored <= kOldFileName) {
        log_.info("We found an old version: " + text);
        all_written &= move_old_player_data();
    }
    // The &= runs this step even when the one before has failed; && would skip it.
    if (stored <= kMisspeltAchievements) all_written &= rename_misspelt_achievements();
    if (stored <= kBeforeCurrentFormat) log_.info("version check: found earlier than 1.1.5 data.");
    if (all_written) profile_.settings_write();
}

bool VersionCheck::move_old_player_data() {
    auto record = saves_.load_table(kOldPlayerDataFile);
    if (!record) return true;
    profile_.player_data_adopt(std::move(*record));
    if (!profile_.player_data_flush()) return false;
    // Comes after the flush, so that a failed write leaves the old file for the next try.
    saves_.erase(kOldPlayerDataFile);
    return true;
}

bool VersionCheck::rename_misspelt_achievements() {
    log_.info("CHECKING BUILD 8");
    const bool rippers = rename_achievement("kill_50_radripper", "kill_50_radrippers", "FIXED RAD RIPPERS");
    // Called before the results are combined, since || would skip this name once the first had
    // been found.
    const bool jones = rename_achievement("kill_50_weridarmjones", "kill_50_weirdarmjones", "FIXED WEIRD ARM JONES");
    return !(rippers || jones) || profile_.player_data_flush();
}

bool VersionCheck::rename_achievement(std::string_view from, std::string_view to, std::string_view report) {
    auto& achievements = profile_.player_data.achievements;
    auto old = achievements.extract(std::string(from));
    if (!old) return false;
    old.mapped().complete = false;
    // Everything but the completion flag carries over, and a record already under the new name is
    // replaced.
    achievements[std::string(to)] = old.mapped();
    log_.info(report);
    return true;
}

}  // namespace pellvane
