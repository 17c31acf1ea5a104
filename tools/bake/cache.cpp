/*
 * Keeps baked outputs as files named by a SHA-256 key. A caller computes the key, claims it, looks
 * it up, and stores the outputs if nothing was found, holding the claim throughout. The claim is a
 * lock on a file beside the entry, and neither find nor store checks for it.
 */
#include "bake/cache.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>
#include <unistd.h>

#include <memory>
#include <sstream>

#include "bake/files.hpp"

namespace pellvane::bake {
namespace {

constexpr mode_t anyone_may_write = 0666;

/// The number of outputs, then for each a line "source-line size path" and its bytes.
std::string serialise(const Outputs& outputs) {
    std::string entry = fmt::format("{}\n", outputs.size());
    for (const Output& output : outputs) {
        entry += fmt::format("{} {} {}\n", output.line, output.bytes.size(), output.path);
        entry += output.bytes;
    }
    return entry;
}

std::optional<Outputs> deserialise(std::string entry) {
    const std::size_t entry_size = entry.size();
    std::istringstream stream(std::move(entry));
    std::size_t count = 0, size = 0;
    stream >> count;
    Outputs outputs;
    for (Output output; outputs.size() < count; outputs.push_back(std::move(output))) {
        // The path takes the rest of its line, so it may hold blanks. A size beyond the whole
        // entry means damage, and is refused before resize can allocate it.
        if (!std::getline(stream >> output.line >> size >> std::ws, output.path) || size > entry_size)
            return std::nullopt;
        output.bytes.resize(size);
        stream.read(output.bytes.data(), std::ssize(output.bytes));
    }
    // Catches an entry that was cut short, and one whose count could not be read, for which the
    // loop never ran.
    if (!stream) return std::nullopt;
    return outputs;
}

}  // namespace

Cache::Claim::Claim(const std::filesystem::path& lock_file)
    : descriptor_(open(lock_file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, anyone_may_write)) {
    // Without the lock, work may be repeated, but the result is the same.
    if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
}

Cache::Claim::~Claim() {
    // Closing the descriptor releases the lock, but the lock file stays.
    if (descriptor_ >= 0) close(descriptor_);
}

Cache::Cache(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

std::filesystem::path Cache::default_folder() {
    return std::filesystem::path(g_get_user_cache_dir()) / "pellvane-bake";
}

std::string Cache::key(const std::vector<std::string>& ingredients) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                     g_checksum_free);
    for (const std::string& ingredient : ingredients) {
        // The lengths keep the boundaries: "ab", "c" gives 2:ab1:c and "a", "bc" gives 1:a2:bc,
        // where bare joining would give abc for both.
        const std::string framed = fmt::format("{}:{}", ingredient.size(), ingredient);
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(framed.data()), std::ssize(framed));
    }
    return g_checksum_get_string(sum.get());
}

std::optional<Outputs> Cache::find(const std::string& key) const {
    auto entry = read_file(folder_ / key);
    return entry ? deserialise(std::move(*entry)) : std::nullopt;
}

void Cache::store(const std::string& key, const Outputs& outputs) const {
    write_file(folder_ / key, serialise(outputs));
}

}  // namespace pellvane::bake
