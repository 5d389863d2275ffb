#pragma once
// How deep a JSON text nests, found by one scan that builds nothing: the check for text from outside that JSON
// code whose walks recurse is about to read. The parser of this library refuses the same depth by itself.

#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace platform::json {

/// True when the text opens arrays or objects deeper than MaxDepth.
bool NestedTooDeep(std::string_view text);
/// "nested deeper than 256 levels", the reason either refusal gives.
std::string TooDeepReason();

}  // namespace platform::json
