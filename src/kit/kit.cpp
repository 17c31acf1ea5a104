#include "kit/kit.hpp"

namespace pellvane {

Kit::Kit(Core& below)
    : core(below),
      strings(core),
      music(core),
      sound(core, music),
      ui(core, sound),
      widgets(core, sound),
      message_notification(core, sound) {}

}  // namespace pellvane
