#pragma once

#include <string>
#include <vector>

#include "engine/display/group.hpp"
#include "engine/display/picture.hpp"
#include "kit/kit.hpp"
#include "stores/slots/scoring.hpp"

namespace pellvane::store {

/// One reel: a strip of symbols behind a window that shows three. Places on the strip count upwards from 1; the first
/// three repeat what was in view when the strip last wrapped round, and the symbols follow from the fourth.
class Reel : public Container {
public:
    static constexpr Size kWindow{176, 340};

    Reel(Group& parent, Kit& kit, Symbols symbols);

    /// Travels for about that long and stops with a bounce.
    void spin(Ms time, Callback at_rest);
    /// Runs until the next `spin`.
    void spin_loop();
    /// Nudges or spins it again for as long as luck allows, and then calls back, which may be at once.
    void tease(const std::string& target, Callback at_rest);

    /// The place on the pay line.
    int get_active_index() const;
    const std::string& get_active_icon() const { return get_icon_at(get_active_index()); }

private:
    const std::string& get_icon_at(int position) const;
    void show_symbol(int position, const std::string& symbol);
    void move_to(int position, Callback arrived);
    void reset_roll();
    void stop_with_bounce(Callback at_rest);
    void adjust(int direction, Callback at_rest);
    void rattle(Callback then);

    Kit& kit_;
    Symbols selected_;
    Ref<Group> strip_;
    std::vector<Ref<Picture>> pictures_;
    Handle movement_;
};

}  // namespace pellvane::store
