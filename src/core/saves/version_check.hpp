#pragma once

#include <compare>
#include <string_view>

namespace pellvane {

class Log;
class Profile;
class SaveFiles;

struct DataVersion {
    int major = 1;
    int minor = 0;
    int build = 0;

    /// The first three runs of digits that stand one character apart; 1.0.0 when there are none.
    static DataVersion parse(std::string_view text);

    auto operator<=>(const DataVersion&) const = default;
};

/// Brings the saves of earlier versions up to date, once, after the settings and the player data have been read.
class VersionCheck {
public:
    VersionCheck(Profile& profile, SaveFiles& saves, Log& log) : profile_(profile), saves_(saves), log_(log) {}

    /// Runs the steps that the stored version calls for and stamps the settings. When a step cannot write its result
    /// there is no stamp, so that the next start tries again.
    void check();

private:
    bool move_old_player_data();
    bool rename_misspelt_achievements();
    bool rename_achievement(std::string_view from, std::string_view to, std::string_view report);

    Profile& profile_;
    SaveFiles& saves_;
    Log& log_;
};

}  // namespace pellvane
