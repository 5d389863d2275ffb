#pragma once
// A navigation agent: walks its object on the ground plane straight toward a destination, speeding up and braking
// within `acceleration`, turning its forward axis toward where it goes, and stopping `stoppingDistance` short. Agents
// push apart when closer than the sum of their radii, so crowds do not overlap. Movement goes through the object's
// CharacterController when it has one (then it also falls under gravity and slides along scenery), else the object
// moves directly and keeps its height. Agents move once per frame, after the update hooks and routines, with the
// frame's game time; at time scale 0 they stand still.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class NavAgent : public Component {
public:
    float speed = 3.5f;          // top speed, units per second
    float angularSpeed = 120;    // degrees per second
    float acceleration = 8;      // units per second², speeding up and braking
    float stoppingDistance = 0;  // stops this close to the destination
    float radius = 0.5f;         // for keeping apart from other agents
    bool isStopped = false;      // brakes to a halt and keeps its path

    /// Heads for a point; the path is kept until ResetPath or Warp. Returns false (the destination is still kept)
    /// while the agent is not active and enabled.
    bool SetDestination(glm::vec3 destination);
    glm::vec3 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    /// Drops the path; the agent brakes to a halt.
    void ResetPath() { hasPath_ = false; }
    /// Distance to the destination on the ground plane; 0 without a path.
    float RemainingDistance() const;
    /// The velocity of the last move.
    glm::vec3 Velocity() const { return velocity_; }
    /// Puts the object at `position` at once, with no velocity and no path. Always succeeds.
    bool Warp(glm::vec3 position);

    ~NavAgent() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Engine use: moves every enabled agent by `dt` seconds.
    static void StepAll(float dt);

private:
    bool hasPath_ = false;
    glm::vec3 destination_{0};
    glm::vec3 velocity_{0};  // what it moved last, over the frame's time
    glm::vec3 steering_{0};  // what it steers at, without keeping apart
};

}  // namespace platform
