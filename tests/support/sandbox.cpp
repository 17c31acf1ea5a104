/*
 * Gives each sandbox a temporary folder with room for saves and assets, and hands out engine
 * options that point there and send the log back into the sandbox, where logged() searches it. The
 * free functions feed whole clicks and key presses to an engine.
 */
#include "support/sandbox.hpp"

#include <cstdlib>
#include <fstream>

namespace pellvane::test {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    std::string pattern = fs::temp_directory_path() / "pellvane-test-XXXXXX";
    // The template's last six letters are replaced in place, so pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("No temporary folder can be made.");
    folder_ = pattern;
    fs::create_directory(saves());
    fs::create_directory(own_assets());
}

Sandbox::~Sandbox() {
    // With an error code remove_all does not throw for a file it cannot delete, which would end
    // the program from a destructor.
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

EngineOptions Sandbox::options(DeviceProfile device) {
    // A test program at build/bin/tests takes its assets from build/assets.
    return {.asset_dir = fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets",
            .data_dir = saves(),
            .device = device,
            .log_sink = [this](std::string_view line) { lines.emplace_back(line); }};
}

EngineOptions Sandbox::options_with_own_assets() {
    EngineOptions own = options();
    own.asset_dir = own_assets();
    return own;
}

void Sandbox::write_asset(const std::string& path, std::string_view bytes) const {
    fs::create_directories((own_assets() / path).parent_path());
    std::ofstream(own_assets() / path, std::ios::binary) << bytes;
}

int Sandbox::logged(std::string_view text) const {
    const auto mentions = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, mentions));
}

void click(Engine& engine, Point at) {
    engine.input.feed_mouse_move(at);
    engine.input.feed_mouse_button(true);
    engine.input.feed_mouse_button(false);
}

void press_key(Engine& engine, const std::string& name) {
    engine.input.feed_key({.name = name, .down = true});
    engine.input.feed_key({.name = name, .down = false});
}

}  // namespace pellvane::test
