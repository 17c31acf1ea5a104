// Save files damaged in their bytes or their shape, one at a time: the title and Continue must neither crash nor hang.
// PELLVANE_DAMAGED_SAVES sets how many cases are tried (2000 unless given); each case is one seed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "core/build_settings.hpp"
#include "core/constants.hpp"
#include "core/saves/base64.hpp"
#include "core/saves/save_files.hpp"
#include "drive/driver.hpp"
#include "support/sandbox.hpp"

namespace pellvane::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr int kUsualCases = 2000;
// Cases are dealt out by stride: shard 3 runs 3, 11, 19 and so on. Eight shares no factor with the
// seven save files, so a shard comes round to all of them in turn; with seven shards, a shard
// would damage one and the same file throughout.
constexpr int kShards = 8;
constexpr int kDeepNesting = 500;
constexpr int kLongList = 2000;

/// A game that has been to the town, a shop, a garage, the road and the map, so that every save file exists.
constexpr const char* kPlayToEveryFile = R"(new-game
city 4
building shop
scene town {"fromStore":true}
wait 2000
scene shop
wait 2000
city 10
building garage
scene garage
wait 2000
scene action_scene {"gas":2,"zone":"A"}
wait 6000
scene worldmap
wait 1000
)";

/// Starts on the saves, and continues the saved game if the title offers that.
constexpr const char* kStartAndContinue = R"(until scene title
wait 1500
)";

// A case damages the file at its number modulo seven, so case 9 takes index 2, file_save_inv.
// Adding or reordering entries changes what a known case number damages.
constexpr const char* kSaveFiles[] = {file_save_settings, file_player_data,  file_save_inv,  file_save_world,
                                      file_save_shops,    file_save_garages, file_save_stage};

// A file that cannot be opened reads as an empty string.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void write_file(const fs::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Lets a DriveError out to the caller, unlike complaint_about, so that the test body can report it
// under the case's trace.
void run(Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    driver.run_script(lines);
}

/// Damages a save file's content, in its bytes or, once unscrambled, in the shape of its JSON.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : dice_(seed) {}

    // Non-empty content goes to either kind of damage with even odds. Empty content has no shape
    // to damage and goes straight to the bytes.
    std::string damage(std::string content) {
        if (content.empty() || roll(2) == 0) return damage_bytes(std::move(content));
        return damage_shape(content);
    }

private:
    int roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(dice_); }
    char any_byte() { return static_cast<char>(roll(256)); }

    std::string damage_bytes(std::string content) {
        // The place is drawn before the kind of damage, even for kinds that do not use it.
        // Changing the order or number of draws gives the same seeds other outcomes.
        const std::size_t place = content.empty() ? 0 : roll(static_cast<int>(content.size()));
        switch (roll(5)) {
            case 0:
                for (int flips = roll(8) + 1; flips > 0 && !content.empty(); --flips) {
                    content[roll(static_cast<int>(content.size()))] = any_byte();
                }
                return content;
            // The place is below the size, so non-empty content loses at least its last byte and
            // may lose everything.
            case 1: return content.substr(0, place);
            case 2: return content.insert(place, std::string(roll(64) + 1, any_byte()));
            case 3: return "";
            default: {
                std::string noise(roll(4096) + 1, '\0');
                for (char& byte : noise) byte = any_byte();
                return noise;
            }
        }
    }

    std::string damage_shape(const std::string& content) {
        // A save is Base64 text under an XOR, so the XOR comes off first and goes on last. When
        // decoding gives nothing, the content is tried as plain JSON; when that does not parse
        // either, the damage falls back to bytes.
        const auto plain = base64_decode(perform_xor(content, save_key()));
        Json json = Json::parse(plain.value_or(content), nullptr, false);
        if (json.is_discarded()) return damage_bytes(content);
        std::vector<Json*> nodes;
        gather(json, nodes);
        // The root is gathered too, so the list is not empty and the whole document can be the
        // victim. The pointers reach into json, which must not change between gathering them and
        // this one replacement.
        Json& victim = *nodes[roll(static_cast<int>(nodes.size()))];
        victim = replacement_for(victim);
        const std::string text = json.dump();
        return roll(2) == 0 ? text : perform_xor(base64_encode(text), save_key());
    }

    static void gather(Json& node, std::vector<Json*>& nodes) {
        nodes.push_back(&node);
        if (node.is_structured()) {
            for (Json& child : node) gather(child, nodes);
        }
    }

    Json replacement_for(const Json& old) {
        switch (roll(9)) {
            case 0: return nullptr;
            case 1: return std::array{-1, 0, 67, 9999, -2147483647}[roll(5)];
            case 2: return std::array{1e300, -0.5, 3.7}[roll(3)];
            case 3: return std::array{"", "../../etc/passwd", "/tmp/x.png", "#nothing", "%s%n%d"}[roll(5)];
            case 4: return Json::array();
            case 5: return Json::object();
            case 6: return !old.is_boolean();
            case 7: {
                Json deep = Json::array();
                // Wraps what there is in one more array each turn, 500 around the innermost empty
                // one, to try code that recurses into the JSON.
                for (int level = 0; level < kDeepNesting; ++level) deep = Json::array({deep});
                return deep;
            }
            // With parentheses this is the constructor for a count and a value: an array of 2000
            // copies of the old node. Braces would make a list of two.
            default: return Json(kLongList, old);
        }
    }

    std::mt19937_64 dice_;
};

