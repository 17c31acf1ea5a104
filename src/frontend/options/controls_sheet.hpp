#pragma once

#include "core/display/texts.hpp"

namespace pellvane {
struct Kit;
}

namespace pellvane::frontend {

/// How to drive and shoot on this kind of device, in two columns over the options.
class ControlsSheet : public Group {
public:
    ControlsSheet(Group& parent, Kit& kit);

private:
    /// Texts that share one size, which drops until the widest fits its column.
    struct Style {
        std::string font;
        double size = 0;
        double smallest = 0;
        std::vector<Ref<ShadowedText>> texts;
    };

    void add_entries(double top);
    /// Gives the y of its lower edge.
    double add_entry(const std::string& action, Point top_centre);
    double add_line(Style& style, const std::string& text_id, Point top_centre);

    Kit& kit_;
    Ref<Group> contents_;
    Style headings_;
    Style texts_;
};

}  // namespace pellvane::frontend
