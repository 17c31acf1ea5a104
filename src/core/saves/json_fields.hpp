#pragma once

#include <charconv>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/enum_names.hpp"
#include "core/saves/json.hpp"

// Reads and writes typed records from one list of their fields:
//
//     template <>
//     inline constexpr auto saved_fields<Stain> = std::tuple{Field{"img", &Stain::img}, Field{"x", &Stain::x}};
//
// after which `read_json` and `write_json` take a Stain, and any optional, shared_ptr, vector or map of them. Flags,
// numbers, texts, named enums and sets are built in; for another form specialise `JsonCodec`.
//
// Reading never fails loudly: a field that is missing or of the wrong type keeps the value it had, and an unreadable
// element is left out of its list or map. Writing goes over what the slot already holds, so members that the record
// does not know survive.

namespace pellvane {

/// `static bool read(JsonView, T&)`, false when the value has the wrong shape; `static void write(JsonSlot, const T&)`.
template <class T>
struct JsonCodec;

template <class T>
bool read_json(JsonView json, T& value) {
    return JsonCodec<T>::read(json, value);
}

template <class T>
void write_json(JsonSlot json, const T& value) {
    JsonCodec<T>::write(json, value);
}

/// One member of a record and its name in the file, and what values it may take: one that the member refuses reads
/// as a wrong value, which leaves the member as it was.
template <class Record, class T>
struct Field {
    const char* name;
    T Record::*member;
    bool (*accepts)(const T&) = nullptr;
};

template <class Record, class T>
Field(const char*, T Record::*) -> Field<Record, T>;
template <class Record, class T>
Field(const char*, T Record::*, bool (*)(const T&)) -> Field<Record, T>;

/// For a count or a time, which is never below 0.
template <class T>
constexpr bool not_negative(const T& value) {
    return value >= 0;
}

template <class Record>
constexpr auto saved_fields = nullptr;

namespace json_detail {

template <class T>
bool take(std::optional<T> found, T& value) {
    if (found) value = std::move(*found);
    return found.has_value();
}

template <class T>
constexpr bool may_be_absent = false;
template <class T>
constexpr bool may_be_absent<std::optional<T>> = true;
template <class T>
constexpr bool may_be_absent<std::shared_ptr<T>> = true;

template <class T>
void write_member(JsonSlot json, std::string_view name, const T& value) {
    if constexpr (may_be_absent<T>) {
        if (!value) return json.erase(name);
    }
    write_json(json[name], value);
}

template <class Key>
std::string key_text(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return std::string(name_of(key));
    } else if constexpr (std::same_as<Key, int>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
std::optional<Key> parse_key(const std::string& text) {
    if constexpr (NamedEnum<Key>) {
        return parse_enum<Key>(text);
    } else if constexpr (std::same_as<Key, int>) {
        int key = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(key) : std::nullopt;
    } else {
        return text;
    }
}

/// Whether the member's name is the one form in which its key is written: "3", not "03" or "-0".
template <class Key>
bool is_written_form(const std::string& name, const Key& key) {
    return key_text(key) == name;
}

/// Calls `take(key, member)` for each member that names a key. A key that two members name, as "3" and "03" do, is
/// read from its written form, which is the one that the game keeps up to date.
template <class Key, class Take>
void read_keyed(JsonView json, Take take) {
    std::set<Key> seen;
    for (const bool written_form : {true, false}) {
        for (const auto& [name, member] : json.members()) {
            const auto key = parse_key<Key>(name);
            if (key && is_written_form(name, *key) == written_form && seen.insert(*key).second) take(*key, member);
        }
    }
}

/// Erases the members that the map or set has lost, and those that name a key in another form than its written one.
/// Keys that it could never hold are somebody else's, and stay.
template <class Keyed>
void erase_lost_keys(JsonSlot json, const Keyed& keyed) {
    json.make_record();
    for (const auto& member : json.view().members()) {
        const auto key = parse_key<typename Keyed::key_type>(member.first);
        if (key && (!keyed.contains(*key) || !is_written_form(member.first, *key))) json.erase(member.first);
    }
}

}  // namespace json_detail

/// The field may be of a base of the record.
template <class Record, class Of, class T>
void read_field(JsonView json, Record& record, const Field<Of, T>& field) {
    if (!field.accepts) {
        read_json(json[field.name], record.*field.member);
        return;
    }
    T value = record.*field.member;
    if (read_json(json[field.name], value) && field.accepts(value)) record.*field.member = std::move(value);
}

/// Reads the listed fields. For a `JsonCodec` that has more to do than that.
template <class Record, class... Fields>
bool read_fields(JsonView json, Record& record, const std::tuple<Fields...>& fields) {
    std::apply([&](const auto&... field) { (read_field(json, record, field), ...); }, fields);
    return json.is_record();
}

template <class Record, class... Fields>
void write_fields(JsonSlot json, const Record& record, const std::tuple<Fields...>& fields) {
    json.make_record();
    const auto write = [&](const auto& field) { json_detail::write_member(json, field.name, record.*field.member); };
    std::apply([&](const auto&... field) { (write(field), ...); }, fields);
}

template <class Record>
struct JsonCodec {
    static_assert(!std::is_null_pointer_v<decltype(saved_fields<Record>)>, "specialise saved_fields for this record");

