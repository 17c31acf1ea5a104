#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/platform/window.hpp"
#include "engine/render/bitmap.hpp"

namespace pellvane {

class Log;
class Painter;
struct EngineOptions;
struct Renderer;

/// Where the canvas is drawn: letterboxed in a window, or offscreen. An offscreen one leaves the graphics system alone
/// until something is drawn.
class Screen {
public:
    using Drawing = std::function<void(Painter&)>;

    /// Throws StartupError.
    Screen(const EngineOptions& options, Log& log);
    ~Screen();

    Size canvas() const { return canvas_; }
    /// The size of the device's screen, which the canvas was chosen for.
    Size device_pixels() const { return device_pixels_; }
    /// The size that the canvas is drawn at now.
    Size canvas_pixels() const;
    /// Null when offscreen.
    Window* visible_window() { return interactive_ ? &*window_ : nullptr; }
    /// From the coordinates of a mouse event.
    Point to_canvas(Point in_window) const;

    /// Draws the canvas and presents it.
    void show(const Drawing& drawing);
    /// Draws an area of the canvas, on black.
    Bitmap render(const Bounds& area, Size pixels, const Drawing& drawing);
    long draw_calls() const;

private:
    Renderer& renderer();

    Log& log_;
    bool interactive_;
    std::optional<Video> video_;
    std::optional<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    Size device_pixels_;
    Size canvas_;
    Size offscreen_pixels_;
};

/// The largest box of the canvas's shape in the middle of the window, on whole pixels.
Bounds letterbox(Size canvas, Size window);

}  // namespace pellvane
