/*
 * Plays a two-frame sheet, made on the spot, to check frame events, timing and removal of a
 * sprite. The constructor writes the image and its description before the sprite that uses them,
 * then records each advance as a frame number and the end as a mark.
 */
#include "fixture.hpp"

namespace pellvane::test {

class Sprites : public BareEngine {
protected:
    Sprites() {
        engine.capture(*root.add_rect({8, 4}), sandbox.own_assets() / "hop.png");
        sandbox.write_asset("hop.json", R"({"sheetContentWidth": 8, "sheetContentHeight": 4, "frames": [
            {"name": "hop_01", "x": 0, "y": 0, "width": 4, "height": 4,
             "sourceX": 3, "sourceY": 1, "sourceWidth": 20, "sourceHeight": 10},
            {"name": "hop_02", "x": 4, "y": 0, "width": 4, "height": 4}]})");
        sprite = root.add_sprite(
            {"hop.png",
             {{"idle", frame_names("hop_", 1, 2, 2), 200ms}, {"twitch", frame_names("hop_", {1, 2, 1}, 2), 15ms, 2}}});
        sprite->on_event([this](const SpriteEvent& event) {
            if (event.phase == SpriteEvent::Phase::next) marks.push_back(std::to_string(event.frame));
        });
        sprite->on_ended(mark("ended"));
    }

    Ref<Sprite> sprite;
};

TEST_F(Sprites, ReportEveryFrameHoweverFastAndEndOnce) {
    // The size comes from the first frame's 20 by 10 source, not its 4 by 4 cut-out.
    EXPECT_EQ(sprite->local_bounds().size(), Size(20, 10));
    sprite->play("twitch");
    engine.advance(1s);
    // Three frames in 15 ms are 5 ms each, so one step passes several, and each is still reported.
    // The opening frame is not an advance, but the return to 1 for the second loop is.
    EXPECT_EQ(marks, (Marks{"2", "3", "1", "2", "3", "ended"}));
    sprite->pause();
    sprite->resume();
    EXPECT_FALSE(sprite->playing());
    EXPECT_EQ(engine.log.error_count(), 0);
}

TEST_F(Sprites, KeepTheirPlaceThroughAPauseAndAnUnknownSequence) {
    sprite->timeScale = 0.5;
    sprite->play();
    engine.advance(150ms);
    sprite->play("moonwalk");
    sprite->pause();
    engine.advance(1s);
    sprite->resume();
    EXPECT_EQ(sprite->frame().name, "hop_01");
    // At half speed each 100 ms frame lasts 200 ms: 150 before the pause and 50 now.
    engine.advance(50ms);
    EXPECT_EQ(sprite->frame().name, "hop_02");
}

TEST_F(Sprites, MayBeRemovedByTheirOwnListener) {
    // Runs after the constructor's listener, which has already marked the 2. Later frames due in
    // the same step, and the end, must then stay silent.
    sprite->on_event([this](const SpriteEvent& event) {
        if (event.frame == 2) sprite.discard();
    });
    sprite->play("twitch");
    engine.advance(1s);
    EXPECT_EQ(marks, Marks{"2"});
}

}  // namespace pellvane::test
