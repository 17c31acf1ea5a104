/*
 * Unlocks decals and pays quest rewards, then steps the engine to chosen moments to check the
 * shows they start. Ownership and the save are settled inside the unlocking call, before any time
 * passes, so an interrupted show loses nothing. The shows are found by name in the display tree,
 * and their parts by position among the children.
 */
#include "core/display/texts.hpp"
#include "support/booted_game.hpp"

namespace pellvane::test {
namespace {

class Rewarding : public BootedGame {
protected:
    Rewards& rewards() { return progress().rewards; }
    const Environment& env() { return core().env; }

    /// The disc, the decal and the caption of the decal show.
    std::vector<Ref<DisplayObject>> decal_show() {
        // A missing show gives an empty list, so a test can check the size before it uses the
        // parts.
        const auto show = find("decal-show");
        return show && show->as_group() ? show->as_group()->children() : std::vector<Ref<DisplayObject>>{};
    }
};

TEST_F(Rewarding, ADecalRisesSpinsAndLeavesAndIsOwnedForGood) {
    const int writes = core().saves.writes();
    rewards().do_decal_unlock("mutants-zombie");
    // One write for the unlock, made before the animation has taken a step.
    EXPECT_EQ(core().saves.writes(), writes + 1);
    EXPECT_TRUE(core().player_data.owns("mutants-zombie"));
    EXPECT_FALSE(core().player_data.unlocks.at("mutants-zombie").state);

    // The references keep the parts alive after they leave the display, so removed() can still be
    // asked of them.
    auto parts = decal_show();
    ASSERT_EQ(parts.size(), 3U);
    for (const auto& part : parts) EXPECT_EQ(part->position(), Point(env().XC, env().H));
    engine().advance(650ms);
    const auto& [disc, decal, caption] = std::tie(parts[0], parts[1], parts[2]);
    EXPECT_NEAR(decal->y, 300, 1e-6);
    EXPECT_NEAR(decal->xScale, 2, 1e-6);
    EXPECT_NEAR(decal->alpha, 1, 1e-6);
    EXPECT_NEAR(disc->alpha, 0.75, 1e-6);
    EXPECT_NEAR(caption->y, 400, 1e-6);
    EXPECT_NEAR(caption->xScale, 1, 1e-6);
    engine().advance(1200ms);
    // Three full turns, finished 1850 ms after the unlock.
    EXPECT_NEAR(decal->rotation, 1080, 1e-6);
    engine().advance(1000ms);
    EXPECT_TRUE(decal->removed() && disc->removed());
    // The caption outlasts the disc and the decal. The group goes with it, by 3100 ms at the
    // latest.
    EXPECT_FALSE(caption->removed());
    engine().advance(250ms);
    EXPECT_FALSE(find("decal-show"));

    // A decal already owned is neither shown nor saved again.
    rewards().do_decal_unlock("mutants-zombie");
    EXPECT_FALSE(find("decal-show"));
    EXPECT_EQ(core().saves.writes(), writes + 1);
}

TEST_F(Rewarding, TheLowShowKeepsToTheBottomAndASilentOneShowsNothing) {
    rewards().do_decal_unlock("mutants-catfish", DecalShow::low);
    const auto first = decal_show();
    ASSERT_EQ(first.size(), 3U);
    engine().advance(650ms);
    EXPECT_NEAR(first[1]->y, env().H - 130, 1e-6);
    EXPECT_NEAR(first[1]->xScale, 1.5, 1e-6);
    EXPECT_LE(first[2]->width(), env().W - 300);
    // The caption is placed by its middle, so half its height above the edge puts its lower side
    // right on the bottom of the screen.
    EXPECT_NEAR(first[2]->y, env().H - first[2]->height() / 2, 1e-6);

    rewards().do_decal_unlock("mutants-zombie");
    // A new show removes the one still running, so two never overlap and the name finds the
    // current one.
    EXPECT_TRUE(first[0]->removed() && first[1]->removed() && first[2]->removed());
    ASSERT_EQ(decal_show().size(), 3U);

    const int writes = core().saves.writes();
    rewards().do_decal_unlock("mutants-frogle", DecalShow::silent);
    EXPECT_EQ(core().saves.writes(), writes + 1);
    EXPECT_TRUE(core().player_data.owns("mutants-frogle"));
    EXPECT_FALSE(find("decal-show"));
}

TEST_F(Rewarding, AQuestRewardShowsItsAmountInTheCurrency) {
    const auto amount_shown = [this] {
        const auto show = find("quest-reward");
        const auto& parts = show->as_group()->children();
        // The amount has to stay the last child of the show and a ShadowedText, because the cast
        // is not checked at run time.
        std::string text = static_cast<ShadowedText&>(*parts.back()).getText();
        // Removed at once, so that the next search by this name finds the next reward.
        show->remove();
        return text;
    };
    rewards().do_quest_reward(Currency::cash, 100);
    EXPECT_EQ(amount_shown(), "+$100");
    rewards().do_quest_reward(Currency::scrap, 95, Gender::male);
    EXPECT_EQ(amount_shown(), "+95 Scrap");
}

}  // namespace
}  // namespace pellvane::test
