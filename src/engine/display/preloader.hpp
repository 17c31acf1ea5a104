#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/group.hpp"

namespace pellvane {

/// Shows nothing, but has pictures decoded with the next frame and keeps them in memory, so that their first use does
/// not stall.
class Preloader : public DisplayObject {
public:
    explicit Preloader(Group& parent) : DisplayObject(parent) {}

    void keep(const std::string& path);

    std::optional<Bounds> extent() const override { return std::nullopt; }
    void draw(Painter& painter) const override;

private:
    std::vector<std::shared_ptr<Texture>> textures_;
};

}  // namespace pellvane
