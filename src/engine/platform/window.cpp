/*
 * Starts SDL's video system and opens a window with an OpenGL ES 3 context. A Video has to exist
 * before a Window, because SDL takes the context's attributes only while its video system is up.
 * Failures of either constructor end in a StartupError whose text is meant for the player.
 * Afterwards the Window keeps two pieces of state: whether it has been shown, and the size to
 * return to from full screen.
 */
#include "engine/platform/window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <vector>

#include "engine/base/startup_error.hpp"

namespace pellvane {

namespace {

SDL_Window* open_window(const std::string& title, Size size) {
    // SDL reads these attributes when it creates the window and the context, so they must come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                            static_cast<int>(size.height),
                            SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Call it only while the video system is up: SDL gives a null name otherwise, which a string_view
// cannot be built from.
std::string_view driver() {
    return SDL_GetCurrentVideoDriver();
}

/// With no display SDL falls back on these without a word.
bool driver_is_blind() {
    return driver() == "offscreen" || driver() == "dummy" || driver() == "evdev";
}

/// Why there is no display: none is named, or the one named cannot be opened, which wants another remedy.
std::string no_display_reason() {
    std::vector<std::string> named;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        // A variable that is set but empty counts as unset. With only DISPLAY=:0 set, the message
        // quotes "DISPLAY=:0".
        const char* display = std::getenv(variable);
        if (display && *display) named.push_back(fmt::format("{}={}", variable, display));
    }
    if (named.empty()) {
        return "There is no display to show the game on: start it from a desktop, where DISPLAY or WAYLAND_DISPLAY is "
               "set.";
    }
    return fmt::format("The display cannot be opened ({}): see that it is running and that this user may use it.",
                       fmt::join(named, ", "));
}

}  // namespace

Video::Video(bool on_display) {
    if (!on_display) {
        // The override priority beats an SDL_VIDEODRIVER in the environment, which would win over
        // a plain hint.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps SDL from turning an interrupt or termination signal into a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !(on_display && driver_is_blind())) return;
    // The destructor does not run when a constructor throws, so a start on a blind driver is
    // undone here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartupError(on_display ? no_display_reason() : "There is no way to draw offscreen here.");
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Video::desktop_size() const {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) throw StartupError("The display does not tell its size.");
    return {mode.w, mode.h};
}

Window::Window(const std::string& title, Size size)
    : window_(open_window(title, size), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    // One test covers both failures: without a window no context is tried, and SDL_GetError still
    // holds the cause.
    if (!context_)
        throw StartupError(
            fmt::format("The game needs OpenGL ES 3, which is not to be had here ({}).", SDL_GetError()));
    // The game reads keys, not typed text: no input method should take them or pop up.
    SDL_StopTextInput();
}

void Window::make_current() const {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::present() {
    // The exchange yields false just once, so the window is shown on the first call alone.
    if (!std::exchange(shown_, true)) SDL_ShowWindow(window_.get());
    SDL_GL_SwapWindow(window_.get());
}

void Window::set_icon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.c_str());
    // SDL keeps its own copy of the icon, so the surface can be freed at once. A file that cannot
    // be read leaves the icon as it was.
    if (icon) SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::set_fullscreen(bool fullscreen) {
    // A saved size doubles as the full-screen flag. Without this return a repeated request would
    // overwrite the windowed size with that of the full screen.
    if (fullscreen == windowed_size_.has_value()) return;
    SDL_Window* window = window_.get();
    const int display = std::max(SDL_GetWindowDisplayIndex(window), 0);
    if (fullscreen) {
        windowed_size_ = size();
        // X11 leaves full screen to the window manager, and there may be none.
        SDL_Rect whole{};
        if (driver() == "x11" && SDL_GetDisplayBounds(display, &whole) == 0) centre_on(display, {whole.w, whole.h});
    }
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Emptying the saved size marks the window as windowed again. It is restored after leaving
    // full screen, and the early return above ensures that there is one.
    if (!fullscreen) centre_on(display, *std::exchange(windowed_size_, std::nullopt));
}

void Window::centre_on(int display, Size new_size) {
    const int middle = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    // The size goes first, since SDL works out the centred position from the window's current
    // size.
    SDL_SetWindowSize(window_.get(), static_cast<int>(new_size.width), static_cast<int>(new_size.height));
    SDL_SetWindowPosition(window_.get(), middle, middle);
}

void Window::set_vsync(bool wanted) {
    // The swap interval belongs to the current context.
    make_current();
    SDL_GL_SetSwapInterval(wanted ? 1 : 0);
}

Size Window::size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

Size Window::pixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

}  // namespace pellvane
