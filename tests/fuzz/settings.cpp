// The settings, "save-settings.txt".

#include "round_trip.hpp"

namespace pellvane::fuzz {
namespace {

struct SettingsReader {
    SaveFolder& folder;
    Profile profile{folder.saves, false};

    bool read() {
        return without_errors(folder.log, [&] { profile.settings_read(); });
    }
    // A flip makes the written value differ from the one read, whichever that was.
    void change() { profile.settings.windowed = !profile.settings.windowed; }
    bool write() { return profile.settings_write(); }
    // The text is made through the fresh folder, so taking it leaves alone the save file that the
    // second reader has yet to read.
    std::string state() const { return settings_state(folder, profile.settings); }
};

}  // namespace
}  // namespace pellvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return pellvane::fuzz::check_file<pellvane::fuzz::SettingsReader>(pellvane::file_save_settings, {data, size});
}
