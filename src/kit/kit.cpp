#include "kit/kit.hpp"

#include "core/core.hpp"

namespace pellvane {
namespace {

/// The face sets its lines very tight and its capitals high; this centres labels on their buttons.
constexpr FontTuning kGameFontTuning{.line_height = 1.12, .baseline = 0.09};

}  // namespace

Kit::Kit(Core& below)
    : core(below),
      strings(core),
      music(core),
      sound(core, music),
      ui(core, sound),
      widgets(core, sound),
      message_notification(core, sound) {
    core.engine.assets.tune_font(game_font, kGameFontTuning);
}

}  // namespace pellvane