// Text that is no number reads as 0, and then no case runs.
int case_count() {
    const char* given = std::getenv("PELLVANE_DAMAGED_SAVES");
    return given ? std::atoi(given) : kUsualCases;
}

class DamagedSaves : public testing::TestWithParam<int> {
protected:
    // The long play happens once for the suite. The driver goes out of scope here, so it is gone
    // before the cases copy the saves.
    static void SetUpTestSuite() {
        pristine_ = new Sandbox;
        std::ostringstream quiet;
        Driver driver({.engine = pristine_->options()}, quiet);
        run(driver, kPlayToEveryFile);
    }
    static void TearDownTestSuite() {
        delete pristine_;
        pristine_ = nullptr;
    }

    /// Plays the title, and Continue if it is offered, on the pristine saves with one file damaged.
    static void try_case(int number) {
        // A sandbox per case keeps the damage, and whatever the game writes after it, away from
        // the pristine saves. The damage has to be on disk before the driver starts on these
        // saves.
        Sandbox sandbox;
        fs::copy(pristine_->saves(), sandbox.saves(), fs::copy_options::recursive);
        Vandal vandal(number);
        const fs::path victim = sandbox.saves() / kSaveFiles[number % std::size(kSaveFiles)];
        write_file(victim, vandal.damage(read_file(victim)));

        std::ostringstream quiet;
        Driver driver({.engine = sandbox.options()}, quiet);
        run(driver, kStartAndContinue);
        // A damaged save may leave nothing to continue, which is no failure, so the click is
        // scripted only when the button is found.
        if (driver.pilot().find_name("continue")) run(driver, "click name continue\nwait 3000\n");
        EXPECT_FALSE(driver.pilot().top_scene().empty()) << "case " << number;
    }

    static inline Sandbox* pristine_ = nullptr;
};

TEST_P(DamagedSaves, NeitherCrashNorHangTheTitleOrContinue) {
    for (int number = GetParam(); number < case_count(); number += kShards) {
        SCOPED_TRACE(testing::Message() << "case " << number << ", " << kSaveFiles[number % std::size(kSaveFiles)]);
        try {
            try_case(number);
        } catch (const DriveError& error) {
            // The complaint is noted and the loop goes on, so one bad case does not hide the later
            // ones of its shard.
            ADD_FAILURE() << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, DamagedSaves, testing::Range(0, kShards));

}  // namespace
}  // namespace pellvane::test
