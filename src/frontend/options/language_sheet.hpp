#pragma once

#include "frontend/frontend.hpp"

namespace pellvane::frontend {

/// The six languages on a dark layer over the options. Choosing one switches to it at once, and earns its flag.
Ref<Group> add_language_sheet(Frontend& services, Group& parent);

}  // namespace pellvane::frontend
