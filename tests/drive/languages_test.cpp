/*
 * Plays one long scripted tour of the game in each language, and fails where a text shows a raw id
 * or the game logs an error. The language command goes ahead of the shared tour, whose repeated
 * checks for "#" end the script at the first one that finds such a text. Each language gets its
 * own sandbox and driver, so neither saves nor log lines carry over to the next.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.hpp"
#include "kit/text/strings.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

/// A walk past every kind of screen. No text of the game contains "#", so one that does is an id shown raw.
constexpr char kTour[] = R"(
    until scene title
    wait 1500
    expect no text "#"
    click name cog
    wait 800
    expect no text "#"
    click name language-button
    wait 500
    click name back
    wait 300
    click name controls-button
    wait 500
    expect no text "#"
    click name back
    wait 300
    key escape
    wait 800
    click name newgame
    wait 800
    expect no text "#"
    new-game normal tutorials
    until state.town.phase idle within 20000
    wait 1000
    expect no text "#"
    click name truck
    until state.kitchen.ready true within 15000
    wait 1500
    expect no text "#"
    click name recipe_book_button
    wait 800
    expect no text "#"
    key escape
    wait 800
    scene worldmap
    wait 2000
    expect no text "#"
    new-game
    wait 1000
    give cash 100
    give scrap 300
    city 41
    building shop
    scene shop
    wait 2500
    expect no text "#"
    click name slot-machine
    wait 1500
    expect no text "#"
    key escape
    wait 1000
    building garage
    scene garage
    wait 2000
    expect no text "#"
    click name good-truck-typical
    wait 1000
    expect no text "#"
    scene action_scene {"gas":2,"dist":100,"cityname":"Phoenix"}
    wait 1500
    key escape
    wait 600
    expect no text "#"
    key escape
    wait 600
    run-state end
    wait 3000
    expect no text "#"
    scene action_scene {"gas":2,"dist":100,"cityname":"Phoenix"}
    wait 1000
    hurt max
    wait 2500
    key escape
    until name back within 4000
    wait 1000
    expect no text "#"
)";

TEST(Languages, EveryScreenNamesItsTextsInEveryLanguage) {
    for (const std::string_view language : language_ids) {
        Sandbox sandbox;
        std::ostringstream out;
        Driver driver({.engine = sandbox.options()}, out);
        std::istringstream script("language " + std::string(language) + "\n" + kTour);
        try {
            driver.run_script(script);
        } catch (const DriveError& error) {
            // A complaint ends this language's tour, but its log is still checked and the
            // remaining languages still play.
            ADD_FAILURE() << language << ": " << error.what();
        }
        EXPECT_EQ(sandbox.logged("ERROR"), 0) << language << ":\n" << ::testing::PrintToString(sandbox.lines);
    }
}

}  // namespace
}  // namespace pellvane::test
