/*
 * Keeps the picked goods as a list searched by id from the front; a line stays only while its
 * count is at least 1, so the number of lines is also the number of kinds.
 */
#include "stores/rules/cart.hpp"

#include <algorithm>

namespace pellvane::store {

void Cart::add(const std::string& id) {
    if (!holds(id)) lines_.push_back({.id = id});
    ++std::ranges::find(lines_, id, &Line::id)->count;
}

void Cart::take(std::string_view id) {
    const auto line = std::ranges::find(lines_, id, &Line::id);
    if (line != lines_.end() && --line->count == 0) lines_.erase(line);
}

int Cart::count(std::string_view id) const {
    const auto line = std::ranges::find(lines_, id, &Line::id);
    return line == lines_.end() ? 0 : line->count;
}

int Cart::line_of(std::string_view id) const {
    return static_cast<int>(std::ranges::find(lines_, id, &Line::id) - lines_.begin());
}

}  // namespace pellvane::store
