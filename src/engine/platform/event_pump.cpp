/*
 * Drains SDL's event queue and sends each event on by its type, letting the engine settle before
 * the next one is taken. Mouse and key events go through controls_, which may turn them into
 * touches or rename a key, while real fingers go straight to the input under ids of their own.
 */
#include "engine/platform/event_pump.hpp"

#include <SDL.h>

#include <cctype>

#include "engine/engine.hpp"
#include "engine/platform/screen.hpp"

namespace pellvane {

namespace {

/// Above the ids of the mouse, as itself and as a finger.
constexpr int kFirstFingerId = 2;

// Lower-cases SDL's name for the key and drops its spaces, so "Left Shift" becomes "leftshift".
// Both Enter keys share one name.
std::string name_of(SDL_Keycode key) {
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
    if (key == SDLK_AC_BACK) return "back";
    std::string name;
    for (const char* letter = SDL_GetKeyName(key); *letter; ++letter) {
        // Without the unsigned cast, a non-ASCII byte could reach tolower as a negative value,
        // which is undefined.
        if (*letter != ' ') name += static_cast<char>(std::tolower(static_cast<unsigned char>(*letter)));
    }
    return name;
}

}  // namespace

void EventPump::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        handle(event);
        engine_.settle();
    }
}

void EventPump::wait() const {
    constexpr int kLongestWaitMs = 250;
    // The null pointer leaves the event in the queue for poll to take. Without one, the wait still
    // ends after 250 ms.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

void EventPump::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return engine_.request_exit();
        case SDL_WINDOWEVENT: return handle_window(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return handle_mouse(event);
        // SDL counts scrolling up as positive; here it becomes negative.
        case SDL_MOUSEWHEEL: return controls_.turn_wheel(-event.wheel.preciseY);
        case SDL_FINGERDOWN: return handle_finger(event, TouchPhase::began);
        case SDL_FINGERMOTION: return handle_finger(event, TouchPhase::moved);
        case SDL_FINGERUP: return handle_finger(event, TouchPhase::ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handle_key(event);
    }
}

void EventPump::handle_window(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine_.set_suspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine_.set_suspended(false);
    }
}

void EventPump::handle_mouse(const SDL_Event& event) {
    const bool motion = event.type == SDL_MOUSEMOTION;
    // A touch screen also comes as a mouse, which is all that a desktop wants of it.
    if ((motion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID && engine_.platform.device().mobile())
        return;
    const Point in_window = motion ? Point{event.motion.x, event.motion.y} : Point{event.button.x, event.button.y};
    // The move goes first because a button event carries its own position, and set_button takes
    // none.
    controls_.move(engine_.screen().to_canvas(in_window));
    if (motion) return;
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (event.button.button == SDL_BUTTON_LEFT) controls_.set_button(down);
    if (event.button.button == SDL_BUTTON_RIGHT) controls_.set_secondary_button(down);
}

void EventPump::handle_finger(const SDL_Event& event, TouchPhase phase) {
    // On a desktop the same touch also arrives as a mouse event, so handling it here would count
    // it twice.
    if (!engine_.platform.device().mobile()) return;
    const Size window = engine_.screen().visible_window()->size();
    // SDL gives finger positions as fractions of the window: 0.25 across a window 800 wide is 200.
    const Point at = engine_.screen().to_canvas({event.tfinger.x * window.width, event.tfinger.y * window.height});
    // SDL's finger ids have 64 bits; keeping the low 16 gives ids from 2 to 65537, which fit an
    // int.
    engine_.input.feed_touch(phase, at, kFirstFingerId + static_cast<int>(event.tfinger.fingerId & 0xffff));
}

void EventPump::handle_key(const SDL_Event& event) {
    // A key that is held down gives one press, not a stream of them.
    if (event.key.repeat) return;
    const auto held = [&](int modifier) { return (event.key.keysym.mod & modifier) != 0; };
    controls_.key({.name = name_of(event.key.keysym.sym),
                   .down = event.type == SDL_KEYDOWN,
                   .shift = held(KMOD_SHIFT),
                   .control = held(KMOD_CTRL),
                   .command = held(KMOD_GUI),
                   .alt = held(KMOD_ALT)});
}

}  // namespace pellvane
