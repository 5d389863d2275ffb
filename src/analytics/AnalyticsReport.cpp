/*
 * Turns a report written as data into service calls. Send checks the rule once, then visits the
 * calls in order, each branch passing its fields to one service. Firebase and Kochava fields first
 * go through a CommonParameters object that lives as long as the one Send, so placeholders become
 * values there and both services see the same time stamp. Nothing is kept between reports. Str and
 * Widen are the conversions that the senders and the field builders share.
 */
#include "analytics/AnalyticsReport.h"

#include <charconv>

#include "analytics/AnalyticsManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Numbers.h"
#include "platform/services/FacebookAppEvents.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/KochavaTracker.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

namespace GA = platform::services::GameAnalytics;
using platform::services::AnalyticsParameter;
using platform::services::AnalyticsValue;
using Kind = AnalyticsReport::Field::Kind;

// Joins several lambdas into one visitor. No branch is generic, so a new alternative in Call fails
// to compile until it gets one.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The common parameters of one report, computed when its first call asks for them.
class CommonParameters {
public:
    // Appends the named value, or the common parameter(s) that the field stands for, as `add(name, value)`.
    template <class Add>
    void Place(const AnalyticsReport::Field& field, Add add) {
        // Has a case for each Kind and no default, which lets the compiler warn when a Kind is
        // added without one.
        switch (field.kind) {
            case Kind::Named: add(field.name, field.value); return;
            case Kind::Common:
                add("AnonPlayerSessionId", Get().sessionId);
                add("DateTimeStamp", Get().dateTimeStamp);
                add("AnonDaysActive", Get().daysActive);
                add("Cohort", Get().cohort);
                return;
            case Kind::SessionId: add("AnonPlayerSessionId", Get().sessionId); return;
            case Kind::DateTimeStamp: add("DateTimeStamp", Get().dateTimeStamp); return;
            case Kind::DaysActive: add("AnonDaysActive", Get().daysActive); return;
            case Kind::Cohort: add("Cohort", Get().cohort); return;
        }
    }

private:
    struct Values {
        AnalyticsValue sessionId, dateTimeStamp, daysActive, cohort;
    };

    // Works out all four values together, even when a field asks for one, so later fields of the
    // report reuse the first moment's time.
    const Values& Get() {
        if (!values_) {
            values_ = Values{AnalyticsManager::AnonSessionID, platform::DateTime::Now().ToString(),
                             std::int64_t{ProfileManager::GetDaysSinceFirstLogin()},
                             AnalyticsReport::Str(AnalyticsManager::GetGohort())};
        }
        return *values_;
    }

    // Empty until a placeholder is met; a report without one never reads the clock or the profile
    // here.
    std::optional<Values> values_;
};

// A missing profile counts as not a test environment, so the report is sent.
bool HeldBack(AnalyticsReport::Rule rule) {
    auto profile = ProfileManager::Instance();
    return rule == AnalyticsReport::Rule::HeldBackInTestEnvironment && profile && profile->TestEnvironment;
}

}  // namespace

void AnalyticsReport::Send(Rule rule, std::initializer_list<Call> calls) {
    // The caller has already built the calls by now; this stops the sending, not the work of
    // preparing them.
    if (HeldBack(rule)) return;
    CommonParameters common;
    for (const Call& call : calls) {
        std::visit(
            Overloaded{
                [&](const Firebase& e) {
                    std::vector<AnalyticsParameter> parameters;
                    for (const Field& field : e.fields) {
                        // May run more than once per field: Common alone appends four parameters.
                        common.Place(field, [&](const std::string& name, const AnalyticsValue& value) {
                            parameters.push_back({name, value});
                        });
                    }
                    platform::services::FirebaseAnalytics::LogEvent(e.name, parameters);
                },
                [&](const Design& e) { GA::AddDesignEvent(e.eventId, e.fields); },
                [&](const Progression& e) {
                    GA::AddProgressionEvent(e.status, e.progression01, e.progression02, e.progression03);
                },
                [&](const Resource& e) { GA::AddResourceEvent(e.flow, e.currency, e.amount, e.itemType, e.itemId); },
                [&](const Business& e) {
                    GA::AddBusinessEventGooglePlay(e.currency, e.amount, e.itemType, e.itemId, e.cartType, e.receipt,
                                                   e.signature);
                },
                [&](const Ad& e) { GA::AddAdEvent(e.action, e.adType, e.adNetwork, e.placement); },
                [&](const Facebook& e) {
                    platform::services::FacebookAppEvents::LogAppEvent(e.name, e.valueToSum, e.parameters);
                },
                [&](const Kochava& e) {
                    auto event = e.purchase ? platform::services::KochavaEvent::Purchase()
                                            : platform::services::KochavaEvent::Named(e.name);
                    // Needed for a purchase, which starts under Kochava's standard name; for a
                    // named event it sets the same name again.
                    event.SetName(e.name);
                    for (const Field& field : e.fields) {
                        common.Place(field, [&](const std::string& name, const AnalyticsValue& value) {
                            std::visit(Overloaded{
                                           [&](const std::string& text) { event.SetCustomValue(name, text); },
                                           [&](std::int64_t number) {
                                               // Whole numbers are exact as a double up to 2^53.
                                               event.SetCustomValue(name, static_cast<double>(number));
                                           },
                                           [&](double number) { event.SetCustomValue(name, number); },
                                       },
                                       value);
                        });
                    }
                    event.Send();
                },
            },
            call);
    }
}

std::string AnalyticsReport::Str(int value) {
    return platform::ToText(value);
}

std::string AnalyticsReport::Str(bool value) {
    return platform::ToText(value);
}

double AnalyticsReport::Widen(float value) {
    // The shortest form of a float needs at most 9 digits plus sign, point and exponent, so 32
    // characters are enough.
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double out = 0;
    // Parsing the text instead of casting keeps the short decimal: 0.1f is written as "0.1" and
    // read as 0.1, where a cast would give about 0.10000000149.
    std::from_chars(buf, end, out);
    return out;
}

}  // namespace game
