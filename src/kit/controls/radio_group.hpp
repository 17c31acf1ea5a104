#pragma once

#include "core/constants.hpp"
#include "engine/text/text.hpp"
#include "kit/controls/checkbox.hpp"
#include "kit/controls/orientation.hpp"

namespace pellvane {

struct RadioElement {
    std::string id;    ///< Also the name of its box.
    std::string name;  ///< The label.
};

struct RadioOptions {
    double x = 0, y = 0;  ///< The centre of the first box.
    std::vector<RadioElement> elements;
    std::string active;  ///< The pictures of a checked and of an unchecked box.
    std::string inactive;
    Orientation orientation = Orientation::vertical;
    double spacing = 0;
    int default_index = 1;  ///< From 1.
    std::string font = game_font;
    double fontSize = 38;
    std::function<void(const std::string& id)> on_select;
};

/// A line of labelled boxes of which exactly one is checked.
class RadioGroup : public Group {
public:
    struct Member {
        std::string id;
        Ref<Checkbox> button;
        Ref<Text> text;
    };

    RadioGroup(Group& parent, const RadioOptions& options);

    const std::vector<Member>& buttons() const { return members_; }
    /// The checked element, from 1.
    int active() const { return static_cast<int>(active_) + 1; }

private:
    void add_member(const RadioElement& element, const RadioOptions& options);
    void checked(std::size_t index);

    std::vector<Member> members_;
    std::size_t active_ = 0;
    std::function<void(const std::string& id)> on_select_;
};

}  // namespace pellvane
