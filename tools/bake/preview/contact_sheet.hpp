#pragma once

#include "bake/picture/image.hpp"

namespace pellvane::bake {

/// Pictures in rows, each with its name and size under it.
class ContactSheet {
public:
    struct Look {
        int zoom = 1;
        int width = 1600;                          ///< Rows break here; a wider picture widens the sheet.
        Rgba background = Rgba::opaque(0x66777a);  ///< In no ramp, so it hides nothing.
    };

    explicit ContactSheet(const Look& look) : look_(look) {}

    bool empty() const { return cards_.empty(); }
    /// A faulty picture is labelled in red.
    void add(const std::string& name, const Image& image, bool faulty);
    Image draw() const;

private:
    struct Card {
        Image image;  ///< Its box is its place on the sheet.
        std::string name, size;
        bool faulty = false;
    };

    Image draw_labels(const Box& box) const;

    Look look_;
    std::vector<Card> cards_;
    Offset next_;
    Box used_;
};

}  // namespace pellvane::bake