    static bool read(JsonView json, Record& record) { return read_fields(json, record, saved_fields<Record>); }
    static void write(JsonSlot json, const Record& record) { write_fields(json, record, saved_fields<Record>); }
};

template <>
struct JsonCodec<bool> {
    static bool read(JsonView json, bool& value) { return json_detail::take(json.flag(), value); }
    static void write(JsonSlot json, bool value) { json.set_flag(value); }
};

template <>
struct JsonCodec<int> {
    static bool read(JsonView json, int& value) { return json_detail::take(json.whole(), value); }
    static void write(JsonSlot json, int value) { json.set_number(value); }
};

template <>
struct JsonCodec<double> {
    static bool read(JsonView json, double& value) { return json_detail::take(json.number(), value); }
    static void write(JsonSlot json, double value) { json.set_number(value); }
};

template <>
struct JsonCodec<std::string> {
    static bool read(JsonView json, std::string& value) { return json_detail::take(json.text(), value); }
    static void write(JsonSlot json, const std::string& value) { json.set_text(value); }
};

template <NamedEnum E>
struct JsonCodec<E> {
    static bool read(JsonView json, E& value) {
        return json_detail::take(parse_enum<E>(json.text().value_or("")), value);
    }
    static void write(JsonSlot json, E value) { json.set_text(name_of(value)); }
};

/// Absent when unreadable. As a field it is then left out of the file; in a list it holds its place as null.
template <class T>
struct JsonCodec<std::optional<T>> {
    static bool read(JsonView json, std::optional<T>& value) {
        if (!read_json(json, value.emplace())) value.reset();
        return true;
    }
    static void write(JsonSlot json, const std::optional<T>& value) {
        value ? write_json(json, *value) : json.set_null();
    }
};

/// Like an optional.
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static bool read(JsonView json, std::shared_ptr<T>& value) {
        value = std::make_shared<T>();
        if (!read_json(json, *value)) value.reset();
        return true;
    }
    static void write(JsonSlot json, const std::shared_ptr<T>& value) {
        value ? write_json(json, *value) : json.set_null();
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static bool read(JsonView json, std::vector<T>& list) {
        if (!json.is_list()) return false;
        list.clear();
        for (const JsonView element : json.elements()) {
            T value{};
            // A flag means nothing but by its place, so a bad one must not shift the rest.
            if (read_json(element, value) || std::same_as<T, bool>) list.push_back(std::move(value));
        }
        return true;
    }

    static void write(JsonSlot json, const std::vector<T>& list) {
        json.start_list();
        for (const auto& value : list) write_json<T>(json.append(), value);
    }
};

/// A record with a member for each key, which may be a text, a whole number or a named enum.
template <class Key, class T, class Order>
struct JsonCodec<std::map<Key, T, Order>> {
    static bool read(JsonView json, std::map<Key, T, Order>& map) {
        if (!json.is_record()) return false;
        map.clear();
        json_detail::read_keyed<Key>(json, [&map](const Key& key, JsonView member) {
            T value{};
            if (read_json(member, value)) map.emplace(key, std::move(value));
        });
        return true;
    }

    static void write(JsonSlot json, const std::map<Key, T, Order>& map) {
        json_detail::erase_lost_keys(json, map);
        for (const auto& [key, value] : map) write_json(json[json_detail::key_text(key)], value);
    }
};

/// A record whose members are all true.
template <class Key, class Order>
struct JsonCodec<std::set<Key, Order>> {
    static bool read(JsonView json, std::set<Key, Order>& set) {
        if (!json.is_record()) return false;
        set.clear();
        json_detail::read_keyed<Key>(json, [&set](const Key& key, JsonView member) {
            if (member.flag().value_or(false)) set.insert(key);
        });
        return true;
    }

    static void write(JsonSlot json, const std::set<Key, Order>& set) {
        json_detail::erase_lost_keys(json, set);
        for (const Key& key : set) json[json_detail::key_text(key)].set_flag(true);
    }
};

}  // namespace pellvane
