#pragma once

#include <functional>

namespace pellvane::test {

/// Runs `check` in a child process whose file permissions are those of a user other than the one running the tests:
/// as root, whom no mode bars, the user without a name; otherwise the same user, whom the modes of the owner bar.
/// Gives the child's exit status, which `check` gives; -1 where it did not end by itself, 100 where it could not
/// become the other user.
int as_another_user(const std::function<int()>& check);

/// Whether the child above runs as a user of its own, so that only the modes for others apply to it.
bool others_apply();

}  // namespace pellvane::test
