#pragma once

#include <stdexcept>

namespace pellvane {

/// The game cannot start here. The message is one plain sentence for the player.
class StartupError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace pellvane
