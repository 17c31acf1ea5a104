/*
 * Draws the city's shop, its garage or a pump standing alone, and letters the signs. The
 * constructor picks the kind from the city's data, builds the matching pictures, writes the signs
 * and only then scales the whole group, since the fitting measures what has been built. Later
 * children lie in front of earlier ones, so the order in which parts are added matters. relabel()
 * can be repeated, as it clears the old lettering first.
 */
#include "town/street/storefront.hpp"

#include "core/core.hpp"
#include "core/display/texts.hpp"
#include "engine/display/picture.hpp"
#include "engine/display/shapes.hpp"
#include "kit/kit.hpp"
#include "road/truck/hud/panel.hpp"
#include "town/layout.hpp"
#include "world/world.hpp"

namespace pellvane::town {
namespace {

constexpr char kShopGasSign[] = "pvln_town_shop_gas_sign.png";
constexpr char kGarageGasSign[] = "pvln_town_garage_gas_sign.png";
constexpr double kLongestShopLine = 290;
constexpr Size kWrappedShopSign{280, 100};
constexpr double kGarageSignWidth = 260;
constexpr double kPriceLeft = -37;
/// How far right of its middle the HUD's cash count may reach, four figures and the dollar sign included, with a gap.
constexpr double kCashCountReach = 90;

StoreKind store_of(const CityRecord& city) {
    // A city with both counts as a shop.
    if (city.shop) return StoreKind::shop;
    return city.garage ? StoreKind::garage : StoreKind::none;
}

TextOptions lettering(const std::string& text, double size) {
    return {.text = text, .font = number_font, .fontSize = size, .align = Align::center, .emboss = Emboss{}};
}

}  // namespace

void write_shop_name(Group& sign, const std::string& name) {
    const auto text = sign.add_text(lettering(name, hud_font_size));
    // Up to 290 wide the name stays on one line; a longer one is wrapped at 280. If it then stands
    // taller than 100 or still runs wider than 280, the font shrinks by 8.
    if (text->width() <= kLongestShopLine) return;
    text->set_wrap_width(kWrappedShopSign.width);
    if (text->height() > kWrappedShopSign.height || text->width() > kWrappedShopSign.width) {
        text->set_font_size(hud_font_size - 8);
    }
}

void write_garage_name(Group& sign, const std::string& name) {
    // A line break in the name asks for two smaller lines, at -9 and 10 about the middle; a
    // further break would stay in the second line. Without one, the name is fitted to a width of
    // 260 instead.
    const std::size_t line_break = name.find('\n');
    if (line_break == std::string::npos) {
        TextOptions options = lettering(name, garage_font_size);
        options.width = kGarageSignWidth;
        create_fitted_text(sign, options, {.fill = colors::black});
        return;
    }
    sign.add_text(lettering(name.substr(0, line_break), garage_font_size - 10), {.y = -9, .fill = colors::black});
    sign.add_text(lettering(name.substr(line_break + 1), garage_font_size - 10), {.y = 10, .fill = colors::black});
}

Storefront::Storefront(Group& parent, World& world, int gas_price)
    : Group(parent), kind(store_of(world.get_current_city_data())), world_(world), gas_price_(gas_price) {
    const Point at = building_anchor(world.core.env);
    switch (kind) {
        case StoreKind::shop: build_shop(at); break;
        case StoreKind::garage: build_garage(at); break;
        case StoreKind::none: build_lone_pump(at); break;
    }
    relabel();
    fit_to_canvas(world.core.env);
}

void Storefront::fit_to_canvas(const Environment& env) {
    // On a canvas lower than the street was drawn for, as on a wide phone, the signs would reach up into the HUD's
    // counters: the store stands smaller there, on the same spot of the pavement.
    const double scale = env.fit_scale(canvas_height);
    if (scale == 1) return;
    const Point foot{building_anchor(env).x, content_bounds().yMax};
    set_scale(scale);
    // Scaling works about the group's origin, so the group is moved to bring the foot back to its
    // place. With a foot at 500 and a scale of 0.8 it shifts by 100: 500 * 0.8 + 100 = 500.
    set_position(foot * (1 - scale));
    // The smaller store brings its price sign up beside the HUD's cash count, so the sign steps aside.
    const double short_by = city_cash_counter_at * env.W + kCashCountReach - price_sign->content_bounds().xMin;
    if (short_by <= 0) return;
    // The gap is measured on the canvas, but x counts in the store's scaled units: 40 short at a
    // scale of 0.8 means moving 50. The pole, where there is one, moves as far to stay with the
    // sign.
    price_sign->x += short_by / scale;
    if (pole_) pole_->x += short_by / scale;
}

void Storefront::build_shop(Point at) {
    add_price_sign(kShopGasSign, at + Point{112, -75});
    building = add_picture(town_gfx + "pvln_town_shop.png", {.at = at, .name = "shop"});
    add_weather("pvln_town_shop", at);
    // Added after the weather picture, which would otherwise lie over the name.
    name_sign_ = add_group({.at = at + Point{0, -95}});
    pump = add_picture(town_gfx + "gaspump.png", {.at = at + Point{120, 75}});
    add_snow("gaspump", at + Point{120, 75});
}

void Storefront::build_garage(Point at) {
    add_price_sign(kGarageGasSign, at + Point{92, -85});
    building = add_picture(town_gfx + "pvln_town_garage.png", {.at = at, .name = "garage"});
    add_weather("pvln_town_garage", at);
    name_sign_ = add_group({.at = at + Point{5, -45}});
    // This pump is part of the garage's picture.
    pump = add_rect({42, 86}, {.at = at + Point{113, 74}, .visible = false});
}

void Storefront::add_weather(const std::string& building_stem, Point at) {
    // Snow on the roofs, or sand, grass, puddles or scree at the foot, drawn to lie over the building exactly.
    const std::string_view scenery = name_of(world_.get_current_city_data().scene);
    add_picture(town_gfx + building_stem + "_" + std::string(scenery) + ".png", {.at = at});
}

void Storefront::add_snow(const std::string& stem, Point at) {
    if (world_.get_current_city_data().scene == Scenery::snow) add_picture(town_gfx + stem + "_snow.png", {.at = at});
}

void Storefront::build_lone_pump(Point at) {
    const Point sign_foot = at + Point{112, -75};
    // The pole hangs down from the height where the sign's bottom edge rests, so the two meet.
    pole_ = add_picture(town_gfx + "pvln_town_gaspole.png",
                        {.x = world_.core.env.XC + 451, .y = sign_foot.y, .anchorY = 0});
    add_price_sign(kGarageGasSign, sign_foot);
    pump = add_picture(town_gfx + "gaspump_alone.png", {.at = at + Point{120, 55}});
    add_snow("gaspump_alone", at + Point{120, 55});
}

void Storefront::add_price_sign(const std::string& picture, Point foot) {
    // The group's origin is the sign's foot, so the lettering sits at negative y. The price has
    // its own group so that it can be rewritten without touching the picture.
    price_sign = add_group({.at = foot, .name = "gas-sign"});
    price_sign->add_picture(town_gfx + picture, {.anchorY = 1});
    price_ = price_sign->add_group();
}

void Storefront::relabel() {
    write_price();
    // Null for a lone pump, which has a price but no name.
    if (!name_sign_) return;
    name_sign_->remove_children();
    const std::string store_name = world_.get_buildingname(world_.location()).value_or("");
    kind == StoreKind::shop ? write_shop_name(*name_sign_, store_name) : write_garage_name(*name_sign_, store_name);
}

std::vector<Bounds> Storefront::signs() const {
    std::vector<Bounds> shown{price_sign->content_bounds()};
    if (name_sign_) shown.push_back(name_sign_->content_bounds());
    return shown;
}

void Storefront::write_price() {
    price_->remove_children();
    auto first = price_->add_text({.text = "$", .font = world_.core.env.order_font, .fontSize = 23},
                                  {.y = -95, .anchorX = 0, .fill = colors::black});
    auto second = price_->add_text({.text = std::to_string(gas_price_), .font = number_font, .fontSize = 34},
                                   {.y = -92, .anchorX = 0, .fill = colors::black});
    // Only the order is swapped; each text keeps its own size and height. A dollar sign 14 wide
    // stands at -37 with the figures at -23; reversed, the figures take -37 and the sign follows
    // them.
    if (world_.kit.strings.reverse_dollarsign()) std::swap(first, second);
    first->x = kPriceLeft;
    second->x = kPriceLeft + first->width();
}

}  // namespace pellvane::town
