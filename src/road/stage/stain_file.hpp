#pragma once

// The marks on a town's road, kept while the player is indoors. Heights are stored from the first lane's baseline.

namespace pellvane {

class Engine;
class Stage;

void save_stains(Stage& stage);
/// Call it once the stage has its lanes. Records that make no sense are skipped.
void load_stains(Stage& stage);
void clear_saved_stains(Engine& engine);

}  // namespace pellvane
