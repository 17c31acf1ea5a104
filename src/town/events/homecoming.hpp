#pragma once

namespace pellvane::town {

class Visit;

/// Coming back out of the kitchen, a store or the credits to a parked truck: a passenger boards, angry customers storm
/// off, a store's rescue plays out, and mutants may be on their way.
void come_back_out(Visit& visit);

}  // namespace pellvane::town
