/*
 * Holds on to textures and asks each for its image whenever it is drawn, so decoding and upload
 * happen there, although nothing is painted.
 */
#include "engine/display/preloader.hpp"

#include "engine/engine.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/texture.hpp"

namespace pellvane {

void Preloader::keep(const std::string& path) {
    if (auto texture = engine().assets.picture(path).texture) textures_.push_back(std::move(texture));
}

void Preloader::draw(Painter& painter) const {
    for (const auto& texture : textures_) texture->image(painter.renderer().gpu, painter.renderer().log);
}

}  // namespace pellvane
