#pragma once
// Loads the hero, item, talent and enemy tuning through the game's own reader and cross-checks it: every member is
// one that a field takes, every reference names something that exists, every keyed table runs without gaps, and
// every term has a text. Returns one line per fault.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/TuningFixture.h"

namespace game::test {

/// The faults of the tuning that the activated remote configuration holds, against the loaded terms.
std::vector<std::string> CheckHeroTuning();

/// A fixture whose remote configuration is the stand-in tuning of the content folder, with the content's terms
/// loaded. `Replace` swaps a key's text before Activate.
class HeroTuningFixture : public TuningFixture {
protected:
    static std::string TuningDir() { return BRINDLECOVE_CONTENT_DIR "/data/tuning"; }
    static std::string TermsFile() { return BRINDLECOVE_CONTENT_DIR "/data/terms/en.json"; }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void PutContentTuning() {
        for (const auto& entry : std::filesystem::directory_iterator(TuningDir()))
            if (entry.path().extension() == ".json") Put(entry.path().stem().string(), ReadFile(entry.path()));
    }
    static std::string ContentTuning(const std::string& key) {
        return ReadFile(std::filesystem::path(TuningDir()) / (key + ".json"));
    }
};

}  // namespace game::test
