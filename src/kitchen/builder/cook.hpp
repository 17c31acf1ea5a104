#pragma once

#include "kitchen/builder/coach.hpp"
#include "kitchen/builder/window_service.hpp"

namespace pellvane::kitchen {

/// Turns the touches that no control has taken into cooking: picking up, dragging, folding and handing over. Where
/// there is a mouse, it also names the tray under it.
class Cook {
public:
    Cook(Kit& kit, Scope& clock, Fittings& fittings, Hand& hand, WindowService& window, Coach& coach);

    /// Ends a drag without handing anything over.
    void drop_everything();

private:
    void onSceneTouch(const TouchEvent& event);
    void press(Point point);
    void release(Point point);
    void handleTacoFoldInputs(BoardItem& item, Point point);
    bool canPutTacoAtWindow() const;
    void show_name_of(const Tray& tray);
    void watch_the_mouse();

    Kit& kit_;
    Fittings& fittings_;
    Hand& hand_;
    WindowService& window_;
    Coach& coach_;
    Point last_point_;
    Ref<BoardItem> pending_fold_;  ///< Whose button this touch began on.
    Scope scope_;
};

}  // namespace pellvane::kitchen
