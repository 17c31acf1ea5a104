/*
 * Maps a file's extension to the way it is baked, through a constant table. A null result marks a
 * plain file, whose bytes the build passes on unchanged.
 */
#include "bake/kinds.hpp"

#include "bake/fingerprints.hpp"
#include "bake/import/imports.hpp"
#include "bake/music/score.hpp"
#include "bake/picture/pictures.hpp"
#include "bake/sound/effects.hpp"

namespace pellvane::bake {
namespace {

// Fits a baker that needs no workers to the signature that the table expects.
template <Outputs (*bake)(const std::filesystem::path&)>
Outputs on_one_thread(const std::filesystem::path& source, Workers&) {
    return bake(source);
}

// The build makes a fingerprint for each folder of tools/bake, under the folder's name.
constexpr Kind kinds[] = {
    {".svg", fingerprints::picture, bake_pictures, picture_references},
    {".sfx", fingerprints::sound, bake_effects},
    {".abc", fingerprints::music, bake_score},
    {".import", fingerprints::import, on_one_thread<bake_imports>, imported_files},
};

}  // namespace

const Kind* kind_of(const std::filesystem::path& file) {
    // The match is exact, so a.SVG counts as plain. The pointer leads into the static table and
    // stays valid.
    for (const Kind& kind : kinds)
        if (file.extension() == kind.extension) return &kind;
    return nullptr;
}

}  // namespace pellvane::bake
