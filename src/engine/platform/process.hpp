#pragma once

namespace pellvane {

/// The memory that this process holds in RAM, in MiB; 0 on a system that does not tell.
double resident_mebibytes();

}  // namespace pellvane
