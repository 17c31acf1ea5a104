#pragma once

#include <optional>

#include "bake/source.hpp"

namespace pellvane::bake {

/// Baked outputs, filed under a hash of everything they were made from. Any number of bakers may share one folder,
/// and deleting it only costs time.
class Cache {
public:
    /// Holds a key, so that a second baker waits for the first one's result instead of repeating its work.
    class Claim {
    public:
        explicit Claim(const std::filesystem::path& lock_file);
        Claim(const Claim&) = delete;
        ~Claim();

    private:
        int descriptor_;
    };

    explicit Cache(std::filesystem::path folder);

    /// $XDG_CACHE_HOME/pellvane-bake, or its usual equivalent.
    static std::filesystem::path default_folder();
    static std::string key(const std::vector<std::string>& ingredients);

    [[nodiscard]] Claim claim(const std::string& key) const { return Claim(folder_ / (key + ".lock")); }
    /// A damaged entry counts as missing.
    std::optional<Outputs> find(const std::string& key) const;
    void store(const std::string& key, const Outputs& outputs) const;

private:
    std::filesystem::path folder_;
};

}  // namespace pellvane::bake
