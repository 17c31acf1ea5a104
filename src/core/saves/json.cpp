/*
 * Wraps the JSON library behind a forgiving reader, a writer that reshapes values as needed, and
 * an owner of the whole tree. Views and slots are bare pointers into the tree of a `JsonDocument`,
 * so they depend on it staying alive and on their node staying in place. Parse failures come back
 * as text rather than as exceptions.
 */
#include "core/saves/json.hpp"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace pellvane {

using nlohmann::json;

namespace {

constexpr double kLargestWhole = 1e9;
constexpr int kIndentWidth = 2;

}  // namespace

bool JsonView::is_missing() const {
    // An explicit null counts as missing, just like an absent member.
    return !node_ || node_->is_null();
}

bool JsonView::is_record() const {
    return node_ && node_->is_object();
}

bool JsonView::is_list() const {
    return node_ && node_->is_array();
}

std::optional<bool> JsonView::flag() const {
    // Nothing is converted: a 1 or "true" is no flag.
    if (!node_ || !node_->is_boolean()) return std::nullopt;
    return node_->get<bool>();
}

std::optional<double> JsonView::number() const {
    if (!node_ || !node_->is_number()) return std::nullopt;
    const auto value = node_->get<double>();
    return std::abs(value) <= kLargestNumber ? std::optional(value) : std::nullopt;
}

std::optional<int> JsonView::whole() const {
    const auto value = number();
    // The bound keeps the cast within an int. The fraction is cut towards zero: 2.9 gives 2 and
    // -2.9 gives -2.
    if (value && std::abs(*value) <= kLargestWhole) return static_cast<int>(*value);
    return std::nullopt;
}

std::optional<std::string> JsonView::text() const {
    if (!node_ || !node_->is_string()) return std::nullopt;
    return node_->get<std::string>();
}

JsonView JsonView::operator[](std::string_view key) const {
    // Indexing a list, a text or a missing value gives a missing view again, which is what lets
    // lookups be chained.
    if (!is_record()) return {};
    const auto member = node_->find(key);
    return member == node_->end() ? JsonView() : JsonView(*member);
}

std::vector<JsonView> JsonView::elements() const {
    std::vector<JsonView> found;
    if (!is_list()) return found;
    for (const json& element : *node_) found.emplace_back(element);
    return found;
}

std::vector<std::pair<std::string, JsonView>> JsonView::members() const {
    std::vector<std::pair<std::string, JsonView>> found;
    if (!is_record()) return found;
    for (const auto& member : node_->items()) found.emplace_back(member.key(), JsonView(member.value()));
    return found;
}

void JsonSlot::set_flag(bool value) {
    *node_ = value;
}

void JsonSlot::set_number(double value) {
    // Whole values are stored as integers, so 5.0 is written as 5 while 2.5 stays as it is. The
    // size test comes first because it keeps the cast to 64 bits in range.
    const bool integral = std::abs(value) < JsonView::kLargestNumber && value == std::trunc(value);
    *node_ = integral ? json(static_cast<std::int64_t>(value)) : json(value);
}

void JsonSlot::set_text(std::string_view value) {
    *node_ = std::string(value);
}

void JsonSlot::set_copy(JsonView value) {
    *node_ = value.node_ ? *value.node_ : json();
}

void JsonSlot::set_null() {
    *node_ = nullptr;
}

void JsonSlot::make_record() {
    if (!node_->is_object()) *node_ = json::object();
}

JsonSlot JsonSlot::operator[](std::string_view key) {
    // Anything but a record is replaced, and its content lost. An absent key is created as null,
    // so merely indexing already changes the document.
    make_record();
    return JsonSlot((*node_)[std::string(key)]);
}

void JsonSlot::erase(std::string_view key) {
    if (node_->is_object()) node_->erase(std::string(key));
}

void JsonSlot::start_list() {
    *node_ = json::array();
}

JsonSlot JsonSlot::append() {
    // A value of another type is thrown away and the list begins empty.
    if (!node_->is_array()) start_list();
    return JsonSlot(node_->emplace_back());
}

JsonDocument::JsonDocument() : root_(std::make_unique<json>(json::value_t::object)) {}

JsonDocument::JsonDocument(JsonView copied) : JsonDocument() {
    // A missing view makes the root null, not the empty record of the default constructor.
    slot().set_copy(copied);
}

// Defined here because `unique_ptr` needs the complete JSON type to destroy it. A document that
// was moved from has no root and must be assigned again before use.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, std::string& error, int deepest) {
    // Copying and dumping recurse, so a file must not be allowed to choose how deep.
    const auto refuse_deep_nesting = [deepest](int depth, json::parse_event_t, json&) {
        // Throwing stops the parse at once, whereas returning false would only drop the value.
        // This is no `json::exception`, so the second handler reports it.
        if (depth > deepest) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        JsonDocument document;
        *document.root_ = json::parse(text, refuse_deep_nesting);
        return document;
    } catch (const json::exception& failure) {
        // Its words without the reader's own name for the kind of error, "[json.exception.parse_error.101] ".
        const std::string_view what = failure.what();
        error = what.substr(what.starts_with('[') ? what.find("] ") + 2 : 0);
        return std::nullopt;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

std::string JsonDocument::dump(bool indented) const {
    // Text that is not valid UTF-8 gets replacement characters; the library's default would throw.
    // An indent of -1 puts everything on one line.
    return root_->dump(indented ? kIndentWidth : -1, ' ', false, json::error_handler_t::replace);
}

}  // namespace pellvane
