/*
 * Report, Count, Texts and Reset share one process-wide list, and Report stores each entry before
 * it logs.
 */
#include "platform/core/ErrorBoundary.h"

#include "platform/core/Log.h"

namespace platform::Errors {
namespace {
// Built on first use, so a report made during static initialisation already finds a constructed
// list.
std::vector<std::string>& texts() {
    static std::vector<std::string> all;
    return all;
}
}  // namespace

void Report(std::string_view where, std::string_view what) {
    std::string text = "Caught exception: " + std::string(what);
    texts().push_back(std::string(what) + " (" + std::string(where) + ")");
    Log::Error(text, where);
}

int Count() {
    return static_cast<int>(texts().size());
}
const std::vector<std::string>& Texts() {
    return texts();
}
void Reset() {
    texts().clear();
}

}  // namespace platform::Errors
