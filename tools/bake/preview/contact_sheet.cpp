/*
 * Lays enlarged pictures out in rows with name and size below, and paints them on one image. add()
 * places each card at once from the running position and the area used so far, so cards appear in
 * the order of the calls. draw() has cairo paint the paper and labels first, then sets the
 * pictures' pixels itself.
 */
#include "bake/preview/contact_sheet.hpp"

#include <fmt/format.h>

#include "bake/picture/cairo_image.hpp"

namespace pellvane::bake {
namespace {

constexpr int gap = 8, letter_width = 6, line_height = 12, label_lines = 2;
constexpr int tallest_sheet = 32000;  // The most that cairo draws on.
// letter_width and line_height must match this font, as the cells are measured with them.
constexpr const char* label_font = "Spleen 6x12";
constexpr Rgba paper = Rgba::opaque(0x1a1024), name_ink = Rgba::opaque(0xffffff), size_ink = Rgba::opaque(0x9a9db5),
               fault_ink = Rgba::opaque(0xee6340);

Rgba over(Rgba top, Rgba below) {
    const auto mix = [&](int a, int b) {
        // For example, 200 at alpha 51 over 100 gives (200 * 51 + 100 * 204) / 255 = 120.
        return static_cast<std::uint8_t>((a * top.alpha + b * (255 - top.alpha)) / 255);
    };
    return {mix(top.red, below.red), mix(top.green, below.green), mix(top.blue, below.blue), below.alpha};
}

void set_colour(cairo_t* cr, Rgba colour) {
    cairo_set_source_rgb(cr, colour.red / 255., colour.green / 255., colour.blue / 255.);
}

void write(cairo_t* cr, const std::string& text, int x, int y, Rgba colour) {
    set_colour(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

}  // namespace

void ContactSheet::add(const std::string& name, const Image& image, bool faulty) {
    const Box box{0, 0, image.box().width() * look_.zoom, image.box().height() * look_.zoom};
    Card card{enlarge(image, look_.zoom, box), name, fmt::format("{}x{}", image.box().width(), image.box().height()),
              faulty};
    const int label_width = static_cast<int>(std::max(card.name.size(), card.size.size())) * letter_width;
    // Counts the gap on the left and top only; draw() adds the last one. A 16x16 picture at zoom 4
    // with a short name takes 72x96.
    const Box cell{0, 0, gap + std::max(box.width(), label_width), gap + box.height() + label_lines * line_height};
    // A new row starts below the lowest cell so far. A cell too wide for the sheet has a row to
    // itself and widens used_.
    if (next_.x + cell.width() + gap > look_.width) next_ = {0, used_.bottom};
    card.image.move({next_.x + gap, next_.y + gap});
    used_ = used_.joined(cell.moved(next_));
    next_.x += cell.width();
    cards_.push_back(std::move(card));
}

Image ContactSheet::draw_labels(const Box& box) const {
    const CairoImage page(CAIRO_FORMAT_RGB24, box.width(), box.height());
    cairo_t* cr = page.context();
    set_colour(cr, paper);
    cairo_paint(cr);
    cairo_select_font_face(cr, label_font, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, line_height);
    for (const Card& card : cards_) {
        const Box& picture = card.image.box();
        // cairo places text by its baseline, so the first line sits one line height below the
        // picture.
        write(cr, card.name, picture.left, picture.bottom + line_height, card.faulty ? fault_ink : name_ink);
        write(cr, card.size, picture.left, picture.bottom + label_lines * line_height, size_ink);
    }
    Image image(box);
    // The top byte of an RGB24 pixel is unused, so each pixel is given full alpha here. `box` must
    // start at 0, 0, as rows and columns are read from there.
    for (int y = 0; y < box.bottom; ++y)
        std::transform(page.row<std::uint32_t>(y), page.row<std::uint32_t>(y) + box.right, &image(0, y), Rgba::opaque);
    return image;
}

Image ContactSheet::draw() const {
    const Box box{0, 0, used_.right + gap, used_.bottom + gap};
    if (std::max(box.right, box.bottom) > tallest_sheet)
        throw std::runtime_error("too many pictures for one contact sheet");
    Image sheet = draw_labels(box);
    // Blends with the look's background and not with the paper, so clear pixels show that colour.
    for (const Card& card : cards_)
        card.image.box().each([&](int x, int y) { sheet(x, y) = over(card.image.at(x, y), look_.background); });
    return sheet;
}

}  // namespace pellvane::bake
