#pragma once
// Floating damage numbers. Damage code raises the five display events; the manager, part of the in-run interface,
// shows each as a number over the enemy, coloured by its kind (plain, critical, backstab, projectile, an
// ailment), from a fixed pool: when every number is busy the new one is not shown. In the older mode the numbers
// of the enemy the hero targets go into one head-up text instead, where a stronger (lower) priority holds the text
// for its hold time and a weaker one waits.

#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "combat/damage/StatusAilment.h"
#include "foundation/Singleton.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/core/Event.h"
#include "platform/scene/Template.h"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

namespace game {

class DmgDisplayLogic;
class Enemy;

class DmgDisplayManager : public Singleton::Only<DmgDisplayManager> {
public:
    using EnemyRef = platform::Ref<Enemy>;

    // Raised by damage code.
    static inline platform::Event<std::string, EnemyRef, StatusAilment> DisplayDmg;
    static inline platform::Event<std::string, EnemyRef> DisplayCrit;
    static inline platform::Event<EnemyRef> DisplayBreak;
    static inline platform::Event<EnemyRef> DisplayBackstab;
    static inline platform::Event<std::string, EnemyRef> DisplayProjectile;

    // Wired by content.
    int _AmountToPool = 30;
    const platform::Template* _NumberObjectToPool = nullptr;
    platform::Ref<platform::Object> _Canvas;  // full-screen parent of the numbers
    std::string _CritText = "CRIT";
    std::string _BreakText = "BREAK";
    std::string _BackstabText = "BACKSTAB";
    bool _OldNumberSystem = false;
    float _EnemyMinRange = 0, _EnemyMaxRange = 0.25f;
    float _BossMinRange = 0, _BossMaxRange = 0.5f;
    glm::vec2 _CentreOffset{0, 0};
    /// How much higher (world units) a number goes for each other number of its enemy still appearing, so that
    /// numbers that land together stand apart instead of running into one figure.
    float _StackSpacing = 0.8f;
    glm::vec4 _CritColor{1, 0.85f, 0.2f, 1}, _BreakColor{0.6f, 0.8f, 1, 1}, _BackstabColor{0.9f, 0.3f, 1, 1};
    glm::vec4 _BurnColor{1, 0.5f, 0.1f, 1}, _ElectroColor{0.4f, 0.8f, 1, 1}, _FreezeColor{0.7f, 0.9f, 1, 1};
    glm::vec4 _BleedColor{0.85f, 0.1f, 0.15f, 1}, _ExplosionColor{1, 0.35f, 0.2f, 1}, _PoisonColor{0.5f, 0.9f, 0.3f, 1};
    /// The head-up text of the older mode (the run's damage text); may be empty.
    platform::Ref<platform::Text> DamageText;

    // Head-up hold times by priority, and what is held.
    float _pr0Time = 0.4f, _pr1Time = 0.25f, _pr2Time = 0.2f;
    int _currentPriority = -1;
    float _currentPrTime = 0;
    float _prTime = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    /// The hero's target changed: the head-up text empties.
    void ChangeTarget(platform::Ref<platform::Object> enemy);
    /// Hides every floating number.
    void RemoveAll();

    // The handlers.
    void OnDisplayDmg(std::string text, EnemyRef enemy, StatusAilment ailment);
    void OnDisplayCrit(std::string text, EnemyRef enemy);
    void OnDisplayBreak(EnemyRef enemy);
    void OnDisplayBackstab(EnemyRef enemy);
    void OnDisplayProjectile(std::string text, EnemyRef enemy);

    /// Whether the head-up text takes a number of `priority` (lower is stronger); takes it when it does.
    bool AcceptPriority(int priority, const std::string& text);

    /// The trailing whole number of a text ("CRIT 40" gives 40); none when it ends in no digit.
    static std::optional<long long> TrailingNumber(const std::string& text);

private:
    void Show(const std::string& text, const EnemyRef& enemy, glm::vec4 color, int priority);
    /// Whether `number`'s letters lie over those of another number on show.
    bool CoversAnother(DmgDisplayLogic& number) const;
    std::unique_ptr<ObjectPooling> _pool;
};

}  // namespace game
