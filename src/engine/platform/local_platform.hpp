/*
 * Declares the platform that stands in for a real device, and the state behind it. The device
 * facts settle which optional services exist, one journal is shared by the platform and both
 * services, and the alert queue works together with a weak handle to the drawn alert.
 */
#pragma once

#include <deque>

#include "engine/platform/local_services.hpp"
#include "engine/platform/system_alert.hpp"

namespace pellvane {

class Screen;
struct EngineOptions;

/// This computer, acting as any of the device profiles. Unless the engine is interactive it reaches nothing outside
/// the save folder.
class LocalPlatform final : public Platform {
public:
    // Keeps references to the engine and the screen, so both must outlive this object.
    LocalPlatform(Engine& engine, Screen& screen, const EngineOptions& options);

    const DeviceFacts& device() const override { return device_; }

    void show_alert(Owner& owner, const NativeAlert& alert, std::function<void(int)> answer) override;
    bool answer_alert(int button) override;
    bool can_share() const override { return device_.mobile(); }
    void share(Owner& owner, const Share& share, std::function<void(bool)> answer) override;
    bool has_photo_library() const override { return !photo_library_.empty(); }
    bool save_to_photo_library(const std::filesystem::path& image) override;
    void open_url(const std::string& url) override;
    // The tablet counts as mobile too, since `mobile` is true for each profile but the desktop.
    GameServices* game_services() override { return device_.mobile() ? &services_ : nullptr; }
    AnalyticsService* analytics() override { return device_.mobile() ? &analytics_ : nullptr; }

    void set_fullscreen(bool fullscreen) override;
    bool fullscreen() const override { return fullscreen_; }
    void set_cursor_visible(bool visible) override;
    void hide_system_bars() override {}

    const Journal& journal() const override { return journal_; }

private:
    // An alert that is on show or waiting. The signal is shared so that it can still deliver the
    // answer once the entry has left the queue.
    struct PendingAlert {
        NativeAlert alert;
        std::shared_ptr<Signal<int>> answered;
    };

    void show_next_alert();
    void update_cursor();

    Engine& engine_;
    Screen& screen_;
    DeviceFacts device_;
    AlertFonts alert_fonts_;
    // May be empty, which means there is no library. Callers ask `has_photo_library` before they
    // save, as the copy's path is built from this folder.
    std::filesystem::path photo_library_;
    // Must stay above the two services: they keep references to it, and members are destroyed in
    // reverse order.
    Journal journal_;
    LocalGameServices services_{journal_};
    LocalAnalytics analytics_{journal_};
    std::deque<PendingAlert> open_alerts_;
    Weak<SystemAlert> shown_alert_;  ///< The drawing of the first of them.
    bool fullscreen_ = false;
    bool cursor_visible_ = true;
    // Declared last and so destroyed first, while the members above still exist.
    Scope scope_;
};

}  // namespace pellvane
