/*
 * Reads XML through pugixml and gives typed access to attributes. The byte offsets that pugixml
 * reports are turned into line numbers through a table of line starts. Attribute readers throw
 * BadValue without a position, and Element::attempt adds the element's place to it.
 */
#include "bake/picture/element.hpp"

#include <fmt/format.h>

namespace pellvane::bake {

XmlFile::XmlFile(std::filesystem::path file) : path_(std::move(file)) {
    const std::string text = read_source(path_);
    // Filled before parsing, because a parse error is placed through this table.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') line_starts_.push_back(static_cast<std::ptrdiff_t>(i) + 1);
    const auto parsed = document_.load_buffer(text.data(), text.size());
    if (!parsed) throw place(parsed.offset).error(fmt::format("malformed XML: {}", parsed.description()));
}

Place XmlFile::place(std::ptrdiff_t offset) const {
    return {&path_, static_cast<int>(std::ranges::upper_bound(line_starts_, offset) - line_starts_.begin())};
}

std::vector<Element> Element::children() const {
    std::vector<Element> children;
    for (const pugi::xml_node child : node_.children())
        if (child.type() == pugi::node_element) children.emplace_back(*file_, child);
    return children;
}

std::vector<Element> Element::children(std::string_view tag) const {
    auto matching = children();
    std::erase_if(matching, [&](const Element& child) { return child.tag() != tag; });
    return matching;
}

std::string Element::text(const char* name, const char* fallback) const {
    return node_.attribute(name).as_string(fallback);
}

std::string Element::inherited(const char* name, const char* fallback) const {
    for (pugi::xml_node node = node_; node; node = node.parent())
        if (const auto attribute = node.attribute(name)) return attribute.value();
    return fallback;
}

std::vector<std::pair<std::string, std::string>> Element::pairs(const char* name) const {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& word : words(name)) {
        const auto colon = word.rfind(':');
        if (colon == std::string::npos) throw BadValue(fmt::format("{}: \"{}\" lacks a colon", name, word));
        pairs.emplace_back(word.substr(0, colon), word.substr(colon + 1));
    }
    return pairs;
}

std::vector<double> Element::numbers(const char* name) const {
    try {
        return parse_numbers(node_.attribute(name).value());
    } catch (const BadValue& bad) {
        // The parser sees only the text, so the attribute's name is added here.
        throw BadValue(fmt::format("{}: {}", name, bad.what()));
    }
}

std::vector<double> Element::numbers(const char* name, std::size_t count) const {
    auto values = numbers(name);
    if (values.size() != count) throw BadValue(fmt::format("{} takes {} number{}", name, count, count == 1 ? "" : "s"));
    return values;
}

int Element::positive(const char* name, int fallback) const {
    const double value = number(name, fallback);
    // Checked before the cast, which would quietly turn 2.5 into 2. With the default fallback of
    // 0, a missing attribute is an error too.
    if (value < 1 || value != std::floor(value)) throw BadValue(fmt::format("{} must be a whole number above 0", name));
    return static_cast<int>(value);
}

std::optional<Point> Element::point(const char* name) const {
    if (!has(name)) return std::nullopt;
    const auto values = numbers(name, 2);
    return Point{values[0], values[1]};
}

}  // namespace pellvane::bake
