/*
 * Plays the credits as billboards beside the road. One goes up on entry and another at each tick
 * of a repeating timer, with `next_sign_` as the place in a fixed list. Each entry holds one of
 * three kinds of content, and its type picks the `dress` overload that fills the board. When the
 * list is used up, the run goes to its end.
 */
#include "road/run/states/credits_state.hpp"

#include <variant>

#include "core/core.hpp"
#include "road/creatures/billboard.hpp"
#include "road/run/road_sign.hpp"
#include "road/run/run.hpp"

namespace pellvane {
namespace {

// With 11 entries, the last goes up 45 seconds after the first, and the end follows at 49.5.
constexpr Ms kSignInterval = 4500ms;

// Carries no data; its type alone selects the dedication sign.
struct Dedication {};
using CreditSign = std::variant<PersonSign, NameList, Dedication>;

std::string portrait(const std::string& who) {
    return "_gfx/entities/collectable/billboard/credits_" + who + ".png";
}

const std::vector<CreditSign>& credit_signs() {
    // Built on the first call and kept from then on, so the references handed out stay valid.
    static const std::vector<CreditSign> signs{
        PersonSign{.img = portrait("firey"), .title = "#designed-by", .name = "Firey"},
        PersonSign{.img = portrait("zoey"), .title = "#design", .name = "Zoey"},
        PersonSign{.img = portrait("josh"), .title = "#programming", .name = "Josh"},
        PersonSign{.img = portrait("coodee"), .title = "#programming", .name = "Coodee"},
        PersonSign{.img = portrait("marzolt"),
                   .title = "#programming",
                   .name = "Marzolt\nSenior",
                   .beard = portrait("marzolt_shaved")},
        PersonSign{.img = portrait("skelly"), .title = "#art", .name = "Skelly"},
        PersonSign{.img = portrait("sientey"), .title = "#art", .name = "Sientey"},
        PersonSign{.img = portrait("cop"), .title = "#music", .name = "Long Arm\nJones"},
        NameList{.title = "#credits-libraries",
                 .names = {"SDL", "Box2D", "FreeType", "OpenAL Soft", "libsndfile", "libepoxy", "pugixml", "fmt, CLI11",
                           "nlohmann json"}},
        NameList{.title = "#credits-fonts", .names = {"League Spartan", "Dosis", "Spleen", "Fluid R3 GM"}},
        Dedication{},
    };
    return signs;
}

void dress(Billboard& board, const PersonSign& person) {
    board.init_sign(person);
}

void dress(Billboard& board, const NameList& list) {
    board.init_group_sign({list});
}

void dress(Billboard& board, Dedication) {
    board.init_dedication_sign();
}

}  // namespace

void CreditsState::on_initialize() {
    run_.hud.hide();
}

void CreditsState::on_transition_to(const StateChange&) {
    display_sign();
    // The end is reached from this timer and not from the direct call above, which matters because
    // a change of state inside a hook is refused.
    scope_.every(kSignInterval, [this] { display_sign(); });
}

void CreditsState::display_sign() {
    if (next_sign_ == credit_signs().size()) return run_.states.set_state(StateId::end, {.credits = true});
    // The place moves on before the board is requested, so an entry is passed over, not retried,
    // if the stage gives no billboard.
    const CreditSign& sign = credit_signs()[next_sign_++];
    if (const auto board = spawn_billboard(run_, run_.core.rnd(kSignLane - 1, kSignLane))) {
        // A new alternative in `CreditSign` needs a `dress` overload of its own, or this does not
        // compile.
        std::visit([&board](const auto& content) { dress(*board, content); }, sign);
    }
}

}  // namespace pellvane
