#pragma once

#include <deque>

#include "kit/controls/grid_view.hpp"
#include "progress/sharing.hpp"
#include "road/run/stats/stats_record.hpp"

namespace pellvane {

inline constexpr double kStatsWidth = 944;

/// The statistics written out from top to bottom: the score, the summary, and a cell for every kind of creature killed
/// and of taco made. It starts blank and is built a piece at a time, because its pictures are slow to load all at once.
class StatsSheet : public GridView {
public:
    StatsSheet(Group& parent, StageServices& services, StatsRecord record, CardSize size);

    bool complete() const { return steps_.empty(); }
    void build_next();

private:
    struct Entry {
        std::string name_id;
        int count;
        std::function<Ref<DisplayObject>(Group& cell)> add_icon;
    };

    std::vector<Entry> kill_entries() const;
    std::vector<Entry> taco_entries() const;
    void plan_section(const std::string& title_id, std::vector<Entry> entries, double name_width);

    void add_score();
    void add_summary();
    /// Gives its height.
    double add_header(const std::string& title_id);
    void begin_section(const std::string& title_id);
    void add_cell(const Entry& entry, double name_width, bool underlined);

    StageServices& services_;
    const StatsRecord record_;
    std::deque<Callback> steps_;
};

}  // namespace pellvane
