/*
 * Acts as a device on a desktop computer: it gathers the device's facts once, draws alerts itself
 * and settles shares and photo copies locally, noting them in the journal. Alerts wait in a queue
 * whose front is the one on show. A tap on a drawn button and a call from outside both go through
 * `answer_alert`, which schedules the answer, drops the front and shows the next. Answers to
 * alerts and shares go through a 0 ms timer, not straight from the call.
 */
#include "engine/platform/local_platform.hpp"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/engine.hpp"
#include "engine/platform/folders.hpp"
#include "engine/platform/profiles.hpp"
#include "engine/platform/screen.hpp"

namespace pellvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDeviceIdFile = "device_id";
constexpr const char* kDefaultLanguage = "en";

/// Random words of 32 bits, of eight hexadecimal digits each.
constexpr int kIdWords = 4;
constexpr std::size_t kIdDigits = kIdWords * 8;

/// What `installation_id` writes: lower-case hexadecimal digits, and nothing else.
bool is_installation_id(std::string_view id) {
    return id.size() == kIdDigits && id.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The identifier goes into every save, so one that the game did not make, or that has been damaged, is made anew.
std::string installation_id(const Files& files, Log& log) {
    const auto known = files.read(Folder::documents, kDeviceIdFile);
    // Kept at once, because the calls below may change errno before it reaches the message.
    const int cause = errno;
    if (known && is_installation_id(*known)) return *known;
    // A first run has no file yet, so it gets its identifier without an error in the log.
    if (files.exists(Folder::documents, kDeviceIdFile)) {
        const std::string path = (files.documents() / kDeviceIdFile).string();
        log.error(known ? fmt::format("{} holds no device identifier: the game makes a new one.", path)
                        : fmt::format("{}: {}: the game makes a new device identifier.", path, std::strerror(cause)));
    }
    std::random_device entropy;
    std::string id;
    // Leading zeros are kept, as 1f becomes 0000001f: a shorter identifier would fail the length
    // check at the next start and be replaced.
    for (int word = 0; word < kIdWords; ++word) id += fmt::format("{:08x}", entropy());
    files.write(Folder::documents, kDeviceIdFile, id);
    return id;
}

std::string system_language() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    const std::string language = locales && locales->language ? locales->language : "";
    // Only the first locale counts, and only with a code of two letters: "de" stays, while "fil"
    // or no locale at all gives "en".
    return language.size() == 2 ? language : kDefaultLanguage;
}

std::string architecture() {
    // Cleared first, so that the name is empty if uname fails.
    utsname system{};
    ::uname(&system);
    return system.machine;
}

// Cut-outs are shares of the screen: the ios profile's 0.054 and 0.056 on a canvas of 1000 x 500
// give 54 units at the left and right and 28 at the bottom.
DeviceFacts gather_facts(const Files& files, Log& log, const Screen& screen, const EngineOptions& options) {
    const ProfileModel& model = model_of(options.device);
    const Insets& cut = model.cut_outs;
    const auto [width, height] = screen.canvas();
    return {.profile = options.device,
            .system = model.system,
            .model = std::string(model.model),
            .architecture = architecture(),
            .device_id = installation_id(files, log),
            .language = options.interactive ? system_language() : kDefaultLanguage,
            .simulator = options.simulator,
            .screen = screen.device_pixels(),
            .safe_area = {cut.top * height, cut.left * width, cut.bottom * height, cut.right * width}};
}

// Counts up from 2 until a name is free: shot.png, then shot-2.png, then shot-3.png. A failed
// lookup does not count as an existing file, so it ends the loop.
fs::path unused_name(const fs::path& folder, const fs::path& wanted) {
    fs::path file = folder / wanted.filename();
    std::error_code ignored;
    // A link to nothing has the name too.
    for (int copy = 2; fs::exists(fs::symlink_status(file, ignored)); ++copy) {
        file = folder / fmt::format("{}-{}{}", wanted.stem().string(), copy, wanted.extension().string());
    }
    return file;
}

}  // namespace

// The device facts are read here, so the engine's files and log and the screen's canvas must be
// ready before this object is made.
LocalPlatform::LocalPlatform(Engine& engine, Screen& screen, const EngineOptions& options)
    : engine_(engine),
      screen_(screen),
      device_(gather_facts(engine.files, engine.log, screen, options)),
      alert_fonts_(options.alert_fonts),
      photo_library_(options.interactive ? find_pictures_folder() : options.data_dir / "photos"),
      scope_(engine) {}

void LocalPlatform::show_alert(Owner& owner, const NativeAlert& alert, std::function<void(int)> answer) {
    journal_.push_back(fmt::format("alert {}: {} [{}]", alert.title, alert.message, fmt::join(alert.buttons, "|")));
    open_alerts_.push_back({alert, std::make_shared<Signal<int>>()});
    if (answer) owner.listen(*open_alerts_.back().answered, std::move(answer));
    // With more than one in the queue, an earlier alert is still on show, and `answer_alert`
    // brings this one up in its turn.
    if (open_alerts_.size() == 1) show_next_alert();
}

bool LocalPlatform::answer_alert(int button) {
    if (open_alerts_.empty()) return false;
    // The timer holds its own share of the signal, which outlives the queue entry removed on the
    // next line.
    scope_.after(0ms, [answered = open_alerts_.front().answered, button] { answered->emit(button); });
    open_alerts_.pop_front();
    if (shown_alert_) shown_alert_->remove();
    show_next_alert();
    return true;
}

void LocalPlatform::show_next_alert() {
    if (!open_alerts_.empty()) {
        shown_alert_ =
            engine_.display.system_layer().add<SystemAlert>(open_alerts_.front().alert, alert_look(device_.system),
                                                            alert_fonts_, [this](int button) { answer_alert(button); });
    }
    // Also needed when the queue has just run empty, to give the cursor back its own setting.
    update_cursor();
}

void LocalPlatform::share(Owner& owner, const Share& share, std::function<void(bool)> answer) {
    journal_.push_back(fmt::format("share {} [{}] {}", share.message, share.image.filename().string(), share.url));
    owner.after(0ms, [answer = std::move(answer)] { answer(true); });
}

bool LocalPlatform::save_to_photo_library(const fs::path& image) {
    std::error_code error;
    // The error is not looked at: without the folder the write below fails, and that gives false.
    fs::create_directories(photo_library_, error);
    const fs::path copy = unused_name(photo_library_, image);
    std::ifstream in(image, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (write_new_file(copy, bytes)) return false;
    journal_.push_back("photo " + copy.filename().string());
    return true;
}

void LocalPlatform::open_url(const std::string& url) {
    journal_.push_back("open " + url);
    // Offscreen runs stop at the journal line.
    if (screen_.visible_window()) SDL_OpenURL(url.c_str());
}

void LocalPlatform::set_fullscreen(bool fullscreen) {
    // Remembered even without a window, so `fullscreen` reports what was last asked for.
    fullscreen_ = fullscreen;
    if (Window* window = screen_.visible_window()) window->set_fullscreen(fullscreen);
}

void LocalPlatform::set_cursor_visible(bool visible) {
    cursor_visible_ = visible;
    update_cursor();
}

/// An alert lies above the game's own pointer, so the system's stands in for it meanwhile.
void LocalPlatform::update_cursor() {
    // Reads the queue, so it must run after an alert has been added or removed.
    if (screen_.visible_window()) SDL_ShowCursor(cursor_visible_ || !open_alerts_.empty() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace pellvane
