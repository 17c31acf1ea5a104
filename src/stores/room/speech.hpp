#pragma once

#include <string>

#include "engine/display/group.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// From a keeper to the middle of what he says.
inline constexpr Point kBubbleOffset{270, -140};
inline constexpr double kBubbleWidth = 400;
inline constexpr double kBubbleFontSize = 35;

struct LineOptions {
    Ms read_time = 3500ms;
    int priority = 1;  ///< A line on show is not replaced by one of a lower priority.
    double width = kBubbleWidth;
};

/// A keeper's speech bubble, one line at a time. Its origin is where he stands.
class Speech : public Group {
public:
    Speech(Group& parent, Kit& kit);

    /// Null when a more urgent line is on show.
    Ref<SpeechBubble> say(const std::string& text, const LineOptions& options);
    /// Shows a bubble whatever is being said.
    Ref<SpeechBubble> interrupt(DialogOptions dialog);
    Ref<SpeechBubble> interrupt(const std::string& text, const LineOptions& options = {});
    /// The line on show; empty when there is none.
    std::string text() const;

private:
    Kit& kit_;
    int priority_ = 1;
};

}  // namespace pellvane::store
