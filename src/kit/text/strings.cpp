/*
 * Looks ids up in the table of the current language, then in the English one, and at last gives
 * back the id itself. current_ points either at english_ or into translations_, which keeps each
 * language once it is loaded, so that a switch back reads no files. setLanguage moves the table,
 * the order font and the saved setting together. Lists and single texts share one entry type, so
 * each getter decides what to do with the kind it did not expect.
 */
#include "kit/text/strings.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "core/core.hpp"

namespace pellvane {
namespace {

bool is_supported(std::string_view language_id) {
    return std::ranges::find(language_ids, language_id) != language_ids.end();
}

/// Null when the list is shorter.
const std::string* nth(const StringEntry& entry, int n) {
    // For a list of three, n = 3 gives the element at offset 2, while 0 and 4 give null.
    return n >= 1 && n <= std::ssize(entry.texts) ? &entry.texts[static_cast<std::size_t>(n - 1)] : nullptr;
}

/// An empty text marks an entry that the translator has not got to.
bool is_blank(const StringEntry* entry) {
    // A list is never blank, even one without elements; its callers look at the elements
    // themselves. A single text has exactly one element, so front() exists.
    return !entry || (!entry->is_list && entry->texts.front().empty());
}

}  // namespace

// english_ is filled through log_, so log_ has to be initialised first.
Strings::Strings(Core& core) : core_(core), log_(core.engine.log), english_(english_table(log_)) {
    choose_first_language();
    // Needed where no choice was accepted: language_ is then still "en", and that replaces an
    // unsupported saved id.
    core_.settings.language = language_;
}

void Strings::choose_first_language() {
    // A saved language ends the search even if setLanguage rejects it; the system's language is
    // then not tried.
    if (const auto saved = core_.settings.language) return setLanguage(*saved);
    const std::string native = core_.engine.platform.device().language;
    if (is_supported(native)) return setLanguage(native);
    log_.print("WARNING: Native language is not supported: " + native);
}

void Strings::setLanguage(std::string_view language_id, Log::Where from) {
    // Checked before anything changes, so an unsupported id leaves the current language fully in
    // place.
    if (!is_supported(language_id)) return log_.error(fmt::format("Unsupported language id: {}", language_id), from);
    // Has to come first, because using_alternate_font() below compares the new language_.
    language_ = language_id;
    if (using_alternate_font() && !translations_.contains(language_)) {
        translations_[language_] = load_translation(language_, core_.engine.files, log_);
    }
    // The nodes of a std::map do not move, so this pointer stays good when further languages are
    // loaded.
    current_ = using_alternate_font() ? &translations_[language_] : &english_;
    core_.env.order_font = using_alternate_font() ? number_font : original_order_font;
    core_.settings.language = language_;
}

std::string Strings::money(const FormatValue& amount) const {
    return reverse_dollarsign() ? amount.text + "$" : "$" + amount.text;
}

std::string Strings::getString(StringId id) const {
    const StringEntry* entry = current_->find(id.text);
    // A list asked for as a single text gives its id at once, without a try in English.
    if (!is_blank(entry)) return entry->is_list ? refuse_list(id) : entry->texts.front();
    report_untranslated(id);
    return getStringEN(id);
}

std::string Strings::getStringEN(StringId id) const {
    if (const StringEntry* entry = english_.find(id.text)) {
        return entry->is_list ? refuse_list(id) : entry->texts.front();
    }
    report_missing(id, "default English");
    return std::string(id.text);
}

std::string Strings::getindex(StringId id, int n) const {
    const StringEntry* entry = current_->find(id.text);
    if (is_blank(entry)) {
        report_untranslated(id);
        return getindexEN(id, n);
    }
    if (!entry->is_list) return accept_single(id, *entry);
    // An empty element counts as one beyond the end: both are logged and shown in English with the
    // same n.
    if (const std::string* text = nth(*entry, n); text && !text->empty()) return *text;
    log_.error(fmt::format("String {} has no index {} for language {}", id.text, n, language_), id.where);
    return getindexEN(id, n);
}

std::string Strings::getindexEN(StringId id, int n) const {
    const StringEntry* entry = english_.find(id.text);
    if (!entry) {
        report_missing(id, "default english");
        return std::string(id.text);
    }
    if (!entry->is_list) return accept_single(id, *entry);
    // Unlike in getindex, an empty element is returned as it is, since there is no further
    // language to fall back on.
    if (const std::string* text = nth(*entry, n)) return *text;
    log_.error(fmt::format("String {} has no index {}", id.text, n), id.where);
    return std::string(id.text);
}

std::string Strings::getRandomString(StringId id) const {
    const StringEntry* entry = current_->find(id.text);
    if (is_blank(entry)) {
        report_untranslated(id);
        return getRandomStringEN(id);
    }
    // A single text is drawn from as a list of one, without the warning that getindex gives. Only
    // a translated list needs the search for empty elements.
    return current_ == &english_ || !entry->is_list ? pick(*entry) : pick_translated(id, *entry);
}

std::string Strings::getRandomStringEN(StringId id) const {
    if (const StringEntry* entry = english_.find(id.text)) return pick(*entry);
    report_missing(id, "default english");
    return std::string(id.text);
}

// A single text counts as 1, and blankness is not looked at. Only an absent id is logged.
int Strings::getCount(StringId id) const {
    if (const StringEntry* entry = current_->find(id.text)) return static_cast<int>(entry->texts.size());
    report_untranslated(id);
    return 0;
}

int Strings::count(StringId id) const {
    // An own list without elements also passes on to English, just as getindex does for it.
    if (const int own = getCount(id); own > 0) return own;
    const StringEntry* entry = english_.find(id.text);
    return entry ? static_cast<int>(entry->texts.size()) : 0;
}

std::optional<std::string> Strings::find(std::string_view id) const {
    // A list is passed over like a blank text, so a list in the translation can still give way to
    // a single English text.
    for (const StringEntry* entry : {current_->find(id), english_.find(id)}) {
        if (!is_blank(entry) && !entry->is_list) return entry->texts.front();
    }
    return std::nullopt;
}

std::optional<std::string> Strings::find_own(std::string_view id) const {
    const StringEntry* entry = current_->find(id);
    if (is_blank(entry) || entry->is_list) return std::nullopt;
    return entry->texts.front();
}

std::string Strings::formatted(StringId id, std::initializer_list<FormatValue> values) const {
    std::string text = getString(id);
    // getString gives back the id when it finds no usable text, and that is how a failure is told
    // here. A text that equals its own id is therefore also returned unfilled.
    if (text == id.text) {
        log_.error("Unable to perform string formatting", id.where);
        return text;
    }
    log_.info("Formatting: " + text, id.where);
    for (const FormatValue& value : values) log_.print(value.text);
    return fill_in(text, values);
}

std::string Strings::pick(const StringEntry& entry) const {
    if (entry.texts.empty()) return "";
    // The index is drawn from 1 to the length, so nth cannot give null here.
    return *nth(entry, draw_index(entry));
}

std::string Strings::pick_translated(StringId id, const StringEntry& entry) const {
    // There is no index to draw from an empty list. 0 makes nth give null, which leads on to the
    // log and the English list.
    const int n = entry.texts.empty() ? 0 : draw_index(entry);
    if (const std::string* text = nth(entry, n); text && !text->empty()) return *text;
    log_.error(fmt::format("String {} has no index {} for language {}", id.text, n, language_), id.where);
    const StringEntry* english = english_.find(id.text);
    // The drawn index is used again, so that the English element matches the one left empty. If 3
    // was drawn and the English list has only two elements, a fresh draw is made from those two.
    const std::string* same = english ? nth(*english, n) : nullptr;
    return same && !same->empty() ? *same : getRandomStringEN(id);
}

int Strings::draw_index(const StringEntry& entry) const {
    return core_.engine.random.whole(1, static_cast<int>(entry.texts.size()));
}

std::string Strings::refuse_list(StringId id) const {
    log_.error(
        fmt::format("String id ( {} refers to a multi-string, use strings_data.getindex to access a specific element.",
                    id.text),
        id.where);
    return std::string(id.text);
}

std::string Strings::accept_single(StringId id, const StringEntry& entry) const {
    log_.warning(fmt::format("String id ( {} refers to a single string, use getString to avoid confusion.", id.text),
                 id.where);
    return entry.texts.front();
}

void Strings::report_missing(StringId id, std::string_view from) const {
    log_.error(fmt::format("String id ( {} ) is not defined for {}", id.text, from), id.where);
}

void Strings::report_untranslated(StringId id) const {
    report_missing(id, "language: " + language_);
}

}  // namespace pellvane
