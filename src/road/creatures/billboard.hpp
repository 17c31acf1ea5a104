#pragma once

#include <string>
#include <vector>

#include "road/creatures/bystander.hpp"

namespace pellvane {

struct PersonSign {
    std::string img;    ///< The portrait.
    std::string title;  ///< A string id.
    std::string name;
    std::string beard;  ///< If given, the portrait once the first hit has shaved it.
};

struct NameList {
    std::string title;  ///< A string id.
    std::vector<std::string> names;
};

/// "entity_billboard". It comes blank: whoever puts it up calls one of the four `init_` functions.
class Billboard : public Bystander {
public:
    using Bystander::Bystander;

    void init_sign(const PersonSign& sign);
    void init_group_sign(const std::vector<NameList>& groups);
    void init_dedication_sign();
    void init_garage_tutorial_sign(const std::string& text);

private:
    void on_hit(DamageAmount amount, const HitOptions& options) override;
    /// Without a width it is one line.
    Ref<Text> write(const std::string& text, double size, double wrap_width, const Place& place);
    /// Gives the top edge of what may follow.
    double write_names(const std::vector<std::string>& names, double top);
    std::string translated(const std::string& text_id) const;

    Ref<Picture> face_;
    std::string beardless_;  ///< Empty unless there is still a beard to lose.
};

}  // namespace pellvane
