#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/saves/json_fields.hpp"
#include "core/saves/save_files.hpp"

namespace pellvane {

/// One save file that holds a `Record` (see json_fields.hpp). It remembers what it read, so that members which this
/// version of the game does not know are written back.
template <class Record>
class SaveFile {
public:
    SaveFile(SaveFiles& saves, std::string name) : saves_(saves), name_(std::move(name)) {}

    /// Nothing when the file is missing or unreadable. What the file lacks is as in `blank`.
    std::optional<Record> read(Record blank = {}) {
        constexpr bool is_list = requires(Record list) {
            list.emplace_back();
        };
        auto document = saves_.load_table(name_, is_list ? SaveShape::list : SaveShape::record);
        if (!document) return std::nullopt;
        return adopt(std::move(*document), std::move(blank));
    }

    /// Takes the document as if it had been read from this file.
    Record adopt(JsonDocument document, Record blank = {}) {
        kept_ = std::move(document);
        read_json(kept_.view(), blank);
        return blank;
    }

    /// False, logged, when the old file had to be left in place.
    bool write(const Record& record) {
        write_json(kept_.slot(), record);
        return saves_.save_table(kept_.view(), name_);
    }

    /// Deletes the file and forgets what it held.
    bool erase() {
        kept_ = {};
        return saves_.erase(name_);
    }

private:
    SaveFiles& saves_;
    std::string name_;
    JsonDocument kept_;
};

}  // namespace pellvane
