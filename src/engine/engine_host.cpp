// The side of the engine that faces the machine: starting, drawing and running in real time.

#include <thread>

#include "engine/engine.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/local_platform.hpp"
#include "engine/platform/pacer.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/outlines.hpp"
#include "engine/render/perspective.hpp"

namespace pellvane {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Pen kBodyOutline{.color = {0.2, 1, 0.3}, .width = 2, .closed = true};

Bounds canvas_box(const Display& display) {
    return {0, 0, display.canvas().width, display.canvas().height};
}

// The order is the stacking: physics outlines cover the game's tree, and the system layer covers
// both.
void paint_canvas(const Engine& engine, Painter& painter) {
    const Display& display = engine.display;
    if (display.background != colors::black) painter.fill_convex(corners_of(canvas_box(display)), display.background);
    painter.paint(display.root());
    if (engine.physics.debug_draw) {
        for (const auto& outline : engine.physics.outlines()) stroke_path(painter, outline, kBodyOutline);
    }
    painter.paint(display.system_layer());
}

bool save(const Bitmap& bitmap, const std::filesystem::path& file, Log& log) {
    if (save_bitmap(bitmap, file)) return true;
    log.error("Cannot write the picture " + file.string());
    return false;
}

}  // namespace

// Members are built in the order of their declaration, so `platform` can refer to what `platform_`
// already holds. Constructors that are given *this must not use members declared after them.
Engine::Engine(const EngineOptions& options)
    : log(options.log_sink),
      random(options.seed),
      files(options.asset_dir, options.data_dir, options.read_only_saves),
      screen_(std::make_unique<Screen>(options, log)),
      platform_(std::make_unique<LocalPlatform>(*this, *screen_, options)),
      platform(*platform_),
      assets(files, log),
      audio(files, log, options.interactive && !options.muted, options.sound_recording, options.record_buses),
      display(*this, screen_->canvas()),
      input(*this),
      scenes(*this) {}

Engine::~Engine() {
    // Runs in the body because the members, and with them the services that scenes and objects
    // use, are destroyed only after it.
    shut_down();
}

void Engine::draw() {
    screen_->show([this](Painter& painter) { paint_canvas(*this, painter); });
}

void Engine::run() {
    EventPump events(*this);
    Pacer pacer;
    // Carries out scene requests made before the run, so that they are in place for the first
    // pass.
    settle();
    for (auto last = Clock::now(); !exit_requested_;) {
        events.poll();
        const auto now = Clock::now();
        // Real time since the last pass becomes a number of whole steps, which may be 0.
        const int steps = pacer.steps_for(now - std::exchange(last, now));
        if (suspended_) {
            draw();
            events.wait();
            // Restarts the clock after the wait; otherwise the time spent suspended would come
            // back as steps to catch up on.
            last = Clock::now();
        } else if (steps == 0) {
            std::this_thread::sleep_for(pacer.until_next_step());
        } else {
            // Several due steps share one drawing: with 3 due, the game moves on three times and
            // is drawn once. A request to exit in the first leaves out the other two.
            for (int i = 0; i < steps && !exit_requested_; ++i) step();
            draw();
        }
    }
    exiting.emit();
    // Thrown only after `exiting` has been sent, so its listeners run for a failed start as well.
    if (start_failure_) throw StartupError(*start_failure_);
}

void Engine::fail_start(std::string reason) {
    start_failure_ = std::move(reason);
    // Only sets a flag, so the current step is finished before `run` leaves its loop.
    request_exit();
}

Bitmap Engine::screen_pixels() {
    return screen_->render(canvas_box(display), screen_->canvas_pixels(),
                           [this](Painter& painter) { paint_canvas(*this, painter); });
}

bool Engine::capture_screen(const std::filesystem::path& file) {
    return save(screen_pixels(), file, log);
}

bool Engine::capture(const DisplayObject& object, const std::filesystem::path& file, double scale) {
    const Bounds area = object.content_bounds();
    // Written as a negation so that a NaN size or scale is refused too, along with empty areas and
    // scales of 0 or less. These cases give false without a log entry, unlike a failed write.
    if (object.removed() || !(area.width() * scale > 0 && area.height() * scale > 0)) return false;
    const auto drawing = [&object](Painter& painter) {
        // Painting begins at the object and not at the root, so the transform of the groups above
        // it has to be put in first.
        const Transform above = object.parent() ? object.parent()->content_transform() : Transform{};
        Painter(painter.renderer(), painter.transform() * above).paint(object);
    };
    // An area of 50 x 20 at scale 2 becomes a picture of 100 x 40 pixels.
    return save(screen_->render(area, {area.width() * scale, area.height() * scale}, drawing), file, log);
}

}  // namespace pellvane
