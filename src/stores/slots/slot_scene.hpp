#pragma once

#include "engine/scene/scene.hpp"
#include "stores/slots/slot_machine.hpp"

namespace pellvane::store {

/// The slot machine's overlay. Over a garage it plays for scrap, anywhere else for cash.
class SlotScene final : public Scene {
public:
    SlotScene(Group& view, Stores& stores) : Scene(view), stores_(stores) {}

    void will_show(const SceneParams&) override;
    void will_hide() override;
    void did_hide() override;

private:
    Stores& stores_;
    Owned<SlotMachine> machine_;
};

}  // namespace pellvane::store
