#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random_source.hpp"
#include "engine/base/startup_error.hpp"
#include "engine/display/display.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/input/input.hpp"
#include "engine/motion/scheduler.hpp"
#include "engine/particles/emitter.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/files.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/assets.hpp"
#include "engine/scene/scene.hpp"
#include "engine/text/text.hpp"

namespace pellvane {

class Screen;
struct Bitmap;

struct EngineOptions {
    std::string title;
    std::string icon;  ///< An asset path.
    std::filesystem::path asset_dir;
    std::filesystem::path data_dir;
    DeviceProfile device = DeviceProfile::desktop;
    bool simulator = false;
    /// Opens a window and the sound device. Otherwise nothing is heard, and drawing happens offscreen, on demand.
    bool interactive = false;
    bool muted = false;  ///< Leaves the sound device closed even so.
    /// Writes all that is heard to this WAV file instead of the speakers, in step with game time (audio/recording.hpp).
    std::filesystem::path sound_recording;
    /// Writes each bus of the mix beside the recording as well (audio/audio.hpp).
    bool record_buses = false;
    /// For tests: the save folder refuses all writes, as one on a read-only file system does.
    bool read_only_saves = false;
    /// In pixels. By default the desktop's or the profile's, or 1136 x 640 for a desktop that is not interactive.
    std::optional<Size> screen;
    /// The canvas for a screen of a size in pixels; by default that size.
    std::function<Size(Size screen)> canvas_for;
    AlertFonts alert_fonts;
    std::uint64_t seed = 1;
    Log::Sink log_sink;
};

/// The platform layer: its services, and the step that drives them. It knows nothing of the game.
class Engine {
public:
    /// Throws StartupError.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Moves the game on by kStep: timers, tweens, physics, audio, then frame listeners.
    void step();
    /// Steps until that much game time has passed.
    void advance(Ms time);
    /// Draws the tree and presents it.
    void draw();
    /// Takes input, steps and draws in real time, until an exit is requested.
    void run();
    void request_exit() { exit_requested_ = true; }
    /// Ends the run as a start that cannot go on: `run` then throws StartupError with the reason, so that the program
    /// says why and ends with a failure.
    void fail_start(std::string reason);
    const std::optional<std::string>& start_failure() const { return start_failure_; }
    bool exit_requested() const { return exit_requested_; }
    /// Drops all scenes and removes every display object, while the services that they use still exist.
    void shut_down();

    Ms now() const { return scheduler.now(); }

    /// The canvas as it looks now (render/bitmap.hpp).
    Bitmap screen_pixels();
    /// Writes the canvas as it looks now, as PNG or JPEG by the file's ending.
    bool capture_screen(const std::filesystem::path& file);
    /// Writes one object, whole even where it is off the canvas, on black, at `scale` pixels to the canvas unit.
    bool capture(const DisplayObject& object, const std::filesystem::path& file, double scale = 1);

    /// Keeps an object in memory until the end of the step: for replacing one from inside its own callback.
    void retire(std::shared_ptr<void> object) { retired_.push_back(std::move(object)); }
    /// Carries out pending scene requests and frees what was removed. Call only when no callback is running.
    void settle();

    /// While suspended (minimised, or without focus) `run` takes no steps and all sound is held.
    void set_suspended(bool now_suspended);
    bool is_suspended() const { return suspended_; }
    Signal<> suspended;
    Signal<> resumed;
    /// Sent once when `run` is about to return, whether the game asked or the window was closed.
    Signal<> exiting;

    /// The window and renderer, which game code has no need of.
    Screen& screen() { return *screen_; }

    Log log;
    RandomSource random;
    Files files;
    Scheduler scheduler;

private:
    // Declared between the services because they are built in this order.
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Platform> platform_;

public:
    Platform& platform;
    Assets assets;
    Audio audio;
    Physics physics;
    Display display;
    Input input;
    Scenes scenes;

private:
    void free_retired();

    std::vector<std::shared_ptr<void>> retired_;
    bool exit_requested_ = false;
    std::optional<std::string> start_failure_;
    bool suspended_ = false;
};

}  // namespace pellvane
