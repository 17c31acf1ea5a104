#pragma once

#include "bake/source.hpp"
#include "bake/workers.hpp"

namespace pellvane::bake {

/// One kind of source, and how it is baked.
struct Kind {
    std::string_view extension;
    /// A hash of the code behind `bake`, so that changing the code rebakes its sources and no others.
    std::string_view fingerprint;
    Outputs (*bake)(const std::filesystem::path& source, Workers& workers);
    /// The other files that a source's outputs depend on, if the kind allows any.
    std::vector<std::filesystem::path> (*references)(const std::filesystem::path& source) = nullptr;
};

/// Null for a file that is simply copied.
const Kind* kind_of(const std::filesystem::path& file);

}  // namespace pellvane::bake
