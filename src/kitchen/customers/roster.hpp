#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/sprite.hpp"
#include "kit/audio/gender.hpp"

namespace pellvane {

/// The expressions of a window portrait.
enum class Face { neutral, blink, angry, happy, impressed };
constexpr auto names_of(Face) {
    return enum_names("default", "blink", "angry", "happy", "impressed");
}

/// One of the seven townsfolk, who walk the streets, queue at the window and ride along as fugitives.
struct CustomerRecord {
    std::string id;    ///< The roster key, under which towns, quests and saves know the character.
    std::string name;  ///< A string id.
    Gender gender = Gender::male;
    AnimationRecord animations;  ///< The walk sheet, facing right: "idle", "walk" and "celebrate".
    std::string skeleton_img;
    std::string portrait_stem;
    bool blinks = true;
    Face review_face = Face::happy;  ///< Shown beside a glowing review.

    /// The path of a window portrait.
    std::string portrait(Face face) const;
};

/// The whole cast. It never changes, so pointers to its records are good for ever.
const std::vector<CustomerRecord>& customer_data();
/// Null for an unknown key, which a save file may hold.
const CustomerRecord* find_customer(std::string_view id);
std::vector<std::string> customer_ids();

}  // namespace pellvane
