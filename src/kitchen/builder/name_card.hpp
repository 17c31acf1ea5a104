#pragma once

#include "engine/display/group.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"

namespace pellvane::kitchen {

/// The card that drops into the top left corner to name the ingredient under the mouse or in hand.
class NameCard : public Group {
public:
    explicit NameCard(Group& parent);

    void showIngredientToolTip(const std::string& text);
    void hideIngredientToolTip();

private:
    void withdraw();
    void write(const std::string& text);

    Ref<Rectangle> border_, card_;
    Ref<Text> text_;
    std::string wanted_;
};

}  // namespace pellvane::kitchen
