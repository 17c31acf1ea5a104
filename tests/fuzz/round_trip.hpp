#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/inventory.hpp"
#include "core/profile.hpp"
#include "core/saves/json_fields.hpp"
#include "core/saves/save_files.hpp"
#include "core/switches.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"

// What the fuzz targets of the save readers have in common. Each gives a reader some bytes as a save file, lets the
// game write what it read (after a change such as play would make), reads that again, and stops with a report unless
// the second reading holds exactly what was written. The sanitizers catch the rest.

namespace pellvane::fuzz {

/// The bytes that libFuzzer hands a target.
using Input = std::span<const std::uint8_t>;

inline std::string_view text_of(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

/// One file of a fuzzed save folder.
struct SaveFileBytes {
    std::string name;
    std::string bytes;
};

/// A log that keeps the errors of the current run for the report of a failure, and drops the rest.
Log::Sink keep_errors();

/// Splits an input into files. Each begins with a line "#file NAME"; the bytes before the first belong to no file, and
/// names that are not among `names` are dropped, so that a run touches no other file.
std::vector<SaveFileBytes> split_files(std::string_view input, std::span<const std::string_view> names);

/// A save folder of its own, on a memory file system where there is one, emptied for each run, and the save files on
/// it. It lives as long as the target; its log keeps only the errors of the run.
class SaveFolder {
public:
    SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    const std::filesystem::path& path() const { return folder_; }
    /// Empties the folder and puts these in it, which begins a run.
    void fill(std::span<const SaveFileBytes> files);
    void fill(std::string_view name, std::string_view bytes);
    /// The save folder of a game that a target starts. The game takes its folder for itself, so it cannot be that of
    /// `files`, which `files` holds.
    std::filesystem::path game_folder() const { return folder_ / "game"; }
    /// Empties the game's folder and puts these in it, which begins a run.
    void fill_game_folder(std::span<const SaveFileBytes> files);

    /// The record that the fresh folder's file holds, as compact JSON; empty when there is none.
    std::string fresh_record(std::string_view name);

    Log log{keep_errors()};
    Switches switches;

private:
    std::filesystem::path folder_;

public:
    Files files{folder_ / "assets", folder_ / "saves"};
    SaveFiles saves{files, log, switches, "fuzz"};
    /// Another folder, for records written into files that held nothing before.
    Files fresh_files{folder_ / "assets", folder_ / "fresh"};
    SaveFiles fresh_saves{fresh_files, log, switches, "fuzz"};
};

/// Stops the run, so that libFuzzer keeps the input, with what was written and what was read back.
[[noreturn]] void fail(std::string_view what, std::string_view written, std::string_view read_back);

/// The same when the texts differ.
void expect_same(std::string_view what, std::string_view written, std::string_view read_back);

/// A record as the game writes it into a new document: two records of the same text hold the same.
template <class Record>
std::string state_of(const Record& record) {
    JsonDocument document;
    write_json(document.slot(), record);
    return document.dump();
}

/// Every item and special record of the inventory, as the game writes them into a new document.
std::string state_of(const Inventory& inventory);
/// The records of a profile, as a new profile on the fresh folder writes them.
std::string settings_state(SaveFolder& folder, const Settings& settings);
std::string player_data_state(SaveFolder& folder, const PlayerData& data);

/// What a target knows of one reader, made anew on the folder for each reading:
///
///     bool read();          // false when the file could not be read, or reading it logged an error
///     void change();        // what play might change before the next save
///     bool write();         // false when nothing was written, which ends the run without a check
///     std::string state();  // what it holds, as state_of gives it
template <class Reader>
concept SaveReader = requires(Reader reader) {
    { reader.read() } -> std::same_as<bool>;
    reader.change();
    { reader.write() } -> std::same_as<bool>;
    { reader.state() } -> std::convertible_to<std::string>;
};

/// Runs the action and gives whether it logged no error.
template <class Action>
bool without_errors(const Log& log, Action action) {
    const int before = log.error_count();
    action();
    return log.error_count() == before;
}

/// The property: a save that the game has read, changed and written reads back without an error as what was written.
/// `make` gives a fresh reader on the folder, which already holds the input.
template <class Make>
void check_round_trip(Make make) {
    std::string written;
    {
        // Gone before the second reads, as a game is before the next one starts on its saves.
        auto first = make();
        static_assert(SaveReader<decltype(first)>);
        first.read();
        first.change();
        if (!first.write()) return;
        written = first.state();
    }
    auto second = make();
    if (!second.read()) fail("the game refuses the save that it wrote", written, "");
    expect_same("what the game wrote is not what it reads back", written, second.state());
}

/// The whole of a target whose input is one file: `Reader{folder}` reads it from the folder.
template <class Reader>
int check_file(std::string_view name, Input input) {
    static SaveFolder folder;
    folder.fill(name, text_of(input));
    check_round_trip([&] { return Reader{folder}; });
    return 0;
}

}  // namespace pellvane::fuzz
