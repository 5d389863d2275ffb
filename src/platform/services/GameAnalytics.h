#pragma once
// The stand-in for GameAnalytics: initialisation, the first custom dimension and the five event kinds the game
// sends. Every call is one line of the analytics log, named after the call, its arguments as parameters in the
// order of the signature (a float amount keeps its own shortest decimal form).

#include <map>
#include <optional>
#include <string>

namespace platform::services::GameAnalytics {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };

void Initialize();
bool IsInitialized();
void SetCustomDimension01(const std::string& dimension);
/// `eventId` has up to five parts joined by ':'. `fields` are the custom fields of this one event.
void AddDesignEvent(const std::string& eventId, const std::map<std::string, std::string>& fields = {});
void AddDesignEvent(const std::string& eventId, double value);
void AddProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                         const std::string& progression03 = {});
void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                      const std::string& itemId);
void AddBusinessEventGooglePlay(const std::string& currency, int amount, const std::string& itemType,
                                const std::string& itemId, const std::string& cartType, const std::string& receipt,
                                const std::string& signature);
void AddAdEvent(AdAction action, AdType adType, const std::string& adSdkName, const std::string& adPlacement);

}  // namespace platform::services::GameAnalytics
