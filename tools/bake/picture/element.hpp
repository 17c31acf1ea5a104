#pragma once

#include <filesystem>
#include <optional>
#include <pugixml.hpp>

#include "bake/picture/scanner.hpp"
#include "bake/source.hpp"

namespace pellvane::bake {

/// Where in the sources something is written.
struct Place {
    const std::filesystem::path* file = nullptr;
    int line = 1;

    SourceError error(const std::string& reason) const { return {*file, line, reason}; }
};

/// A parsed XML file that can tell the line of each element.
class XmlFile {
public:
    /// Throws SourceError.
    explicit XmlFile(std::filesystem::path file);
    XmlFile(const XmlFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    Place place(std::ptrdiff_t offset) const;

private:
    std::filesystem::path path_;
    pugi::xml_document document_;
    std::vector<std::ptrdiff_t> line_starts_{0};
};

/// Typed access to one XML element. A malformed attribute throws BadValue.
class Element {
public:
    Element(const XmlFile& file, pugi::xml_node node) : file_(&file), node_(node) {}

    Place place() const { return file_->place(node_.offset_debug()); }
    std::string_view tag() const { return node_.name(); }
    std::string_view body() const { return node_.child_value(); }
    std::vector<Element> children() const;
    std::vector<Element> children(std::string_view tag) const;

    bool has(const char* name) const { return !node_.attribute(name).empty(); }
    std::string text(const char* name, const char* fallback = "") const;
    /// The attribute of this element or of the nearest one around it that has it.
    std::string inherited(const char* name, const char* fallback) const;
    std::vector<std::string> words(const char* name) const { return split_words(text(name)); }
    /// The words of an attribute such as "green:teal red:blue", each split at its last colon.
    std::vector<std::pair<std::string, std::string>> pairs(const char* name) const;

    std::vector<double> numbers(const char* name) const;
    std::vector<double> numbers(const char* name, std::size_t count) const;
    double number(const char* name, double fallback = 0) const { return has(name) ? numbers(name, 1)[0] : fallback; }
    int integer(const char* name, int fallback = 0) const { return static_cast<int>(number(name, fallback)); }
    int positive(const char* name, int fallback = 0) const;
    std::optional<Point> point(const char* name) const;
    Point point(const char* x, const char* y) const { return {number(x), number(y)}; }

    /// Runs `read`, and adds what it finds wrong with this element to `errors`.
    template <class Read>
    void attempt(std::vector<SourceError>& errors, Read read) const {
        try {
            read();
        } catch (const BadValue& bad) {
            errors.push_back(place().error(bad.what()));
        }
    }

private:
    const XmlFile* file_;
    pugi::xml_node node_;
};

}  // namespace pellvane::bake
