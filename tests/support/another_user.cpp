/*
 * Runs a check in a forked child and passes back its exit status. A root child first sheds its
 * groups, then its group id and last its user id, because without root it could no longer change
 * the others.
 */
#include "support/another_user.hpp"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pellvane::test {

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCannotBecomeAnother = 100;

}  // namespace

bool others_apply() {
    return ::getuid() == 0;
}

int as_another_user(const std::function<int()>& check) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (others_apply() && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(kCannotBecomeAnother);
        }
        ::_exit(check());
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pellvane::test
