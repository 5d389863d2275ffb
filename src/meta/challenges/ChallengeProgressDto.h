#pragma once
// A stored challenge list: the endless challenges under one key, the daily ones under another.

#include <memory>
#include <vector>

#include "meta/challenges/Challenge.h"

namespace game {

struct ChallengeProgressDto {
    std::vector<std::shared_ptr<Challenge>> challenges;

    ChallengeProgressDto() = default;
    explicit ChallengeProgressDto(std::vector<std::shared_ptr<Challenge>> list) : challenges(std::move(list)) {}

    JSON_FIELDS(ChallengeProgressDto, challenges);
};

}  // namespace game
