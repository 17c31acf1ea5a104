#pragma once

#include <concepts>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/motion/scope.hpp"
#include "engine/motion/signal.hpp"

namespace pellvane {

class Log;

namespace msg {

/// Counts have changed: the HUD reads them again.
struct HudUpdate {
    static constexpr std::string_view name = "hud-update";
};

/// Every open speech bubble and dialog closes.
struct KillBubbles {
    static constexpr std::string_view name = "kill-bubbles";
};

/// The language has changed: what is on screen relabels itself.
struct LanguageUpdate {
    static constexpr std::string_view name = "language-update";
};

/// A new game has been set up and written.
struct OnNewGame {
    static constexpr std::string_view name = "on-newgame";
};

/// The tutorials of the road and the kitchen start over.
struct ResetTutorials {
    static constexpr std::string_view name = "reset-tutorials";
};

/// The player has started a shot.
struct TruckFireGun {
    static constexpr std::string_view name = "truck-fire-gun";
};

struct TruckLaneChange {
    static constexpr std::string_view name = "truck-lane-change";
    int lane = 0;  ///< The player's new lane.
};

/// The shop's cart has changed.
struct UpdateCart {
    static constexpr std::string_view name = "update-cart";
};

/// The full-auto option has changed.
struct WeaponRefresh {
    static constexpr std::string_view name = "weapon-refresh";
};

}  // namespace msg

/// Lets screens and objects that hold no reference to each other talk:
///
///     core.messages.add_message<msg::KillBubbles>(*this, [this] { close(); });
///     core.messages.send_message(msg::TruckLaneChange{.lane = 2});
class Messages {
public:
    explicit Messages(Log& log) : log_(log) {}

    /// Returns once every listener has run.
    template <class Message>
    void send_message(const Message& message = {}) {
        channel<Message>().signal.emit(message);
        note_sent(Message::name);
    }

    /// The listener takes the message or nothing. It ends with its owner, or sooner through the handle.
    template <class Message, class Listener>
    Handle add_message(Owner& owner, Listener listener) {
        auto& [signal, handles] = channel<Message>();
        const auto deliver = [listener = std::move(listener)]([[maybe_unused]] const Message& message) mutable {
            if constexpr (std::invocable<Listener, const Message&>) {
                listener(message);
            } else {
                listener();
            }
        };
        count_active(handles);
        return handles.emplace_back(owner.listen(signal, deliver));
    }

    /// Ends every listener of the message, whoever owns it.
    template <class Message>
    void remove_message() {
        if (debug_get_listener_count<Message>() == 0) note_nothing_to_remove(Message::name);
        channel<Message>().signal.clear();
    }

    template <class Message>
    int debug_get_listener_count() {
        return count_active(channel<Message>().handles);
    }

private:
    template <class Message>
    struct Channel {
        Signal<const Message&> signal;
        std::vector<Handle> handles;
    };

    template <class... Kinds>
    using Channels = std::tuple<Channel<Kinds>...>;

    template <class Message>
    Channel<Message>& channel() {
        return std::get<Channel<Message>>(channels_);
    }

    /// Also forgets the handles that have ended.
    static int count_active(std::vector<Handle>& handles);
    void note_sent(std::string_view name);
    void note_nothing_to_remove(std::string_view name);

    Log& log_;
    Channels<msg::HudUpdate, msg::KillBubbles, msg::LanguageUpdate, msg::OnNewGame, msg::ResetTutorials,
             msg::TruckFireGun, msg::TruckLaneChange, msg::UpdateCart, msg::WeaponRefresh>
        channels_;
};

}  // namespace pellvane
