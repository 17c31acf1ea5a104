#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.hpp"

namespace pellvane {

/// One line of a script, taken word by word. A word in double quotes may hold spaces, and \" and \n. A missing or
/// ill-formed word throws DriveError.
class Words {
public:
    explicit Words(std::string line) : line_(std::move(line)) { skip_spaces(); }

    /// Nothing is left but perhaps a comment: a word that starts with "#".
    bool done() const { return at_ == line_.size() || line_[at_] == '#'; }
    std::string word();
    double number();
    int whole();
    Point point();
    /// Takes the next word if it is this one.
    bool take(std::string_view wanted);
    /// The remainder of the line as it stands.
    std::string rest();

private:
    void skip_spaces();
    std::string quoted();

    std::string line_;
    std::size_t at_ = 0;
};

}  // namespace pellvane
