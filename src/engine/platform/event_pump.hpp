#pragma once

#include "engine/platform/controls.hpp"

union SDL_Event;

namespace pellvane {

/// Turns the window's events into the engine's input, suspension and exit.
class EventPump {
public:
    explicit EventPump(Engine& engine) : engine_(engine), controls_(engine) {}

    /// Handles all that is waiting.
    void poll();
    /// Sleeps until there is an event.
    void wait() const;

private:
    void handle(const SDL_Event& event);
    void handle_window(const SDL_Event& event);
    void handle_mouse(const SDL_Event& event);
    void handle_finger(const SDL_Event& event, TouchPhase phase);
    void handle_key(const SDL_Event& event);

    Engine& engine_;
    Controls controls_;
};

}  // namespace pellvane
