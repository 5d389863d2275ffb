#pragma once
// Draws a key from a table of whole-number weights. A picker works on the caller's own table (it keeps a reference,
// not a copy) and lives for one or a few draws:
//
//     auto tier = WeightedRandomizer<>::From(weights).TakeOneB();
//
// Every draw walks the entries from the lightest to the heaviest (equal weights in table order).
//   TakeOne      a key with probability weight / sum; the table is unchanged. With all weights 0: the heaviest.
//   TakeOneC     drops the zero weights from the caller's table, then walks with >= against the roll, so the
//                lightest entry wins one roll more and the heaviest one fewer (drop tables are tuned on this).
//   TakeOneB     drops the zero weights, then a bell-shaped draw over the running totals favours the middle.
//   TakeXUnique  `amount` different keys, each drawn as by TakeOne.
// Each picker draws from a generator of its own, seeded from the platform's shared source, so pickers made one
// after another roll independently and follow the game's seed.
//
// A draw with no key to give (an empty table, or TakeOneB/TakeOneC with only zero weights) throws
// std::logic_error; so does TakeXUnique asked for more keys than it can draw.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/random/RandomNormalInRange.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Random.h"

namespace game {

template <class T = void>
class WeightedRandomizer {
public:
    using Table = platform::OrderedMap<T, int>;
    using Entry = std::pair<T, int>;

    explicit WeightedRandomizer(Table& weights) : _weights(weights) {}

    static WeightedRandomizer From(Table& spawnRate) { return WeightedRandomizer(spawnRate); }

    T TakeOne() { return DrawProportional(Sort(_weights)); }

    T TakeOneC() {
        DeleteZeroWeights();
        const std::vector<Entry> list = Sort(_weights);
        RequireEntries(list);
        const int sum = Sum(list);
        const int roll = _random.Range(0, sum);
        platform::Log::Info("Sum : " + std::to_string(sum) + "Roll : " + std::to_string(roll));
        return FirstReaching(list, roll);
    }

    T TakeOneB() {
        DeleteZeroWeights();
        const std::vector<Entry> list = Sort(_weights);
        RequireEntries(list);
        const int sum = Sum(list);
        const float x = RandomNormalInRange(0.0f, static_cast<float>(sum) + 1.0f);
        return FirstReaching(list, static_cast<int>(x));
    }

    std::vector<T> TakeXUnique(int amount) {
        std::vector<T> result;
        if (amount < 1) return result;
        const std::vector<Entry> sorted = Sort(_weights);
        const auto positive = std::count_if(sorted.begin(), sorted.end(), [](const Entry& e) { return e.second > 0; });
        const auto drawable = positive > 0 ? positive : std::min<std::ptrdiff_t>(1, std::ssize(sorted));
        if (amount > drawable) {
            throw std::logic_error("WeightedRandomizer: " + std::to_string(amount) +
                                   " different keys asked of a table "
                                   "that can give " +
                                   std::to_string(drawable));
        }
        while (std::ssize(result) < amount) {
            T key = DrawProportional(Sort(_weights));
            if (std::find(result.begin(), result.end(), key) == result.end()) result.push_back(std::move(key));
        }
        return result;
    }

    /// The table's entries from the lightest to the heaviest; equal weights keep the table's order.
    static std::vector<Entry> Sort(const Table& weights) {
        std::vector<Entry> list(weights.begin(), weights.end());
        std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.second < b.second; });
        return list;
    }

private:
    static int Sum(const std::vector<Entry>& list) {
        int sum = 0;
        for (const Entry& e : list) sum += e.second;
        return sum;
    }

    static void RequireEntries(const std::vector<Entry>& list) {
        if (list.empty()) throw std::logic_error("WeightedRandomizer: the table holds no key with a weight to draw");
    }

    T DrawProportional(const std::vector<Entry>& list) {
        RequireEntries(list);
        int roll = _random.Range(0, Sum(list));
        for (const Entry& e : list) {
            if (roll < e.second) return e.first;
            roll -= e.second;
        }
        return list.back().first;
    }

    static T FirstReaching(const std::vector<Entry>& list, int target) {
        RequireEntries(list);
        int total = 0;
        for (const Entry& e : list) {
            total += e.second;
            if (total >= target) return e.first;
        }
        return list.back().first;
    }

    void DeleteZeroWeights() {
        std::vector<T> zero;
        for (const auto& [key, weight] : _weights)
            if (weight == 0) zero.push_back(key);
        for (const T& key : zero) _weights.erase(key);
    }

    platform::Random _random;
    Table& _weights;
};

/// `WeightedRandomizer<>::From(table)` makes a picker of the table's own key type.
template <>
class WeightedRandomizer<void> {
public:
    template <class R>
    static WeightedRandomizer<R> From(platform::OrderedMap<R, int>& spawnRate) {
        return WeightedRandomizer<R>(spawnRate);
    }
};

}  // namespace game
