#pragma once
// One report of a game happening, written as data: the calls it makes of the four analytics services, in the
// order they are made. Every sender of AnalyticsManager is one such row handed to Send, the one body that applies
// the test-environment rule, computes the common parameters and reaches the services.
//
// The common parameters ("AnonPlayerSessionId", "DateTimeStamp", "AnonDaysActive", "Cohort") are computed once
// per report, at the moment of sending and only when some call of the report places one of them. A Firebase
// event types each value as given; a Kochava event sends texts as custom strings and whole numbers and decimals
// as custom numbers.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json/Enum.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/GameAnalytics.h"

namespace game {

class AnalyticsReport {
public:
    enum class Rule {
        HeldBackInTestEnvironment,  // nothing is sent while the profile object's TestEnvironment is set
        AlwaysSent,
    };

    /// One value of a Firebase or Kochava event, or the place of one or all of the common parameters.
    struct Field {
        enum class Kind { Named, Common, SessionId, DateTimeStamp, DaysActive, Cohort };
        Kind kind = Kind::Named;
        std::string name;
        platform::services::AnalyticsValue value;
    };

    /// A text value; numbers as their decimal text, flags as "True" or "False".
    static Field Text(std::string name, std::string value) { return {Field::Kind::Named, std::move(name), value}; }
    static Field Text(std::string name, const char* value) { return Text(std::move(name), std::string(value)); }
    static Field Text(std::string name, int value) { return Text(std::move(name), Str(value)); }
    static Field Text(std::string name, bool value) = delete;  // say Flag: a bool must not pass for a number
    static Field Flag(std::string name, bool value) { return Text(std::move(name), Str(value)); }
    /// A 64-bit whole number (Firebase) or a number (Kochava).
    static Field Integer(std::string name, std::int64_t value) { return {Field::Kind::Named, std::move(name), value}; }
    /// A 64-bit decimal; a 32-bit float keeps the decimal it reads as (0.1f is 0.1).
    static Field Decimal(std::string name, double value) { return {Field::Kind::Named, std::move(name), value}; }
    static Field Decimal(std::string name, float value) { return Decimal(std::move(name), Widen(value)); }

    /// All four common parameters here, in the order AnonPlayerSessionId, DateTimeStamp, AnonDaysActive, Cohort.
    static inline const Field Common{Field::Kind::Common, {}, {}};
    static inline const Field SessionId{Field::Kind::SessionId, {}, {}};
    static inline const Field DateTimeStamp{Field::Kind::DateTimeStamp, {}, {}};
    static inline const Field DaysActive{Field::Kind::DaysActive, {}, {}};
    static inline const Field CohortName{Field::Kind::Cohort, {}, {}};

    struct Firebase {
        std::string name;
        std::vector<Field> fields;
    };
    struct Design {
        std::string eventId;
        std::map<std::string, std::string> fields;  // this event's own custom fields
    };
    struct Progression {
        platform::services::GameAnalytics::ProgressionStatus status;
        std::string progression01, progression02, progression03;
    };
    struct Resource {
        platform::services::GameAnalytics::ResourceFlow flow;
        std::string currency;
        float amount;
        std::string itemType, itemId;
    };
    struct Business {
        std::string currency;
        int amount;
        std::string itemType, itemId, cartType, receipt, signature;
    };
    struct Ad {
        platform::services::GameAnalytics::AdAction action;
        platform::services::GameAnalytics::AdType adType;
        std::string adNetwork, placement;
    };
    struct Facebook {
        std::string name;
        std::optional<float> valueToSum;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    struct Kochava {
        std::string name;
        std::vector<Field> fields;
        bool purchase = false;  // Kochava's standard Purchase event, renamed to `name`
    };

    using Call = std::variant<Firebase, Design, Progression, Resource, Business, Ad, Facebook, Kochava>;

    /// Makes the calls in order, or none when the rule holds them back. Never fails on the services' behalf.
    static void Send(Rule rule, std::initializer_list<Call> calls);

    /// The decimal text of a whole number; "True" or "False" for a flag.
    static std::string Str(int value);
    static std::string Str(bool value);
    /// A member's name; an unnamed value as its number.
    template <platform::json::ListedEnum E>
    static std::string Str(E value) {
        std::string_view name = platform::json::EnumName(value);
        return name.empty() ? Str(static_cast<int>(value)) : std::string(name);
    }

    /// The float as the shortest decimal that reads back as it.
    static double Widen(float value);
};

}  // namespace game
