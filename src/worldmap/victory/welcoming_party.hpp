#pragma once

#include "engine/display/group.hpp"

namespace pellvane {

struct Kit;

/// The five people of Winnipeg who wait in the square, and their cheering, which stops when they are removed.
class WelcomingParty : public Group {
public:
    WelcomingParty(Group& parent, Kit& kit);

private:
    void cheer();
    void on_removed() override;

    Kit& kit_;
    const char* cheer_ = nullptr;
};

}  // namespace pellvane
