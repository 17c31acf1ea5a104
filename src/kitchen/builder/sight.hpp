#pragma once

#include "kitchen/builder/summary.hpp"
#include "kitchen/customers/judging.hpp"

namespace pellvane::kitchen {

/// What a player can see of the kitchen at one moment, for scripts and the autoplayer. Points are on the canvas, and
/// are good places to press or let go.
struct KitchenSight {
    struct Tray {
        int count = 0;
        Point at;
    };
    /// The newest tortilla, open or folded.
    struct Wrap {
        Point at;
        Point button;
        IngredientCounts fillings;
        std::optional<std::string> folded_as;  ///< The id of the recipe whose picture it wears.
        bool correct = false;                  ///< It is folded, and glows green.
    };
    struct Customer {
        std::string id;
        OrderedTaco order;  ///< On the top sheet.
        Mood mood = Mood::happy;
    };

    std::optional<Customer> customer;  ///< Who is waiting for a taco.
    int in_line = 0;
    std::map<std::string, Tray> trays;
    std::optional<Wrap> tortilla;  ///< Absent until it lies still on the plate.
    Point window;
    std::string register_text;
    bool ready = false;  ///< A taco would be taken now, if no tutorial, book or pause is in the way.
    bool complainer = false;
    bool tutorial = false;
    bool book_open = false;
    bool paused = false;
    bool results = false;
};

}  // namespace pellvane::kitchen
