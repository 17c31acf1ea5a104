/*
 * Holds the fixed facts from which a world is made, one row for each city, and hands them out by
 * city number. A city's number is its place in the table counted from 1, and links, saves and the
 * visited list in the player data all use that number. Moving or removing a row therefore means
 * changing the links that name it, and would make existing saves speak of other cities. Each link
 * is listed from both ends: San Diego names 2, 3 and 36, and those three rows name 1. A new link
 * needs both entries as well.
 */
#include "world/city.hpp"

#include <stdexcept>

namespace pellvane {

namespace {

using enum Scenery;
using enum Zone;

// These lists have to stand above kCities. Objects at namespace scope that are built at run time
// are built in the order of their definition within a file, so rows placed above them would be
// filled from vectors that do not exist yet. Between files that order is not fixed, so the table
// should not be read while another file's globals are being built.
const std::vector<Weather> kDust{Weather::desert};
// A row's weather is chosen apart from its scenery, so the one cannot be worked out from the
// other. Among the desert rows, Phoenix has this list, San Diego has kDust and Tucson has kRain.
const std::vector<Weather> kDustOrRain{Weather::desert, Weather::rain};
// Serves rows of every scenery but snow.
const std::vector<Weather> kRain{Weather::rain};
// Every row with snow scenery uses this list, and so do three mountain rows: Kellogg, Yellowstone
// and Bozeman. A change here reaches all of them.
const std::vector<Weather> kSnow{Weather::snow};

// Positions follow an Albers projection (parallels 29.5 and 45.5, meridian -96, scale 1165), nudged where signs would
// collide. Mauston alone is far from home; its fact explains.
//
// A link never skips a zone, so every route meets every boss. The cities of chance 100 hold the map together: the ring
// 2-8-32-34-43-41 keeps the two cities that the map's tutorial points at from being pruned.
const CityTemplate kCities[kCityCount] = {
    {"#san-diego", {2, 3, 36}, {229, 426}, 100, desert, kDust, 6, A},                     // 1
    {"#phoenix", {1, 3, 8, 41}, {309, 423}, 100, desert, kDustOrRain, 1, A},              // 2
    {"#tucson", {2, 1, 4}, {324, 446}, 100, desert, kRain, 5, A},                         // 3
    {"#el-paso", {3, 5, 7}, {407, 473}, 90, desert, kDustOrRain, 5, B},                   // 4
    {"#austin", {6, 4}, {552, 511}, 100, desert, kDustOrRain, 5, C},                      // 5
    {"#dallas", {5, 10, 48, 54}, {567, 465}, 100, desert, kDustOrRain, 8, C},             // 6
    {"#roswell", {8, 4}, {430, 440}, 60, desert, kDustOrRain, 2, B},                      // 7
    {"#albuquerque", {2, 7, 9, 32, 48}, {405, 400}, 100, desert, kDustOrRain, 7, B},      // 8
    {"#dodge-city", {8, 10, 32, 45, 46}, {503, 364}, 30, country, kRain, 2, C},           // 9
    {"#oklahoma-city", {6, 9, 12, 45, 48}, {555, 403}, 40, country, kRain, 6, D},         // 10
    {"#jackson", {13, 66, 54, 55}, {689, 469}, 100, country, kRain, 5, D},                // 11
    {"#little-rock", {10, 37, 54, 66}, {641, 419}, 90, country, kRain, 7, D},             // 12
    {"#nashville", {11, 15, 18, 55}, {729, 384}, 100, country, kRain, 2, E},              // 13
    {"#orlando", {15, 57}, {841, 527}, 85, rain, kRain, 5, E},                            // 14
    {"#atlanta", {13, 14, 55, 56}, {774, 429}, 95, rain, kRain, 6, E},                    // 15
    {"#charlotte", {17, 18, 56}, {820, 381}, 85, rain, kRain, 1, F},                      // 16
    {"#raleigh", {16, 19, 57}, {861, 373}, 95, rain, kRain, 3, F},                        // 17
    {"#frankfort", {13, 16, 22, 53}, {755, 339}, 100, country, kRain, 3, F},              // 18
    {"#washington-dc", {17, 58, 59}, {874, 312}, 90, rain, kRain, 4, G},                  // 19
    {"#new-york-city", {21, 40, 59}, {916, 258}, 100, rain, kRain, 4, G},                 // 20
    {"#albany", {20, 39, 61}, {907, 220}, 85, snow, kSnow, 3, H},                         // 21
    {"#columbus", {18, 52, 58, 61}, {779, 299}, 100, country, kRain, 3, G},               // 22
    {"#chicago", {35, 51, 52, 65}, {705, 268}, 100, rain, kRain, 6, F},                   // 23
    {"#pierre", {25, 26, 27, 35}, {516, 221}, 90, country, kDustOrRain, 6, G},            // 24
    {"#st-paul", {24, 50, 51, 64}, {621, 210}, 100, snow, kSnow, 2, H},                   // 25
    {"#bismarck", {24, 27, 50}, {512, 172}, 95, snow, kSnow, 1, H},                       // 26
    {"#miles-city", {24, 26, 49}, {441, 174}, 95, mountain, kDust, 1, G},                 // 27
    {"#seattle", {30, 42}, {221, 108}, 90, rain, kRain, 8, D},                            // 28
    {"#boise", {30, 34, 42, 44}, {285, 207}, 90, mountain, kRain, 7, D},                  // 29
    {"#medford", {28, 29, 31}, {183, 208}, 90, rain, kRain, 7, C},                        // 30
    {"#chico", {30, 36, 43}, {184, 264}, 90, country, kRain, 7, B},                       // 31
    {"#denver", {8, 9, 33, 34, 46}, {440, 311}, 100, mountain, kRain, 6, C},              // 32
    {"#casper", {32, 34, 44, 46}, {427, 245}, 80, mountain, kDustOrRain, 2, D},           // 33
    {"#salt-lake-city", {29, 32, 33, 43}, {338, 277}, 100, mountain, kDustOrRain, 5, C},  // 34
    {"#des-moines", {23, 24, 37, 47}, {622, 276}, 90, country, kRain, 1, F},              // 35
    {"#fresno", {1, 31, 41}, {199, 331}, 100, desert, kDustOrRain, 7, A},                 // 36
    {"#jefferson-city", {12, 35, 45, 65}, {646, 344}, 90, country, kRain, 5, E},          // 37
    {"#winnipeg", {50, 64}, {564, 111}, 100, snow, kSnow, 1, J},                          // 38
    {"#ogdensburg", {21, 40, 60}, {873, 185}, 90, snow, kSnow, 1, H},                     // 39
    {"#bangor", {20, 39}, {966, 157}, 75, snow, kSnow, 2, H},                             // 40
    {"#las-vegas", {2, 36, 43}, {271, 361}, 100, desert, kDust, 3, A},                    // 41
    {"#kellogg", {28, 29, 49}, {303, 129}, 90, mountain, kSnow, 1, E},                    // 42
    {"#elko", {31, 34, 41}, {280, 264}, 100, desert, kDust, 8, B},                        // 43
    {"#yellowstone", {29, 33, 49}, {372, 212}, 70, mountain, kSnow, 5, E},                // 44
    {"#kansas-city", {9, 10, 37, 47}, {598, 346}, 85, country, kRain, 7, D},              // 45
    {"#north-platte", {9, 32, 33, 47}, {507, 288}, 85, country, kDustOrRain, 1, D},       // 46
    {"#omaha", {35, 45, 46}, {576, 286}, 90, country, kRain, 1, E},                       // 47
    {"#amarillo", {6, 8, 10}, {483, 408}, 90, desert, kDustOrRain, 5, C},                 // 48
    {"#bozeman", {27, 42, 44}, {364, 174}, 95, mountain, kSnow, 1, F},                    // 49
    {"#fargo", {25, 26, 38}, {568, 172}, 100, snow, kSnow, 2, I},                         // 50
    {"#milwaukee", {23, 25}, {694, 236}, 95, snow, kSnow, 1, G},                          // 51
    {"#kalamazoo", {22, 23, 53}, {742, 255}, 70, snow, kSnow, 2, G},                      // 52
    {"#carmel", {18, 52, 65}, {731, 309}, 75, country, kRain, 3, F},                      // 53
    {"#monroe", {6, 11, 12}, {645, 465}, 100, rain, kRain, 5, D},                         // 54
    {"#hoover", {11, 13, 15}, {734, 440}, 80, rain, kRain, 5, D},                         // 55
    {"#columbia", {15, 16, 57}, {822, 414}, 85, rain, kRain, 3, E},                       // 56
    {"#charleston", {14, 17, 56}, {853, 440}, 90, rain, kRain, 3, E},                     // 57
    {"#burntcabins", {19, 22, 61}, {846, 284}, 75, mountain, kRain, 8, G},                // 58
    {"#reading", {19, 20}, {885, 275}, 90, country, kRain, 3, G},                         // 59
    {"#deepriver", {39, 61, 62}, {839, 162}, 100, snow, kSnow, 2, H},                     // 60
    {"#bergen", {21, 22, 58, 60}, {844, 226}, 90, snow, kSnow, 7, H},                     // 61
    {"#iroquoisfalls", {60, 63}, {786, 117}, 95, snow, kSnow, 1, H},                      // 62
    {"#longlac", {62, 64}, {705, 107}, 95, snow, kSnow, 1, I},                            // 63
    {"#ignace", {25, 38, 63}, {637, 119}, 100, snow, kSnow, 1, I},                        // 64
    {"#edgewood", {23, 37, 53, 66}, {694, 330}, 85, country, kRain, 6, E},                // 65
    {"#mauston", {11, 12, 65}, {682, 386}, 70, country, kRain, 8, E},                     // 66
};

}  // namespace

// Gives the template and not the state of the current game: a city that was destroyed in this
// world still has its row, with its full list of links. The reference points into the table
// itself, which lasts as long as the program, so callers such as World::get_city_id can pass on a
// reference to the name without copying it.
const CityTemplate& worldmap_data(int city) {
    // Checked before the subtraction below, since 0 would otherwise reach for the element before
    // the first. Code that may hold a bad number has to ask is_city first or be ready for the
    // exception.
    if (!is_city(city)) throw std::out_of_range("no city " + std::to_string(city));
    // City 1, San Diego, is element 0, and city 38, Winnipeg, is element 37. The numbers at the
    // ends of the rows are comments, so nothing but the order of the rows ties a number to its
    // city.
    return kCities[city - 1];
}

}  // namespace pellvane
