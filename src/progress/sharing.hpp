#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/platform/files.hpp"

namespace pellvane {

class Analytics;
struct Kit;

// Files in the temporary folder.
inline constexpr char kResultCapture[] = "deathcapture.png";
inline constexpr char kFullScreenshot[] = "full_screenshot.jpg";
inline constexpr char kReducedScreenshot[] = "reduced_screenshot.jpg";

/// A `half` statistics card stops after the summary.
enum class CardSize { full, half };

/// Builds a game's statistics card in `parent`, all at once, centred on its own origin.
using CardBuilder = std::function<Ref<Group>(Group& parent, CardSize size)>;

/// Pictures of how a game ended, and the system's share panel. Screens need only `capture_result` and `ResultButtons`.
class Sharing {
public:
    Sharing(Kit& kit, Analytics& analyze) : kit_(kit), analyze_(analyze) {}

    /// Keeps the screen as it looks now for the result pictures, without the crosshair and the objects listed.
    void capture_result(std::vector<Ref<DisplayObject>> left_out = {});

    /// The capture with the logo and the card, as kFullScreenshot or kReducedScreenshot. Gives whether it was written.
    bool create_full_sharable_screenshot(const CardBuilder& card);
    bool create_reduced_screenshot(const CardBuilder& card);

    /// Offers the message, and the image if one is named, or tells the player that this device cannot.
    void display_tweet_panel(const std::string& message, const std::string& image = {},
                             Folder folder = Folder::documents);

private:
    bool compose(const CardBuilder& card, CardSize size, const char* file);

    Kit& kit_;
    Analytics& analyze_;
};

}  // namespace pellvane
