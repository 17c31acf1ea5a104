#pragma once

#include "engine/display/group.hpp"
#include "road/run/stats/stats_record.hpp"

namespace pellvane {

/// The lines under the score: the totals, the truck and its parts, the killer and the time played. Its origin is the
/// middle of its top edge.
class StatsSummary : public Group {
public:
    StatsSummary(Group& parent, StageServices& services, const StatsRecord& record);

private:
    void add_pair(const std::string& left_text, const std::string& right_text);
    void add_line(const std::string& text, double font_size);
    void add_parts(const Strings& strings, const std::vector<std::string>& parts, const std::string& font);

    double next_y_ = 0;
};

}  // namespace pellvane
