/*
 * Loads a picture with the SVG files it refers to, and points each copy at the node it names. Each
 * file is read and its ids indexed before its references are resolved, which may load more files.
 * Mistakes in nodes, ids and references gather in one list, thrown at the end of construction. The
 * files sit in a std::list, so pointers to their nodes stay valid as it grows. A separate text
 * scan follows references without building any of this.
 */
#include "bake/picture/drawing.hpp"

#include <fmt/format.h>

namespace pellvane::bake {
namespace fs = std::filesystem;
namespace {

fs::path beside(const fs::path& file, std::string_view relative) {
    return (file.parent_path() / relative).lexically_normal();
}

void add_references(const fs::path& file, std::vector<fs::path>& found) {
    constexpr std::string_view marker = ".svg#";
    const std::string text = read_source(file);
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        // Walks back to the nearest quote or blank and leaves out the hash:
        // href="parts/arm.svg#hand" gives parts/arm.svg. With no such character before it, npos +
        // 1 wraps to 0, the start of the text.
        const auto start = text.find_last_of("\"' \t\r\n", at) + 1, end = at + marker.size() - 1;
        const fs::path other = beside(file, std::string_view(text).substr(start, end - start));
        if (std::ranges::count(found, other) > 0 || !fs::is_regular_file(other)) continue;
        // Recorded before descending, so files that refer to each other do not recurse forever.
        found.push_back(other);
        add_references(other, found);
    }
}

}  // namespace

Drawing::Drawing(const fs::path& file) {
    // Normalised because load() compares paths as they are spelt, and beside() returns normalised
    // ones.
    load(file.lexically_normal());
    // Linking appends the files that are referred to, which are then linked in their turn.
    for (File& each : files_) link(each, each.root);
    if (!errors_.empty()) throw SourceError(errors_);
}

std::vector<std::pair<Element, const Node*>> Drawing::sprites() const {
    const File& file = files_.front();
    const Element root(file.xml, file.xml.root());
    std::vector<std::pair<Element, const Node*>> sprites;
    for (const Element& sprite : root.children("svg")) {
        if (sprite.text("id").empty()) throw sprite.place().error("a nested sprite needs an id");
        sprites.emplace_back(sprite, file.ids.at(sprite.text("id")));
    }
    // A root with neither nested sprites nor one of these attributes yields an empty list.
    if (sprites.empty() && (root.has("width") || root.has("out") || root.has("sheet")))
        sprites.emplace_back(root, &file.root);
    return sprites;
}

bool Drawing::knows(const std::string& id) const {
    return std::ranges::any_of(files_, [&](const File& file) { return file.ids.contains(id); });
}

Drawing::File& Drawing::load(const fs::path& path) {
    for (File& file : files_)
        if (file.xml.path() == path) return file;
    File& file = files_.emplace_back(path);
    // The tree must be in its final place before index() stores the addresses of its nodes.
    file.root = read_node({file.xml, file.xml.root()}, errors_);
    index(file, file.root);
    return file;
}

void Drawing::index(File& file, const Node& node) {
    if (!node.id.empty()) {
        // On a duplicate, emplace keeps the first node, so references go to that one while the
        // error is recorded.
        const auto [first, added] = file.ids.emplace(node.id, &node);
        if (!added)
            errors_.push_back(node.place.error(
                fmt::format("id \"{}\" is already used on line {}", node.id, first->second->place.line)));
    }
    for (const Node& child : node.children) index(file, child);
}

void Drawing::link(File& file, Node& node) {
    for (Node& child : node.children) link(file, child);
    auto* copies = std::get_if<Copies>(&node.content);
    if (!copies) return;
    for (Copy& copy : *copies) {
        copy.target = resolve(file, copy.href);
        if (!copy.target)
            return errors_.push_back(node.place.error(fmt::format("unknown reference \"{}\"", copy.href)));
    }
}

// "#hand" looks in the same file, "arm.svg#hand" in a file beside it. The result is null when the
// hash, the file or the id is lacking, and link() reports that.
const Node* Drawing::resolve(File& from, const std::string& href) {
    const auto hash = href.find('#');
    if (hash == std::string::npos) return nullptr;
    const fs::path other = beside(from.xml.path(), href.substr(0, hash));
    if (hash > 0 && (other.extension() != ".svg" || !fs::is_regular_file(other))) return nullptr;
    const auto& ids = (hash > 0 ? load(other) : from).ids;
    const auto found = ids.find(href.substr(hash + 1));
    return found == ids.end() ? nullptr : found->second;
}

std::vector<fs::path> picture_references(const fs::path& file) {
    std::vector<fs::path> found;
    add_references(file, found);
    return found;
}

}  // namespace pellvane::bake
