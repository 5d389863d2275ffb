#pragma once
// One timed event of the event table: its texts, pictures, arena milestones, token shop and the level it plays.
// Progress, claims and purchases are stored under its ID.

#include <memory>
#include <string>
#include <vector>

#include "levelruns/levels/LevelConfigData.h"
#include "meta/events/EventShopReward.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "platform/json/Fields.h"

namespace game {

struct TimedEvent {
    int ID = 0;
    std::string titleKey;
    std::string descriptionKey;
    std::string typeKey;
    int entryCost = 0;  // carried; nothing reads it
    int goldPerTokenConversion = 0;
    std::string topAboveTitleImageURL;
    std::string bannerForeGroundImageURL;
    std::string bannerBackGroundImageURL;
    std::string rewardsSideImageURL;
    std::vector<LevelRewardsConfig::RewardGroup> arenaMilestones;
    std::vector<EventShopReward> shopRewards;
    std::shared_ptr<LevelConfigData> levelConfig;

    JSON_FIELDS(TimedEvent, ID, titleKey, descriptionKey, typeKey, entryCost, goldPerTokenConversion,
                topAboveTitleImageURL, bannerForeGroundImageURL, bannerBackGroundImageURL, rewardsSideImageURL,
                arenaMilestones, shopRewards, levelConfig);
};

}  // namespace game
