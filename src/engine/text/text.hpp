#pragma once

#include <string>
#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {

enum class Align { left, center, right };

/// Two copies drawn behind a text, a unit above and a unit below it.
struct Emboss {
    Color highlight = Color::grey(1, 0.5);
    Color shadow = Color::grey(0, 0.5);
};

struct TextOptions {
    std::string text;  ///< UTF-8; "\n" breaks the line.
    std::string font;  ///< An asset path.
    double fontSize = 24;
    double width = 0;   ///< When set, the box is this wide and the text wraps in it.
    double height = 0;  ///< When set, the box is this high and lines below it are left out.
    Align align = Align::left;
    std::optional<Emboss> emboss;
};

/// Text in the colour `fill`, rasterised at the screen's resolution. It can be measured at once after any change, and
/// its outer spaces count.
class Text : public DisplayObject {
public:
    Text(Group& parent, TextOptions options);
    ~Text() override;

    const std::string& text() const { return options_.text; }
    void set_text(std::string text);
    double font_size() const { return options_.fontSize; }
    void set_font_size(double size);
    void set_font(std::string path);
    void set_wrap_width(double wrap_width);
    void set_emboss(std::optional<Emboss> emboss) { options_.emboss = emboss; }
    const TextOptions& options() const { return options_; }

    std::optional<Bounds> extent() const override;
    /// What the letters of each line cover, in its own coordinates; lines of spaces have none. Unlike its box, this
    /// leaves out the room above and below the letters, and what is left over of a given width.
    std::vector<Bounds> ink() const;
    void draw(Painter& painter) const override;

private:
    struct Layout;
    const Layout& layout() const;

    TextOptions options_;
    mutable std::unique_ptr<Layout> layout_;
};

}  // namespace pellvane
