#pragma once
// The challenge definitions: the endless list from "ChallengeConfig" and the daily set from
// "DailyChallengeConfig", both in configuration order. The start-up sequence calls initialize() once the instance
// exists and waits for ChallengeConfigLoaded; the holder waits for nothing and does nothing of its own before.

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/challenges/Challenge.h"
#include "meta/challenges/ChallengeData.h"
#include "platform/scene/Routine.h"

namespace game {

class ChallengeConfig : public Singleton::Only<ChallengeConfig> {
public:
    bool ChallengeConfigLoaded = false;
    std::vector<std::shared_ptr<game::ChallengeData>> ChallengeData;
    std::vector<std::shared_ptr<game::ChallengeData>> DailyChallengeData;

    /// Reads both keys at once and sets ChallengeConfigLoaded, then ends after one more frame.
    void initialize();

    /// The endless list as start-up hands it to the stored data: one fresh entry per endless definition, in
    /// configuration order, with the definition's id and target.
    std::vector<std::shared_ptr<Challenge>> BuildEndlessChallenges() const;

    /// The first definition with that key in the list concerned, or none.
    std::shared_ptr<game::ChallengeData> FindEndless(std::string_view id) const { return Find(ChallengeData, id); }
    std::shared_ptr<game::ChallengeData> FindDaily(std::string_view id) const { return Find(DailyChallengeData, id); }

private:
    platform::Routine Load();
    void ReadTables();
    static std::shared_ptr<game::ChallengeData> Find(const std::vector<std::shared_ptr<game::ChallengeData>>& list,
                                                     std::string_view id);
};

}  // namespace game
