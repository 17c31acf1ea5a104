/*
 * Fills save folders with the files of an input, turns records into text through the game's own
 * writers, and compares those texts or stops with a report. A run begins in put, which clears the
 * collected errors and refills one folder; the logs of that run then add to the same error text,
 * and fail prints it. That text is one string for the whole process, so runs must follow one
 * another and not overlap.
 */
#include "round_trip.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/saves/inventory_json.hpp"

namespace pellvane::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileMark = "#file ";

/// The errors logged since the folder was last filled.
std::string& errors_of_run() {
    static std::string errors;
    return errors;
}

fs::path make_folder() {
    // A run writes and reads a few files; memory is quicker than any disk for that, where this user may write there
    // (a container or a chroot may have a /dev/shm that only root can).
    for (const fs::path& base : {fs::path("/dev/shm"), fs::temp_directory_path()}) {
        std::string pattern = base / "pellvane-fuzz-XXXXXX";
        // mkdtemp writes the chosen name over the six X in place, so it needs a writable string; a
        // null result moves on to the next base.
        if (mkdtemp(pattern.data())) return pattern;
    }
    std::perror("No folder for the saves");
    std::abort();
}

/// Empties the folder and puts these in it, which begins a run.
void put(const fs::path& folder, std::span<const SaveFileBytes> files) {
    errors_of_run().clear();
    std::error_code ignored;
    // A missing folder is no error here, as on the first run; create_directories, called without
    // an error code, throws if it fails.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, before a reader opens
    // the file. Of two files with one name, the later wins.
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

}  // namespace

Log::Sink keep_errors() {
    return [](std::string_view line) {
        if (line.starts_with("ERROR")) errors_of_run().append(line).append("\n");
    };
}

std::vector<SaveFileBytes> split_files(std::string_view input, std::span<const std::string_view> names) {
    std::vector<SaveFileBytes> files;
    std::size_t start = input.starts_with(kFileMark) ? 0 : input.find(std::string("\n").append(kFileMark));
    while (start != std::string_view::npos) {
        start += input[start] == '\n' ? 1 : 0;
        const std::size_t name_end = input.find('\n', start);
        if (name_end == std::string_view::npos) break;
        const std::string_view name = input.substr(start + kFileMark.size(), name_end - start - kFileMark.size());
        const std::size_t next = input.find(std::string("\n").append(kFileMark), name_end);
        // In "#file a\nxy\n#file b\n", name_end is 7 and next is 10, so a gets 10 - 7 - 1 = 2
        // bytes, "xy". With no further mark the count is npos, which takes the rest.
        const std::string_view bytes =
            input.substr(name_end + 1, next == std::string_view::npos ? next : next - name_end - 1);
        if (std::ranges::find(names, name) != names.end()) files.push_back({std::string(name), std::string(bytes)});
        start = next;
    }
    return files;
}

SaveFolder::SaveFolder() : folder_(make_folder()) {}

SaveFolder::~SaveFolder() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

void SaveFolder::fill(std::span<const SaveFileBytes> files_to_put) {
    put(files.documents(), files_to_put);
}

void SaveFolder::fill(std::string_view name, std::string_view bytes) {
    const SaveFileBytes file{std::string(name), std::string(bytes)};
    fill(std::span(&file, 1));
}

void SaveFolder::fill_game_folder(std::span<const SaveFileBytes> files_to_put) {
    put(game_folder(), files_to_put);
}

std::string SaveFolder::fresh_record(std::string_view name) {
    const auto record = fresh_saves.load_table(name);
    return record ? record->dump() : "";
}

void fail(std::string_view what, std::string_view written, std::string_view read_back) {
    std::fprintf(stderr, "\n%.*s\n--- written:\n%.*s\n--- read back:\n%.*s\n--- errors logged:\n%s",
                 static_cast<int>(what.size()), what.data(), static_cast<int>(written.size()), written.data(),
                 static_cast<int>(read_back.size()), read_back.data(), errors_of_run().c_str());
    std::abort();
}

void expect_same(std::string_view what, std::string_view written, std::string_view read_back) {
    if (written == read_back) return;
    // From a little before the first difference, which is all that a long record needs to show.
    constexpr std::size_t kContext = 160;
    const auto [differs, ignored] = std::ranges::mismatch(written, read_back);
    // Signed, so that a difference at 10 gives -30 and then 0; one at 100 starts the excerpt at
    // 60. When one text is a prefix of the other, mismatch stops at the end of the shorter.
    const auto from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(differs - written.begin() - 40, 0));
    fail(what, written.substr(from, kContext), read_back.substr(std::min(from, read_back.size()), kContext));
}

std::string state_of(const Inventory& inventory) {
    JsonDocument state;
    for (const auto& [id, item] : inventory.items()) write_item(state.slot()[id], *item);
    // The null pointers in SpecialRecords{} serve just for their types: each picks the Record to
    // look up, and one that the inventory lacks is left out.
    const auto write_record = [&]<class Record>(const std::shared_ptr<Record>&) {
        if (const auto record = inventory.getItem<Record>()) write_record_entry(state.slot()[Record::item_id], *record);
    };
    std::apply([&](const auto&... slots) { (write_record(slots), ...); }, SpecialRecords{});
    return state.dump();
}

std::string settings_state(SaveFolder& folder, const Settings& settings) {
    Profile fresh(folder.fresh_saves, false);
    fresh.settings = settings;
    fresh.settings_write();
    return folder.fresh_record(file_save_settings);
}

std::string player_data_state(SaveFolder& folder, const PlayerData& data) {
    Profile fresh(folder.fresh_saves, false);
    fresh.player_data = data;
    fresh.player_data_flush();
    return folder.fresh_record(file_player_data);
}

}  // namespace pellvane::fuzz
