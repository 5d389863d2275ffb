/*
 * Checks that terms are found by exact key and that a failed load leaves the previous language and
 * terms in place.
 */
#include <gtest/gtest.h>

#include "platform/core/Localisation.h"
#include "platform/json/Error.h"

namespace platform {

TEST(Localisation, KnownTermsGiveTextAndUnknownOnesGiveTheKey) {
    Localisation::LoadText(R"({"PAUSED": "Paused", "LEVEL_X": "Level {0}"})", "en");
    EXPECT_EQ(Localisation::Language(), "en");
    EXPECT_EQ(Term("PAUSED"), "Paused");
    EXPECT_EQ(Term("LEVEL_X"), "Level {0}");
    EXPECT_EQ(Term("NO_SUCH_TERM"), "NO_SUCH_TERM");
    EXPECT_EQ(Localisation::TryTerm("PAUSED"), "Paused");
    // Case counts in a key, and TryTerm reports a miss where Term would return the key.
    EXPECT_FALSE(Localisation::TryTerm("paused"));

    // A broken file changes nothing and names itself.
    try {
        // A is valid and comes before the bad B, so nothing may be taken over until the whole text
        // has been read.
        Localisation::LoadText(R"({"A": "x", "B": 3})", "fr", "terms/fr.json");
        FAIL();
    } catch (const json::Error& e) {
        EXPECT_STREQ(e.what(), "terms/fr.json: B: expected a text, got 3");
    }
    EXPECT_THROW(Localisation::LoadFile("/no/such/terms.json", "fr"), std::runtime_error);
    EXPECT_EQ(Localisation::Language(), "en");
    EXPECT_EQ(Term("PAUSED"), "Paused");
}

}  // namespace platform
