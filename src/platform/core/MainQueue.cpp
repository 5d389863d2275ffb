/*
 * Collects callbacks from other threads in a mutex-guarded list and runs them in batches on the
 * thread that calls RunPosted.
 */
#include "platform/core/MainQueue.h"

#include <mutex>
#include <vector>

#include "platform/core/ErrorBoundary.h"

namespace platform::MainQueue {
namespace {

struct Item {
    std::function<void()> fn;
    std::string where;
};

std::mutex& lock() {
    static std::mutex m;
    return m;
}

std::vector<Item>& queue() {
    static std::vector<Item> items;
    return items;
}

}  // namespace

void Post(std::function<void()> fn, std::string where) {
    std::lock_guard guard(lock());
    queue().push_back({std::move(fn), std::move(where)});
}

void RunPosted() {
    std::vector<Item> batch;
    {
        std::lock_guard guard(lock());
        // The callbacks run after the lock is released, so one that calls Post does not deadlock
        // on this non-recursive mutex.
        batch.swap(queue());
    }
    for (Item& item : batch) Guard(item.where, item.fn);
}

std::size_t Pending() {
    std::lock_guard guard(lock());
    return queue().size();
}

}  // namespace platform::MainQueue
