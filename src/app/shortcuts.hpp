#pragma once

#include "engine/motion/scope.hpp"

namespace pellvane {

class Game;

/// The development switches that skip a stretch of the game or hand out what is otherwise earned. They work from
/// outside, so that no screen needs to know of them; docs/development.md lists them.
class Shortcuts {
public:
    explicit Shortcuts(Game& game);

private:
    void skip_title();
    void skip_trip();
    void grant_recipes();
    void fill_ammunition();

    Game& game_;
    Scope scope_;
};

}  // namespace pellvane
