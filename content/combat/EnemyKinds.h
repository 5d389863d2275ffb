#pragma once
// Every enemy kind, made from a few body plans and behaviours and varied by a row of data: how it looks (plan,
// colours, size) and how it fights (behaviour, speed, reach, how long it warns before it strikes).

#include <glm/glm.hpp>

#include "combat/enemies/EnemyTypes.h"

namespace content {

enum class BodyPlan { Biped, Beast, Squat, Giant, Pot };
enum class Behaviour {
    Chaser,    // walks up and swipes in an arc in front of it
    Charger,   // stops, aims, then rushes in a straight line
    Archer,    // keeps its distance and shoots an arrow along a warned line
    Lobber,    // keeps its distance and lobs a bomb onto a warned circle
    Summoner,  // a boss: slams the ground around it and calls in minions
    Still,     // a pot: stands and breaks
};

struct EnemyKind {
    game::EnemyTypes type;
    BodyPlan plan;
    Behaviour behaviour;
    glm::vec4 body;
    glm::vec4 accent;
    float scale = 1;
    float speed = 3;       // units per second
    float reach = 1.8f;    // distance from which it starts an attack
    float warning = 0.7f;  // seconds between the warning and the strike, where no stage gives its wind-up
    float recover = 0.8f;  // seconds after the strike before it moves again
};

/// The row of a kind; every kind has one.
const EnemyKind& KindOf(game::EnemyTypes type);

}  // namespace content
