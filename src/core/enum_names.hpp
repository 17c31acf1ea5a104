#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pellvane {

/// Lists the names of an enum's values, in the order of the values.
template <class... Names>
constexpr auto enum_names(Names... names) {
    return std::array<std::string_view, sizeof...(Names)>{names...};
}

/// An enum counted from 0 whose values have names, which are what save files, logs and paths hold. An enum joins by
/// declaring `constexpr auto names_of(MyEnum) { return enum_names("first", "second"); }` beside itself.
template <class E>
concept NamedEnum = requires(E value) {
    names_of(value);
};

template <NamedEnum E>
constexpr std::string_view name_of(E value) {
    return names_of(value)[static_cast<std::size_t>(value)];
}

/// Every value of the enum, in order.
template <NamedEnum E>
constexpr auto all_of_enum() {
    std::array<E, names_of(E{}).size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

/// The value of that name, or nothing.
template <NamedEnum E>
constexpr std::optional<E> parse_enum(std::string_view name) {
    for (const E value : all_of_enum<E>()) {
        if (name_of(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace pellvane
