#pragma once

namespace pellvane {

struct RunServices;

/// Registers the bosses and the two enemy vehicles with the stage, and their encounters with the run.
void add_bosses(RunServices& services);

}  // namespace pellvane
