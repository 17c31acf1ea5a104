#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/geometry.hpp"

struct SDL_Window;

namespace pellvane {

/// The sides that a window may be asked for, in window units. A window shrunk to fit the screen keeps the smallest.
inline constexpr int kSmallestWindowSide = 64, kLargestWindowSide = 8192;

/// SDL's video system, on the user's display or on none. Throws StartupError.
class Video {
public:
    explicit Video(bool on_display);
    Video(const Video&) = delete;
    ~Video();

    /// In the units that windows are measured in, which on a dense display are several pixels.
    Size desktop_size() const;
};

/// A window and its OpenGL ES 3 context. It stays hidden until its first frame. Throws StartupError.
class Window {
public:
    Window(const std::string& title, Size size);

    void make_current() const;
    void present();
    void set_icon(const std::filesystem::path& file);
    void set_fullscreen(bool fullscreen);
    void set_vsync(bool wanted);

    /// In the units of mouse events.
    Size size() const;
    Size pixels() const;

private:
    void centre_on(int display, Size new_size);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::optional<Size> windowed_size_;  ///< Set while it is full screen.
    bool shown_ = false;
};

}  // namespace pellvane
