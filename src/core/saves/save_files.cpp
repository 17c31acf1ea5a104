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

    keep_damaged(name);
    const WriteResult result = files_.write(Folder::documents, name, content);
    if (!result) {
        tell_of_failure(std::string(name), result);
        return false;
    }
    tell_of_success(std::string(name));
    unreadable_.erase(std::string(name));
    ++writes_;
    return true;
}

void SaveFiles::tell_of_failure(const std::string& name, const WriteResult& result) {
    // Every failed write is an error; the first for its reason also says what it means for the player.
    const bool news = failing_.failed(name, result.error) == FailingWrites::News::trouble;
    log_.error(fmt::format("Cannot write {}: {}{}", result.file.string(), result.error,
                           news ? ". Progress will not be kept until it can be written." : ""));
    if (!std::exchange(lost_progress_, true) && on_lost_progress) on_lost_progress({files_.documents(), result.error});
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
    return keep_damaged(name) || files_.remove(Folder::documents, name);
}

std::string SaveFiles::damaged_copy(std::string_view name) {
    return std::string(name) + kDamagedEnding;
}

bool SaveFiles::keep_damaged(std::string_view name) {
    if (damaged_.erase(std::string(name)) == 0) return false;
    const std::string copy = damaged_copy(name);
    if (!files_.rename(Folder::documents, name, copy)) {
        log_.error(
            fmt::format("Cannot keep the damaged {} as {}: {}", path_of(name), path_of(copy), std::strerror(errno)));
        return false;
    }
    log_.warning(fmt::format("The damaged {} is kept as {}.", path_of(name), path_of(copy)));
    return true;
}

std::optional<std::string> SaveFiles::read_content(std::string_view name) {
    if (!files_.exists(Folder::documents, name)) {
        log_.info(fmt::format("No table found at {}", name));
        return std::nullopt;
    }
    auto content = files_.read(Folder::documents, name);
    const int cause = errno;
    if (!content) {
        report_unreadable(name, fmt::format("{}: {}. errnum: {}", path_of(name), std::strerror(cause), cause));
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
