#pragma once

#include "road/truck/hud/elements.hpp"

namespace pellvane {

/// An icon that switches one of the truck's upgrades when it is pressed and released.
class HudButton : public HudElement {
public:
    HudButton(Group& parent, StageServices& services, HudKey key, const std::string& icon, std::string upgrade);

    /// Without switching.
    void release();

protected:
    /// What shrinks under the finger.
    Ref<DisplayObject> face_ = base;

private:
    void touch(const TouchEvent& event);
    void set_down(bool down);

    const std::string upgrade_;
    Ref<DisplayObject> tap_box_;
    bool down_ = false;
};

class PropaneButton : public HudButton {
public:
    PropaneButton(Group& parent, StageServices& services);

    void refresh(std::optional<Ms> time) override;
    bool glowing() const { return glow_->isVisible; }
    void set_glow(bool on);

private:
    void pulse();

    Ref<Picture> glow_;
};

class ChargerButton : public HudButton {
public:
    ChargerButton(Group& parent, StageServices& services);

    void refresh(std::optional<Ms>) override {}
    void set_ready(bool ready);
};

}  // namespace pellvane
