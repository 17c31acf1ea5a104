#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// JSON without surprises and without the JSON library's compile time. Records are usually not read through these
// classes by hand: see json_fields.hpp.

namespace pellvane {

/// A look at one value of a document that trusts nothing: whatever is missing or of another type reads as nothing, so
/// `view["a"]["b"].number().value_or(0)` is always safe. It lives no longer than its document.
class JsonView {
public:
    /// Up to here a double counts whole numbers exactly.
    static constexpr double kLargestNumber = 9e15;

    JsonView() = default;
    explicit JsonView(const nlohmann::json& node) : node_(&node) {}

    bool is_missing() const;
    bool is_record() const;
    bool is_list() const;

    std::optional<bool> flag() const;
    /// Nothing for a number beyond `kLargestNumber`, as for one of the wrong type: no number that the game writes
    /// comes near it, and every use of one within it (as milliseconds, a sum, a whole number of 64 bits) is sound.
    std::optional<double> number() const;
    /// The number without its fraction; nothing when it is beyond a billion, so that a game's worth can be added to it
    /// within an int. (A sum of many of them needs 64 bits.)
    std::optional<int> whole() const;
    std::optional<std::string> text() const;

    JsonView operator[](std::string_view key) const;
    std::vector<JsonView> elements() const;
    std::vector<std::pair<std::string, JsonView>> members() const;

private:
    friend class JsonSlot;
    const nlohmann::json* node_ = nullptr;
};

/// A place in a document to write to. It becomes whatever it is used as; a record keeps the members not written.
class JsonSlot {
public:
    explicit JsonSlot(nlohmann::json& node) : node_(&node) {}

    void set_flag(bool value);
    void set_number(double value);
    void set_text(std::string_view value);
    void set_copy(JsonView value);
    void set_null();

    /// Makes this a record if it is none.
    void make_record();
    JsonSlot operator[](std::string_view key);
    void erase(std::string_view key);

    /// Makes this an empty list.
    void start_list();
    /// Adds an element to the list. The slot given back is good until the next one is added.
    JsonSlot append();

    JsonView view() const { return JsonView(*node_); }

private:
    nlohmann::json* node_;
};

/// A JSON value and all below it; an empty record at first.
class JsonDocument {
public:
    JsonDocument();
    explicit JsonDocument(JsonView copied);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    /// Far deeper than any record that the game writes.
    static constexpr int kDeepestNesting = 32;

    /// Nothing, with the reason in `error`, when the text is not JSON or is nested more than `deepest` levels below
    /// its top.
    static std::optional<JsonDocument> parse(std::string_view text, std::string& error, int deepest = kDeepestNesting);
    std::string dump(bool indented = false) const;

    JsonView view() const { return JsonView(*root_); }
    JsonSlot slot() { return JsonSlot(*root_); }

private:
    std::unique_ptr<nlohmann::json> root_;
};

}  // namespace pellvane
