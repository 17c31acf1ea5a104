/*
 * Works out the sizes of the device, canvas and window, and draws the canvas either in a visible
 * window or into an image. The constructor settles the sizes; `renderer` creates what is still
 * missing for drawing on first use. `show` and `render` both get their GPU through it, then set a
 * target, clear it, run the drawing and end the frame.
 */
#include "engine/platform/screen.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "engine/platform/profiles.hpp"
#include "engine/render/painter.hpp"

namespace pellvane {

namespace {

/// The most of the desktop that a window takes unless it is given a size.
constexpr double kWindowShare = 0.75;
constexpr Size kUnseenWindow{16, 16};

Bounds box_of(Size size) {
    return {0, 0, size.width, size.height};
}

Size landscape(Size size) {
    return {std::max(size.width, size.height), std::min(size.width, size.height)};
}

// A canvas of 1136 x 640 on a desktop of 1920 x 1080 may take 1440 x 810, and gets 1438 x 810.
Size default_window(Size canvas, Size desktop) {
    return letterbox(canvas, {desktop.width * kWindowShare, desktop.height * kWindowShare}).size();
}

/// The size asked for, shrunk in its own shape where the desktop is smaller, but with neither side below the smallest.
Size fitted_window(Size wanted, Size desktop, Log& log) {
    if (wanted.width <= desktop.width && wanted.height <= desktop.height) return wanted;
    const Size shrunk = letterbox(wanted, desktop).size();
    const Size fitted{std::max<double>(shrunk.width, kSmallestWindowSide),
                      std::max<double>(shrunk.height, kSmallestWindowSide)};
    log.warning(fmt::format("A window of {} x {} is larger than the screen of {} x {}, so it is {} x {}.", wanted.width,
                            wanted.height, desktop.width, desktop.height, fitted.width, fitted.height));
    return fitted;
}

}  // namespace

// The tighter side sets the scale: 1136 x 640 in 1920 x 1080 is scaled by 1.6875 to 1917 x 1080,
// one pixel from the left. Neither side of the canvas may be 0, and the box is at least one pixel
// each way.
Bounds letterbox(Size canvas, Size window) {
    const double scale = std::min(window.width / canvas.width, window.height / canvas.height);
    const auto pixels = [scale](double units) { return std::max(1.0, std::round(units * scale)); };
    const Size size{pixels(canvas.width), pixels(canvas.height)};
    return box_of(size).moved(
        {std::floor((window.width - size.width) / 2), std::floor((window.height - size.height) / 2)});
}

Screen::Screen(const EngineOptions& options, Log& log) : log_(log), interactive_(options.interactive) {
    // Comes first because the desktop's size is asked of it below.
    if (interactive_) video_.emplace(true);
    const bool own_screen = interactive_ && options.device == DeviceProfile::desktop;
    device_pixels_ =
        landscape(options.screen.value_or(own_screen ? video_->desktop_size() : model_of(options.device).screen));
    canvas_ = options.canvas_for ? options.canvas_for(device_pixels_) : device_pixels_;
    offscreen_pixels_ = options.screen ? letterbox(canvas_, *options.screen).size() : canvas_;
    if (!interactive_) return;
    const Size desktop = video_->desktop_size();
    window_.emplace(options.title,
                    options.screen ? fitted_window(*options.screen, desktop, log) : default_window(canvas_, desktop));
    window_->set_vsync(true);
    if (!options.icon.empty()) window_->set_icon(options.asset_dir / options.icon);
}

// Defined here because the header only declares `Renderer`, and its unique_ptr needs the whole
// type to delete it.
Screen::~Screen() = default;

Size Screen::canvas_pixels() const {
    return interactive_ ? letterbox(canvas_, window_->pixels()).size() : offscreen_pixels_;
}

Point Screen::to_canvas(Point in_window) const {
    // Uses the window's size and not its pixels, which can differ on dense displays. It needs a
    // window, so it is for interactive runs.
    return stretch(letterbox(canvas_, window_->size()), box_of(canvas_)).apply(in_window);
}

Renderer& Screen::renderer() {
    if (!video_) video_.emplace(false);
    if (!window_) window_.emplace("", kUnseenWindow);
    // The context must be current before the renderer is made, and again before each drawing.
    window_->make_current();
    if (!renderer_) renderer_ = std::make_unique<Renderer>(log_);
    return *renderer_;
}

void Screen::show(const Drawing& drawing) {
    // The picture is dropped, but the drawing still runs and its draw calls count.
    if (!interactive_) return void(render(box_of(canvas_), offscreen_pixels_, drawing));
    Gpu& gpu = renderer().gpu;
    const Bounds area = letterbox(canvas_, window_->pixels());
    gpu.set_target({.area = area});
    gpu.clear(colors::black);
    Painter painter(*renderer_, stretch(box_of(canvas_), box_of(area.size())));
    drawing(painter);
    gpu.end_frame();
    window_->present();
}

Bitmap Screen::render(const Bounds& area, Size pixels, const Drawing& drawing) {
    Gpu& gpu = renderer().gpu;
    // The picture may come out smaller than asked: with a limit of 4096, 8192 x 4096 becomes 4096
    // x 2048. The 1.0 in the list keeps a size of zero from dividing by zero.
    const double shrink = std::min(1.0, gpu.max_image_side() / std::max({pixels.width, pixels.height, 1.0}));
    const GpuImage image = gpu.make_blank_image({pixels.width * shrink, pixels.height * shrink});
    gpu.set_target({image.id(), box_of(image.size())});
    gpu.clear(colors::black);
    Painter painter(*renderer_, stretch(area, box_of(image.size())));
    drawing(painter);
    // Read before the frame is ended, while the image is still the target.
    Bitmap bitmap = gpu.read_target();
    gpu.end_frame();
    return bitmap;
}

long Screen::draw_calls() const {
    return renderer_ ? renderer_->gpu.draw_calls() : 0;
}

}  // namespace pellvane
