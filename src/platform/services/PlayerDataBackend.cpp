/*
 * Builds two texts for the log, an error report and a masked device id.
 */
#include "platform/services/PlayerDataBackend.h"

namespace platform::services {

std::string BackendError::GenerateErrorReport() const {
    return "code " + std::to_string(code) + ", " + (error.empty() ? "Unknown" : error) + " (" +
           std::to_string(errorCode) + "): " + errorMessage;
}

std::string MaskDeviceId(const std::string& deviceId) {
    // "abcdefgh" gives "abcd… (8 characters)"; substr accepts a shorter or empty id.
    return deviceId.substr(0, 4) + "… (" + std::to_string(deviceId.size()) + " characters)";
}

}  // namespace platform::services
