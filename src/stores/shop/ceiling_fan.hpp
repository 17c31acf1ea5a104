#pragma once

#include "engine/display/picture.hpp"
#include "kit/kit.hpp"

namespace pellvane::store {

/// The shop's fan. The plain one keeps breaking down; the golden one, once bought here, never does.
class CeilingFan : public Picture {
public:
    CeilingFan(Group& parent, Kit& kit, bool is_golden);

    const bool golden;

private:
    void turn();
    void break_down();
    void on_removed() override;

    Kit& kit_;
};

}  // namespace pellvane::store
