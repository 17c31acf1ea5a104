#pragma once

#include <list>

#include "bake/picture/node.hpp"

namespace pellvane::bake {

/// A picture source together with the sources it borrows from, read and with every reference resolved.
class Drawing {
public:
    /// Throws a SourceError that lists every mistake found.
    explicit Drawing(const std::filesystem::path& file);

    /// The nested <svg> elements, or else the root.
    std::vector<std::pair<Element, const Node*>> sprites() const;

    /// Whether any of the files has an element with this id.
    bool knows(const std::string& id) const;

private:
    struct File {
        explicit File(const std::filesystem::path& path) : xml(path) {}

        XmlFile xml;
        Node root;
        std::map<std::string, const Node*> ids;
    };

    File& load(const std::filesystem::path& path);
    void index(File& file, const Node& node);
    void link(File& file, Node& node);
    const Node* resolve(File& from, const std::string& href);

    std::list<File> files_;
    std::vector<SourceError> errors_;
};

/// Every other source that this one borrows from, however indirectly. Found without parsing, so it is quick.
std::vector<std::filesystem::path> picture_references(const std::filesystem::path& file);

}  // namespace pellvane::bake
