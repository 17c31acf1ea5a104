#pragma once

#include "bake/picture/image.hpp"

namespace pellvane::bake {

/// Frames trimmed and packed into one picture, with the atlas that says where each went.
class Sheet {
public:
    bool has(const std::string& name) const;
    void add(std::string name, const Image& frame);

    struct Packed {
        Image image;
        std::string atlas;  ///< JSON, with the frames in the order they were added.
    };

    Packed pack() const;

private:
    struct Entry {
        std::string name;
        Image trimmed;  ///< Its box is its place in the untrimmed frame.
        Box untrimmed;
    };

    int shelf_width() const;
    std::vector<Box> arrange() const;
    static std::string describe(const Entry& entry, const Box& spot);

    std::vector<Entry> entries_;
};

}  // namespace pellvane::bake
