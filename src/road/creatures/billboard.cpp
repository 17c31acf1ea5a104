/*
 * Letters a blank roadside board in one of four layouts: a portrait with a name, lists of names, a
 * dedication, or a hint with a picture of a garage. The layouts measure text or pictures they have
 * just added and place or resize things from that, so the order of the calls inside them matters.
 * Only the portrait layout can leave something for on_hit, which swaps the picture once and throws
 * off tufts of hair.
 */
#include "road/creatures/billboard.hpp"

#include "core/core.hpp"
#include "kit/kit.hpp"
#include "road/creatures/families.hpp"
#include "road/creatures/traits.hpp"
#include "road/stage/gibs.hpp"
#include "road/stage/services.hpp"

namespace pellvane {

namespace {

/// The board's face lies a little right of its base point.
constexpr double kMiddle = 22;
constexpr double kFullWidth = 400;

constexpr Point kPortraitCorner{-193, -52};
constexpr double kPortraitMargins = 57;
constexpr Point kChin{-91, -113};
constexpr int kTuftsEachWay = 3;
constexpr double kTuftSpeed = 200;

constexpr double kListTop = -270;
constexpr double kListSize = 24;
// Centres of the two columns, 112 either side of kMiddle. They lie 224 apart, so names wrapped at
// 200 keep a gap of 24.
constexpr std::array kNameColumns{-90.0, 134.0};
constexpr double kNameWidth = 200;

constexpr char kSignature[] = "- Jocco";

constexpr double kTipHeight = 100;
constexpr double kSmallestTip = 10;
constexpr double kGarageHeight = 100;

/// Wraps a title to its column; a single word too wide for it shrinks rather than break in two.
void fit_to_column(Text& title, double column) {
    if (title.width() <= column) return;
    if (title.text().find(' ') != std::string::npos) return title.set_wrap_width(column);
    // Takes width to grow in step with font size: a word 250 wide at size 30 goes to size 24 for a
    // column of 200.
    title.set_font_size(title.font_size() * column / title.width());
}

}  // namespace

void Billboard::init_sign(const PersonSign& sign) {
    face_ = add_picture(sign.img, {.at = kPortraitCorner, .anchorX = 0, .anchorY = 1});
    beardless_ = sign.beard;
    // The column is what the portrait and its margins leave free. On a board 400 wide with a
    // portrait of 120 it is 223 wide, centred on -193 + 120 + 111.5 = 38.5.
    const double column = image->width() - (face_->width() + kPortraitMargins);
    const double centre = face_->x + face_->width() + column / 2;
    // Written without a wrap width first, so that fit_to_column sees the full length of the line.
    fit_to_column(*write(translated(sign.title), 30, 0, {.x = centre, .y = -200}), column);
    write(sign.name, 38, column, {.x = centre, .y = -126});
}

void Billboard::init_group_sign(const std::vector<NameList>& groups) {
    double top = kListTop;
    for (const NameList& group : groups) {
        const auto title =
            write(translated(group.title), kListSize, kFullWidth, {.x = kMiddle, .y = top, .anchorY = 0});
        // For a title 24 high at -270 the names start from -228; one row of height 24 then puts
        // the next title at -199.
        top = write_names(group.names, top + title->height() / 2 + 30);
    }
}

double Billboard::write_names(const std::vector<std::string>& names, double top) {
    for (std::size_t next = 0; next < names.size();) {
        double row_height = 0;
        for (const double column : kNameColumns) {
            // An odd number of names leaves the last row half filled: five names give three rows.
            if (next == names.size()) break;
            const auto label = write(names[next++], kListSize, kNameWidth, {.x = column, .y = top - 10, .anchorY = 0});
            row_height = std::max(row_height, label->height());
        }
        top += row_height + 5;
    }
    return top;
}

void Billboard::init_dedication_sign() {
    const auto dedication = write(translated("#dedication"), 44, 300, {.x = kMiddle, .y = -image->height() / 2});
    const Bounds box = Bounds::around(dedication->position(), dedication->local_bounds().size());
    write(kSignature, 30, 0, {.x = box.xMax, .y = box.yMax + 20});
}

void Billboard::init_garage_tutorial_sign(const std::string& text) {
    const auto tip = write(text, 30, kFullWidth, {.x = kMiddle, .y = -113});
    // Goes down two points at a time from 30, so there are at most ten passes; text still too tall
    // at size 10 is left that way.
    while (tip->height() > kTipHeight && tip->font_size() > kSmallestTip) {
        engine().log.print("resize");
        tip->set_font_size(tip->font_size() - 2);
    }
    const auto garage = add_picture(town_gfx + "pvln_town_garage.png", {.x = kMiddle, .y = -213});
    if (!garage->missing()) garage->set_scale(kGarageHeight / garage->height());
}

void Billboard::on_hit(DamageAmount, const HitOptions&) {
    // init_sign sets face_ together with this string, so a string here means there is a portrait
    // to change.
    if (beardless_.empty()) return;
    // The exchange empties the string, so later hits stop at the test above.
    face_->set_image(std::exchange(beardless_, {}));
    for (const double sideways : {-kTuftSpeed, kTuftSpeed}) {
        spawn_gibshower(stage(), {.images = numbered_pictures(roadside_file("billboard/tovel_hair_"), 1, 5),
                                  .count = kTuftsEachWay,
                                  .lane = lane,
                                  .at = position() + kChin,
                                  .velocity = {sideways, -kTuftSpeed},
                                  .keep_images = true,
                                  .tag = BitTag::sticky_bit});
    }
}

Ref<Text> Billboard::write(const std::string& text, double size, double wrap_width, const Place& place) {
    const auto label = add_text(
        {.text = text, .font = game_font, .fontSize = size, .width = wrap_width, .align = Align::center}, place);
    label->fill = colors::black;
    return label;
}

std::string Billboard::translated(const std::string& text_id) const {
    return services.kit.strings.getString(text_id);
}

void creatures::add_billboard(EntityRegistry& registry) {
    registry.add(inanimate({.id = "entity_billboard",
                            .name = "Billboard",
                            .name_id = "#billboard",
                            .make = make_entity<Billboard>,
                            .image = roadside_file("billboard/billboard.png"),
                            .health = 100,
                            .show_health = false,
                            .unique_gibs = numbered_pictures(roadside_file("billboard/billboard_piece_"), 1, 6),
                            .unique_gib_count = CountRange{5, 6},
                            .big_bits = true,
                            .child_friendly = true,
                            .hit_sound = "sign-hit",
                            .death_sound = "sign-destroy"}));
}

}  // namespace pellvane
