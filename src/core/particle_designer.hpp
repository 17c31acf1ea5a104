#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/particles/emitter.hpp"

namespace pellvane {

class Files;
class Log;

/// Reads the particle files among the assets, each only once: ".pex" (XML) and ".json". A number that a file leaves
/// out is 0, and its texture is an asset path, which the asset loader checks.
class ParticleDesigner {
public:
    ParticleDesigner(const Files& files, Log& log) : files_(files), log_(log) {}

    /// Good for as long as the game runs. Null for another kind of file, and for one that is missing or damaged, which
    /// is logged once.
    const EmitterParams* loadParams(const std::string& path);

private:
    const Files& files_;
    Log& log_;
    std::map<std::string, std::optional<EmitterParams>> cache_;
};

}  // namespace pellvane
