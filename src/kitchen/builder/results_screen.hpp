#pragma once

#include "kitchen/builder/reviews.hpp"

namespace pellvane::kitchen {

/// The shutter that comes down at the end of a visit, with the takings, the head count and one customer's review. The
/// first tap, or the back key, calls `on_done`.
class ResultsScreen : public Group {
public:
    ResultsScreen(Group& parent, Kit& kit, const KitchenSummary& summary, Reviews& reviews, Callback on_done);

    /// From step 1 on, shows the figures and the review without waiting for their turn.
    void updateResults(int step);

private:
    void add_drifting_tiles();
    void add_header();
    void add_figures(const KitchenSummary& summary);
    void add_row(const std::string& label, const std::string& value, Color color = colors::white);
    void add_review_card(const Outcome& reviewer, const std::string& review);
    void add_progress_arrow();
    bool touched(const TouchEvent& event);
    void finish();

    Kit& kit_;
    Callback on_done_;
    Ref<Group> shutter_;  ///< Its origin ends up at the centre of the canvas.
    Ref<Group> figures_;
    Ref<Group> review_card_;
    double next_row_y_ = 0;
    bool pressed_ = false;
};

}  // namespace pellvane::kitchen
