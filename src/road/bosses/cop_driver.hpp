#pragma once

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"
#include "road/bosses/cop_weapons.hpp"

namespace pellvane {

/// Long Arm Jones, standing up through the roof of his car. He does only as he is told.
class CopDriver : public Group {
public:
    enum class Mood { normal, surprise };

    CopDriver(Group& chassis, Stage& road);

    void set_mood(Mood mood);
    /// The lane in which his shots count.
    void set_active_lane(int lane) { lane_ = lane; }
    /// Null while his hands are empty.
    const CopWeapon* weapon_data() const { return weapon_data_; }

    /// In place of the one that he holds. An unknown id is logged, and leaves him unarmed.
    void create_weapon(std::string_view id);
    /// Ducks, and comes back up with it.
    void get_weapon(std::string id, Callback on_done = {});
    /// Throws his weapon onto the road. A volley under way ends without its completion.
    void eject_weapon();
    /// One volley; `on_shot` hears each shot's number, from 1. Unarmed, he is done at once.
    void fire_weapon(Callback on_done = {}, std::function<void(int shot)> on_shot = {});

    void do_surprise(Callback on_done = {});
    void hide();
    void show();
    /// Drops whatever move he was making, without its completion, and stands in his place.
    void snap_upright();

private:
    void fire_shot();
    void set_muzzle_flash(bool on);
    void duck(Callback on_done);
    void rise(Ms delay, Callback on_done);
    void throw_onto_road(const CopWeapon& weapon, Point from);
    void drop_weapon();

    Stage& stage_;
    Ref<Picture> laj_;
    Ref<Picture> surprise_;
    Ref<Group> weapon_;
    Ref<Picture> passive_;
    Ref<Picture> active_;
    const CopWeapon* weapon_data_ = nullptr;
    Handle fire_timer_;
    int lane_ = 0;
    bool hidden_ = false;
};

}  // namespace pellvane
