#pragma once

#include <array>
#include <optional>

#include "engine/base/log.hpp"
#include "kit/text/format.hpp"
#include "kit/text/string_table.hpp"

namespace pellvane {

struct Core;

inline constexpr char en_US[] = "en";
inline constexpr char en_GA[] = "ga";
inline constexpr char en_ES[] = "es";
inline constexpr char en_IT[] = "it";
inline constexpr char en_CA[] = "ca";
inline constexpr char en_NO[] = "nb";
inline constexpr std::array<std::string_view, 6> language_ids{en_US, en_GA, en_ES, en_IT, en_CA, en_NO};

/// A string id as an argument. It notes who asks, for the log.
struct StringId {
    StringId(const char* id, Log::Where from = Log::Where::current()) : text(id), where(from) {}
    StringId(const std::string& id, Log::Where from = Log::Where::current()) : text(id), where(from) {}
    StringId(std::string_view id, Log::Where from = Log::Where::current()) : text(id), where(from) {}

    std::string_view text;
    Log::Where where;
};

/// Every text that the game shows, by id, in the chosen language. What a translation lacks shows in English, and what
/// English lacks shows as its id; each miss is logged as an ERROR. Lists count from 1.
class Strings {
public:
    /// Starts in the saved language, else in the system's, else in English.
    explicit Strings(Core& core);

    const std::string& getLanguage() const { return language_; }
    /// Also switches the order font. It relabels nothing: send "language-update" afterwards.
    void setLanguage(std::string_view language_id, Log::Where from = Log::Where::current());
    bool using_alternate_font() const { return language_ != en_US; }
    bool reverse_dollarsign() const { return current_->reverse_dollarsign; }
    /// "$12", or "12$" where the language has it so.
    std::string money(const FormatValue& amount) const;

    std::string getString(StringId id) const;
    std::string getStringEN(StringId id) const;
    std::string getindex(StringId id, int n) const;
    std::string getindexEN(StringId id, int n) const;
    /// An element that the translation leaves empty shows in English.
    std::string getRandomString(StringId id) const;
    std::string getRandomStringEN(StringId id) const;
    /// The length of the current language's own list, 0 when it has none. To draw an index, use `count`.
    int getCount(StringId id) const;
    /// The length of the list that is shown: the current language's, else the English one.
    int count(StringId id) const;
    /// For ids that need not exist: the text, the English text or nothing, and no word in the log.
    std::optional<std::string> find(std::string_view id) const;
    /// Quietly, the current language's own text or nothing: for words that a language may lack, such as articles.
    std::optional<std::string> find_own(std::string_view id) const;

    template <class... Values>
    std::string getStringWithArguments(StringId id, const Values&... values) const {
        return formatted(id, {FormatValue(values)...});
    }

    template <class... Values>
    std::string getRandomStringWithArguments(StringId id, const Values&... values) const {
        std::string text = getRandomString(id);
        return text == id.text ? text : fill_in(text, {FormatValue(values)...});
    }

private:
    void choose_first_language();
    std::string formatted(StringId id, std::initializer_list<FormatValue> values) const;
    std::string pick(const StringEntry& entry) const;
    /// From a list that the translator may have done only in part: an element left empty shows the English one in
    /// its place, or else any English one.
    std::string pick_translated(StringId id, const StringEntry& entry) const;
    /// From 1 to the length of a list that is not empty.
    int draw_index(const StringEntry& entry) const;
    std::string refuse_list(StringId id) const;
    std::string accept_single(StringId id, const StringEntry& entry) const;
    void report_missing(StringId id, std::string_view from) const;
    void report_untranslated(StringId id) const;

    Core& core_;
    Log& log_;
    StringTable english_;
    std::map<std::string, StringTable, std::less<>> translations_;
    const StringTable* current_ = &english_;
    std::string language_ = en_US;
};

}  // namespace pellvane
