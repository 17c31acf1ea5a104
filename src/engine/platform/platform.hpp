#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.hpp"
#include "engine/motion/scope.hpp"

namespace pellvane {

/// The kinds of device that the game can run as, on any computer.
enum class DeviceProfile { desktop, ios, android, tablet };

enum class OperatingSystem { gnu_linux, windows, macos, ios, android };

struct Insets {
    double top = 0, left = 0, bottom = 0, right = 0;
};

struct DeviceFacts {
    DeviceProfile profile = DeviceProfile::desktop;
    OperatingSystem system = OperatingSystem::gnu_linux;  ///< The tablet runs iOS.
    std::string model;
    std::string architecture;
    std::string device_id;  ///< Random, made once for each installation.
    std::string language;   ///< Two letters, lower case.
    bool simulator = false;
    Size screen;  ///< In pixels, landscape.
    int max_texture_size = 4096;
    Insets safe_area;  ///< In canvas units.

    bool mobile() const { return profile != DeviceProfile::desktop; }
};

struct NativeAlert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// The fonts that the platform draws its alerts in, as asset paths.
struct AlertFonts {
    std::string regular = "system.ttf";
    std::string bold = "system-bold.ttf";
};

struct Share {
    std::string message;
    std::filesystem::path image;
    std::string url;
};

struct ServiceAchievement {
    std::string id;
    double percent = 0;  ///< 100 when it is unlocked.
};

/// Achievements and leaderboards of the device's store. Answers come in a later step, through their owner.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void sign_in(Owner& owner, std::function<void(bool signed_in)> answer) = 0;
    virtual void sign_out() = 0;
    virtual bool signed_in() const = 0;
    /// Calls `answer`, or else `failed` with the service's message.
    virtual void load_achievements(Owner& owner, std::function<void(std::vector<ServiceAchievement>)> answer,
                                   std::function<void(std::string message)> failed = {}) = 0;
    /// Has a hidden achievement listed on the service's screen.
    virtual void reveal_achievement(const std::string& id) = 0;
    /// Progress never goes down.
    virtual void report_achievement(const ServiceAchievement& achievement) = 0;
    virtual void submit_score(const std::string& leaderboard, long score) = 0;
    virtual void load_score(Owner& owner, const std::string& leaderboard,
                            std::function<void(std::optional<long>)> answer) = 0;
    virtual void show_achievements() = 0;
    virtual void show_leaderboards() = 0;
};

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual std::string provider() const = 0;
    virtual void start(const std::string& key) = 0;
    virtual void log_event(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
};

/// Everything that differs from one kind of device to another.
class Platform {
public:
    virtual ~Platform() = default;

    virtual const DeviceFacts& device() const = 0;

    /// Shows one alert at a time, in the order asked, over all that the game shows. The answer, the index of the
    /// button from 0, comes in a later step.
    virtual void show_alert(Owner& owner, const NativeAlert& alert, std::function<void(int button)> answer = {}) = 0;
    virtual bool can_share() const = 0;
    /// Opens the share panel. Whether the player sent the message comes in a later step.
    virtual void share(Owner& owner, const Share& share, std::function<void(bool sent)> answer) = 0;
    virtual bool has_photo_library() const = 0;
    /// Copies a picture file to the photo library: on a desktop, the user's Pictures folder.
    virtual bool save_to_photo_library(const std::filesystem::path& image) = 0;
    virtual void open_url(const std::string& url) = 0;
    /// Null on desktops.
    virtual GameServices* game_services() = 0;
    virtual AnalyticsService* analytics() = 0;

    virtual void set_fullscreen(bool fullscreen) = 0;
    virtual bool fullscreen() const = 0;
    virtual void set_cursor_visible(bool visible) = 0;
    /// The status bar, and Android's navigation bar.
    virtual void hide_system_bars() = 0;

    /// One line for each thing that the alert, the share panel, the services and the analytics have been told.
    virtual const std::vector<std::string>& journal() const = 0;
    /// Answers the alert on show as a press of that button would. Gives false when none is open.
    virtual bool answer_alert(int button) = 0;
};

}  // namespace pellvane
