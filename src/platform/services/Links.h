#pragma once
// Opening a web address in the user's browser. Only http and https addresses are opened, and never through a
// shell: the browser opener gets the address as one argument. The test driver records addresses instead.

#include <string>
#include <vector>

namespace platform::services::Links {

/// Opens `url`; returns false (logged) when it is not an http or https address or no opener could start.
bool Open(const std::string& url);

/// With recording on, Open only remembers the address.
void SetRecording(bool on);
const std::vector<std::string>& Opened();

}  // namespace platform::services::Links
