/*
 * Builds the text tables of a language out of JSON: from the embedded files for English, from a
 * folder of the assets for a translation. Both loaders start with an empty table and pass it
 * through merge once per file, so that entries add up. Bad input costs only the file or the entry
 * concerned: it is logged, and the loading goes on.
 */
#include "kit/text/string_table.hpp"

#include <fmt/format.h>

#include <set>

#include "core/saves/json.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"
#include "kit/text/english_files.hpp"

namespace pellvane {
namespace {

std::optional<StringEntry> read_entry(JsonView json) {
    if (auto text = json.text()) return StringEntry{.texts = {std::move(*text)}};
    if (!json.is_list()) return std::nullopt;
    StringEntry entry{.is_list = true};
    // An element that yields no text is kept as an empty one, so that those after it keep their
    // index.
    for (const JsonView element : json.elements()) entry.texts.push_back(element.text().value_or(""));
    return entry;
}

// A directory is listed in no fixed order. The set sorts the names, so files merge in the same
// order each time. A folder that cannot be opened gives an empty set instead of an exception.
std::set<std::string> json_files_in(const std::string& folder, const Files& files) {
    std::set<std::string> names;
    std::error_code no_such_folder;
    const auto path = files.path(Folder::assets, folder).value_or("");
    for (const auto& file : std::filesystem::directory_iterator(path, no_such_folder)) {
        if (file.path().extension() == ".json") names.insert(folder + "/" + file.path().filename().string());
    }
    return names;
}

}  // namespace

const StringEntry* StringTable::find(std::string_view id) const {
    const auto found = entries.find(id);
    return found == entries.end() ? nullptr : &found->second;
}

void StringTable::merge(std::string_view file_name, std::string_view json, Log& log) {
    // Preset for a document that parses but has something other than a record at its top.
    std::string error = "it is not a record";
    const auto document = JsonDocument::parse(json, error);
    if (!document || !document->view().is_record()) {
        return log.error(fmt::format("Cannot read the string table {}: {}", file_name, error));
    }
    for (const auto& [id, value] : document->view().members()) {
        if (id == "reverse_dollarsign") {
            // This key is a setting and never becomes an entry. A file that has it overrides the
            // files merged before.
            reverse_dollarsign = value.flag().value_or(false);
        } else if (auto entry = read_entry(value); !entry) {
            log.error(fmt::format("String id ( {} ) in {} is neither a text nor a list", id, file_name));
        } else if (!entries.emplace(id, std::move(*entry)).second) {
            // emplace leaves an existing entry alone, so the first definition of an id wins.
            log.error(fmt::format("String id ( {} ) is defined again in {}", id, file_name));
        }
    }
}

StringTable english_table(Log& log) {
    StringTable table;
    for (const EmbeddedFile& file : english_files()) table.merge(file.name, file.text, log);
    return table;
}

StringTable load_translation(std::string_view language_id, const Files& files, Log& log) {
    StringTable table;
    for (const std::string& name : json_files_in(fmt::format("_data/string_data/{}", language_id), files)) {
        table.merge(name, files.read(Folder::assets, name).value_or(""), log);
    }
    return table;
}

}  // namespace pellvane
