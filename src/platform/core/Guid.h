#pragma once
// Random identifiers in the usual 8-4-4-4-12 lower-case hex form, as version 4 GUIDs. They come from the shared
// random source, so one seed gives the same identifiers; the driver mixes a start counter into its seed so that
// they never repeat between starts.

#include <string>

namespace platform {

class Random;

std::string NewGuid();
std::string NewGuid(Random& source);

}  // namespace platform
