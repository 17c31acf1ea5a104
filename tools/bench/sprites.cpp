// Times the renderer on a busy scene: five scrolling layers, many spinning sprites and twenty labels.
//
// It reads ./assets/: layer0.png to layer4.png (1136 x 640), atlas.png (8 x 8 cells of 64 pixels) and font.ttf. It
// prints "first" once the first frame is on screen, and then the median and the 95th percentile of the frame times in
// ms.

#include "bench/bench.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"
#include "engine/platform/event_pump.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/screen.hpp"

namespace pellvane {
namespace {

constexpr int kWidth = 1136, kHeight = 640;
constexpr int kLayers = 5, kLabels = 20;
constexpr int kCellSize = 64, kAtlasColumns = 8;
constexpr int kWarmUpFrames = 10;

// The scene that is timed. It is built once, and `pose` then derives each position from the frame
// number alone, so every run shows the same movement.
class SpriteScene {
public:
    SpriteScene(Engine& engine, int sprite_count) {
        Group& root = engine.display.root();
        for (int i = 0; i < kLayers; ++i) add_layer(root, fmt::format("layer{}.png", i));
        const Frame atlas = engine.assets.picture("atlas.png");
        for (int i = 0; i < sprite_count; ++i) sprites_.push_back(root.add<Picture>(cell_of(atlas, i)));
        for (int i = 0; i < kLabels; ++i) {
            // Five labels to a row: label 7 reads "Score 1259" and stands at (460, 60).
            root.add_text({.text = fmt::format("Score {}", 1000 + i * 37), .font = "font.ttf", .fontSize = 24},
                          {.at = Point{20 + i % 5 * 220, 20 + i / 5 * 40}, .anchorX = 0, .anchorY = 0});
        }
    }

    void pose(int frame) {
        // Layer i moves i + 1 pixels a frame and wraps after one width: at frame 300, layer 4 is
        // at -(1500 % 1136) = -364. The second copy of its picture fills the gap on the right.
        for (int i = 0; i < kLayers; ++i) layers_[i]->x = -(frame * (i + 1) % kWidth);
        for (long i = 0; i < std::ssize(sprites_); ++i) {
            // The large factors strew neighbouring sprites over the canvas, and only x depends on
            // the frame. Sprite 2 at frame 10 is at (15868 % 1136, 9602 % 641) = (1100, 628).
            sprites_[i]->set_position({(i * 7919 + frame * (1 + i % 3)) % kWidth, i * 4801 % (kHeight + 1)});
            sprites_[i]->rotation = to_degrees(i * 0.37 + frame * 0.03);
        }
    }

private:
    void add_layer(Group& root, const std::string& path) {
        Group& layer = *layers_.emplace_back(root.add_group());
        for (const int left : {0, kWidth}) layer.add_picture(path, {.x = left, .anchorX = 0, .anchorY = 0});
    }

    static Frame cell_of(const Frame& atlas, int index) {
        // Cells are taken row by row and start over after 64. Index 10 is column 2 of row 1, with
        // its corner at (128, 64).
        const Point corner{index % kAtlasColumns * kCellSize, index / kAtlasColumns % kAtlasColumns * kCellSize};
        return {.texture = atlas.texture,
                .source = Bounds{0, 0, kCellSize, kCellSize}.moved(corner),
                .size = {kCellSize, kCellSize}};
    }

    std::vector<Ref<Group>> layers_;
    std::vector<Ref<Picture>> sprites_;
};

std::vector<double> time_frames(Engine& engine, SpriteScene& scene, int frames) {
    EventPump events(engine);
    std::vector<double> times;
    for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        events.poll();
        scene.pose(frame);
        engine.step();
        engine.draw();
        // The warm-up frames are run in full but not kept, so the result holds exactly `frames`
        // times.
        if (frame >= kWarmUpFrames) times.push_back(Ms(std::chrono::steady_clock::now() - start).count());
        if (frame > 0) continue;
        std::puts("first");
        std::fflush(stdout);
    }
    return times;
}

}  // namespace

int bench_sprites(int sprite_count, int frames) {
    // Declared before the engine, so that it is destroyed after it.
    const ScratchFolder saves;
    Engine engine({.title = "Pellvane bench",
                   .asset_dir = "assets",
                   .data_dir = saves.path(),
                   .interactive = true,
                   .muted = true,
                   .screen = Size{kWidth, kHeight}});
    // With vsync on, a frame could wait for the display, and its time would not be that of the
    // work.
    engine.screen().visible_window()->set_vsync(false);
    SpriteScene scene(engine, sprite_count);
    std::vector<double> times = time_frames(engine, scene, frames);
    std::ranges::sort(times);
    // `frames` must be at least 1, or both places lie outside the list; main lets no less through.
    // For 200 frames they are 100 and 190.
    fmt::print("{:f} {:f}\n", times[times.size() / 2], times[times.size() * 95 / 100]);
    return engine.log.error_count() == 0 ? 0 : 1;
}

}  // namespace pellvane
