#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellvane::store {

/// What the player has picked, in the order first picked.
class Cart {
public:
    struct Line {
        std::string id;
        int count = 0;

        bool operator==(const Line&) const = default;
    };

    void add(const std::string& id);
    /// Takes one out. A good whose count reaches 0 loses its line.
    void take(std::string_view id);

    int count(std::string_view id) const;
    bool holds(std::string_view id) const { return count(id) > 0; }
    /// Its line, from 0; for a good not held, the line that it would get.
    int line_of(std::string_view id) const;
    /// How many different goods.
    int kinds() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    const std::vector<Line>& lines() const { return lines_; }

private:
    std::vector<Line> lines_;
};

}  // namespace pellvane::store
