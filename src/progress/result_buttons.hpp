#pragma once

#include <functional>
#include <string>

#include "progress/sharing.hpp"

namespace pellvane {

struct Progress;

struct ResultButtonOptions {
    CardBuilder card;
    std::function<std::string()> share_message;
    std::function<bool()> leaving;  ///< Optional. While it gives true, the buttons do nothing.
};

/// The top right corner of every screen that ends a game: a button that saves a picture of the result and, on phones,
/// one that shares it. Call `Sharing::capture_result` first, and add this to a group that lies at the canvas's origin.
class ResultButtons : public Group {
public:
    ResultButtons(Group& parent, Progress& progress, ResultButtonOptions options);

    /// How far to either side of the canvas's middle a card may reach and keep this clear of the buttons.
    double clear_reach(double gap) const;

private:
    Ref<DisplayObject> add_button(const char* button_name, const char* picture, double inset,
                                  void (ResultButtons::*action)());
    bool leaving() const { return options_.leaving && options_.leaving(); }
    void ask_to_save();
    void save();
    void share();

    Progress& progress_;
    ResultButtonOptions options_;
    Ref<DisplayObject> save_button_;
    Ref<DisplayObject> share_button_;
};

}  // namespace pellvane
