#pragma once
// Lets no file of this process grow past its size now, as a full disk would: the writes are refused, not the
// process killed.

#include <csignal>

#include <sys/resource.h>

namespace game::test {

class NoSpace {
public:
    NoSpace() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit none = old_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoSpace() { End(); }
    NoSpace(const NoSpace&) = delete;
    NoSpace& operator=(const NoSpace&) = delete;
    void End() { ::setrlimit(RLIMIT_FSIZE, &old_); }

private:
    rlimit old_{};
};

}  // namespace game::test
