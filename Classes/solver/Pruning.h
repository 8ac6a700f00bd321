// Whether the search leaves out the moves it has shown can never be needed (docs/solver.md),
// or tries every legal move: the plain search that checks the prunings' verdicts.
#pragma once

namespace solver {

enum class Pruning { On, Off };

}  // namespace solver
