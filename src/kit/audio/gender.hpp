#pragma once

#include <vector>

#include "core/enum_names.hpp"

namespace pellvane {

/// Which set of voices a person speaks with.
enum class Gender { male, female };
constexpr auto names_of(Gender) {
    return enum_names("male", "female");
}

/// The living townsfolk, as far as they can be heard.
using Crowd = std::vector<Gender>;

}  // namespace pellvane
