#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"

namespace pellvane::test {

/// A temporary save folder and a record of the log. It outlives the engines or games that are booted on it.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    /// For a headless engine on the baked assets.
    EngineOptions options(DeviceProfile device = DeviceProfile::desktop);
    /// The same on an empty asset folder, for `write_asset` to fill.
    EngineOptions options_with_own_assets();
    void write_asset(const std::string& path, std::string_view bytes) const;

    std::filesystem::path saves() const { return folder_ / "saves"; }
    std::filesystem::path own_assets() const { return folder_ / "assets"; }
    /// How many lines of the log contain `text`.
    int logged(std::string_view text) const;

    std::vector<std::string> lines;

private:
    std::filesystem::path folder_;
};

/// Moves the mouse there, presses and releases.
void click(Engine& engine, Point at);
void press_key(Engine& engine, const std::string& name);

}  // namespace pellvane::test
