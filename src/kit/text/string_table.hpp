#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pellvane {

class Files;
class Log;

/// A single text, or a list of them.
struct StringEntry {
    std::vector<std::string> texts;
    bool is_list = false;
};

/// The texts of one language: all JSON files of its folder under "_data/string_data/", merged. An id belongs in one of
/// them only.
struct StringTable {
    std::map<std::string, StringEntry, std::less<>> entries;
    bool reverse_dollarsign = false;

    /// Null for an id that it lacks.
    const StringEntry* find(std::string_view id) const;
    /// Adds the entries of one file; what is wrong with it is logged.
    void merge(std::string_view file_name, std::string_view json, Log& log);
};

/// English is compiled in, so that the game has words even when its files are damaged.
StringTable english_table(Log& log);
StringTable load_translation(std::string_view language_id, const Files& files, Log& log);

}  // namespace pellvane
