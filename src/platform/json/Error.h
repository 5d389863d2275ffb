#pragma once
// The one error that reading JSON throws. Its message names the document (the key it was stored or tuned
// under) and the place inside it, e.g. `Heroes: items[3].m_Level: expected a number, got "abc"`.

#include <stdexcept>
#include <string>

namespace platform::json {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform::json
