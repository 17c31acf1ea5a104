#include "core/saves/save_files.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "core/build_settings.hpp"
#include "core/constants.hpp"
#include "core/local_time.hpp"
#include "core/saves/base64.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/files.hpp"

namespace pellvane {

namespace {

/// Beside the name of a damaged file, the name of the copy kept of it.
constexpr char kDamagedEnding[] = ".damaged";
/// How many other names a damaged copy tries where something is in the way of the first.
constexpr int kOtherCopyNames = 8;

/// Where the rename failed for what has the copy's name, another name may do.
bool copy_name_in_the_way(int error) {
    return error == EISDIR || error == ENOTEMPTY || error == EEXIST || error == ENOTDIR;
}

/// The forms that a file may have, the likeliest first.
enum class Form { scrambled, base64, plain };
constexpr std::array kForms = {Form::scrambled, Form::base64, Form::plain};

/// A save whose compact JSON is larger than this is damaged. The bound leaves room for the game's next write of it,
/// in its envelope and base64, within what a file may hold.
constexpr std::size_t kLargestRecord = Files::kLargestDocument / 4;

std::optional<std::string> reading(std::string_view content, Form form) {
    switch (form) {
        case Form::scrambled: return base64_decode(perform_xor(content, save_key()));
        case Form::base64: return base64_decode(content);
        case Form::plain: return std::string(content);
    }
    return std::nullopt;
}

/// A file whose first byte opens JSON is plain. Otherwise, where most of its bytes, or of its bytes unscrambled, are of
/// the base64 alphabet, it seems base64 or scrambled: a file damaged in a few bytes still seems what it was.
constexpr double kBase64Share = 0.9;

double base64_share(std::string_view text) {
    return text.empty() ? 0 : static_cast<double>(std::ranges::count_if(text, is_base64_character)) / text.size();
}

Form seeming_form(std::string_view content) {
    if (content.empty() || content.front() == '{' || content.front() == '[') return Form::plain;
    if (base64_share(perform_xor(content, save_key())) >= kBase64Share) return Form::scrambled;
    return base64_share(content) >= kBase64Share ? Form::base64 : Form::plain;
}

std::string_view form_name(Form form) {
    switch (form) {
        case Form::scrambled: return "the scrambled save";
        case Form::base64: return "the base64 save";
        case Form::plain: break;
    }
    return "";
}

/// One reading of the content: the record, or why there is none.
struct Attempt {
    std::optional<JsonDocument> record;
    std::string error;
};

Attempt read_as(std::string_view content, Form form, SaveShape shape) {
    const auto text = reading(content, form);
    if (!text) return {.error = base64_fault(form == Form::scrambled ? perform_xor(content, save_key()) : content)};
    Attempt tried;
    // The data of an envelope lies a level below its top, but may nest as deep as a file without one, which the
    // game's next write puts into an envelope.
    const auto document = JsonDocument::parse(*text, tried.error, JsonDocument::kDeepestNesting + 1);
    if (!document) return tried;
    const bool enveloped = !document->view()["meta"].is_missing();
    if (!enveloped && !JsonDocument::parse(*text, tried.error)) return tried;

    const JsonView record = enveloped ? document->view()["data"] : document->view();
    if (shape == SaveShape::list ? !record.is_list() : !record.is_record()) {
        tried.error = shape == SaveShape::list ? "the file holds no list" : "the file holds no record";
    } else if (JsonDocument data(record); data.dump().size() > kLargestRecord) {
        tried.error = "the file holds more than any save";
    } else {
        tried.record = std::move(data);
    }
    return tried;
}

}  // namespace

DecodedSave decode_save(std::string_view content, SaveShape shape, bool expect_scrambled) {
    auto forms = kForms;
    if (!expect_scrambled) std::ranges::rotate(forms, forms.end() - 1);
    const Form seeming = seeming_form(content);
    std::string error;
    for (const Form form : forms) {
        Attempt tried = read_as(content, form, shape);
        if (tried.record) return {.record = std::move(tried.record)};
        if (form == seeming)
            error = form == Form::plain ? tried.error : fmt::format("{}: {}", form_name(form), tried.error);
    }
    return {.error = std::move(error)};
}

std::string perform_xor(std::string_view text, unsigned char key) {
    std::string result(text);
    for (char& byte : result) byte = static_cast<char>(byte ^ key);
    return result;
}

SaveFiles::SaveFiles(const Files& files, Log& log, const Switches& switches, std::string device_id)
    : files_(files), log_(log), switches_(switches), device_id_(std::move(device_id)) {}

bool SaveFiles::save_table(JsonView record, std::string_view name) {
    // A copy of the game that finds its save folder in use by another writes nothing, and is stopping.
    if (files_.documents_taken_elsewhere()) return false;
    JsonDocument envelope;
    JsonSlot meta = envelope.slot()["meta"];
    meta["device_id"].set_text(device_id_);
    meta["data_version"].set_text(version);
    meta["timestamp"].set_text(local_time_text("%c"));
    envelope.slot()["data"].set_copy(record);

    std::string content = envelope.dump(switches_.debug_json_readability);
    // Indented, a record as large as a file may hold would be too large to read back.
    if (content.size() > kLargestRecord) content = envelope.dump();
    if (switches_.encode_save_data) content = perform_xor(base64_encode(content), save_key());

    const std::string file(name);
    if (keep_damaged(name) == Keeping::left) {
        tell_of_failure(file, {.error = "the damaged file is left as it is, since it cannot be kept aside",
                               .file = files_.documents() / name,
                               .file_at_fault = true});
        return false;
    }
    if (!write_content(file, content)) return false;
    write_pending();
    return true;
}

bool SaveFiles::write_content(const std::string& name, const std::string& content, bool retry) {
    const WriteResult result = files_.write(Folder::documents, name, content);
    if (!result) {
        if (!files_.documents_taken_elsewhere()) pending_[name] = content;
        tell_of_failure(name, result, retry);
        return false;
    }
    pending_.erase(name);
    tell_of_success(name);
    unreadable_.erase(name);
    ++writes_;
    return true;
}

/// Files that failed are written once saves can be written again, so that a file that changes seldom, such as the
/// settings, is not left out of date until its next change.
void SaveFiles::write_pending() {
    const auto pending = std::exchange(pending_, {});
    for (const auto& [name, content] : pending) write_content(name, content, true);
}

void SaveFiles::tell_of_failure(const std::string& name, const WriteResult& result, bool retry) {
    if (files_.documents_taken_elsewhere()) {
        pending_.clear();
        log_.error(fmt::format("Another copy of the game has taken the save folder {}: nothing more is written there.",
                               files_.documents().string()));
        if (!std::exchange(lost_progress_, true) && on_lost_progress) {
            on_lost_progress({.folder = files_.documents(), .reason = result.error, .taken_elsewhere = true});
        }
        return;
    }
    // Every failed write is an error; the first for its reason also says what it means for the player.
    const FailingWrites::News news_of_it = failing_.failed(name, result.error);
    if (retry && news_of_it == FailingWrites::News::none) return;
    const bool news = news_of_it == FailingWrites::News::trouble;
    log_.error(fmt::format("Cannot write {}: {}{}", result.file.string(), result.error,
                           news ? ". Progress will not be kept until it can be written." : ""));
    if (!std::exchange(lost_progress_, true) && on_lost_progress) {
        on_lost_progress(
            {.folder = files_.documents(), .reason = result.error, .file = result.file_at_fault ? result.file : ""});
    }
}

void SaveFiles::tell_of_success(const std::string& name) {
    if (failing_.written(name) == FailingWrites::News::recovered) {
        log_.warning(
            fmt::format("Saves can be written in {} again, and progress is kept.", files_.documents().string()));
    }
}

FailingWrites::News FailingWrites::failed(const std::string& name, const std::string& reason) {
    const auto same = [&reason](const auto& entry) { return entry.second == reason; };
    const bool known = std::ranges::any_of(reasons_, same);
    const auto [entry, added] = reasons_.try_emplace(name, reason);
    if (!added && entry->second == reason) return News::none;
    entry->second = reason;
    return known ? News::also : News::trouble;
}

FailingWrites::News FailingWrites::written(const std::string& name) {
    if (reasons_.erase(name) == 0) return News::none;
    return reasons_.empty() ? News::recovered : News::none;
}

std::optional<JsonDocument> SaveFiles::load_table(std::string_view name, SaveShape shape) {
    const auto content = read_content(name);
    if (!content) return std::nullopt;
    ++reads_;

    auto decoded = decode_save(*content, shape, switches_.encode_save_data);
    if (decoded.record) {
        unreadable_.erase(std::string(name));
        damaged_.erase(std::string(name));
        return std::move(decoded.record);
    }
    damaged_.insert(std::string(name));
    report_unreadable(name, fmt::format("JSON Error: {}. {} is damaged", decoded.error, path_of(name)),
                      path_of(damaged_copy(name)));
    return std::nullopt;
}

bool SaveFiles::erase(std::string_view name) {
    pending_.erase(std::string(name));
    switch (keep_damaged(name)) {
        case Keeping::kept: return true;
        case Keeping::left: return false;
        case Keeping::nothing: break;
    }
    return files_.remove(Folder::documents, name);
}

std::string SaveFiles::damaged_copy(std::string_view name) {
    return std::string(name) + kDamagedEnding;
}

void SaveFiles::mark_damaged(std::string_view name, std::string_view fault) {
    damaged_.insert(std::string(name));
    report_unreadable(name, fmt::format("{} {}", path_of(name), fault), path_of(damaged_copy(name)));
}

std::optional<std::string> SaveFiles::kept_copy(std::string_view name) const {
    const auto kept = kept_copies_.find(std::string(name));
    return kept == kept_copies_.end() ? std::nullopt : std::optional(kept->second);
}

SaveFiles::Keeping SaveFiles::keep_damaged(std::string_view name) {
    if (!damaged_.contains(std::string(name))) return Keeping::nothing;
    std::string copy = damaged_copy(name);
    for (int other = 2; !files_.rename(Folder::documents, name, copy); ++other) {
        if (errno == ENOENT) {
            damaged_.erase(std::string(name));
            return Keeping::nothing;
        }
        if (!copy_name_in_the_way(errno) || other > kOtherCopyNames + 1) {
            log_.error(fmt::format("Cannot keep the damaged {} aside as {}: {}. It is left as it is.", path_of(name),
                                   path_of(copy), std::strerror(errno)));
            return Keeping::left;
        }
        copy = fmt::format("{}-{}", damaged_copy(name), other);
    }
    damaged_.erase(std::string(name));
    kept_copies_[std::string(name)] = copy;
    log_.warning(fmt::format("The damaged {} is kept as {}.", path_of(name), path_of(copy)));
    return Keeping::kept;
}

std::optional<std::string> SaveFiles::read_content(std::string_view name) {
    if (!files_.exists(Folder::documents, name)) {
        log_.info(fmt::format("No table found at {}", name));
        return std::nullopt;
    }
    auto content = files_.read(Folder::documents, name);
    const int cause = errno;
    if (!content) {
        // What it holds is not lost because this player cannot read it: it is kept aside as a damaged file is.
        damaged_.insert(std::string(name));
        report_unreadable(name, fmt::format("{}: {}. errnum: {}", path_of(name), std::strerror(cause), cause),
                          path_of(damaged_copy(name)));
    }
    return content;
}

std::string SaveFiles::path_of(std::string_view name) const {
    return (files_.documents() / name).string();
}

void SaveFiles::report_unreadable(std::string_view name, std::string_view what, std::string_view kept_as) {
    // Every failed read is an error; the first until the file is read or written well says what it means.
    if (!unreadable_.insert(std::string(name)).second) return log_.error(std::string(what));
    const std::string keeping = kept_as.empty() ? "" : fmt::format(" keeps it as {} and", kept_as);
    log_.error(fmt::format("{}: the game goes on without what it held, and at the next save{} writes it anew.", what,
                           keeping));
}

}  // namespace pellvane
