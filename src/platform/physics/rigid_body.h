// A rigid body: makes its object's collider move by physics (dynamic) or follow the
// object's transform and push what it meets (kinematic).
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace platform {

enum class ForceMode {
  Force,    // mass-dependent, spread over the next fixed step: Δv = F·step/m
  Impulse,  // mass-dependent, at once: Δv = J/m
};

class RigidBody : public Component {
 public:
  float mass() const { return mass_; }
  void setMass(float mass);
  // Speed falls by 1 / (1 + drag × step) every fixed step.
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag < 0.0f ? 0.0f : drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag < 0.0f ? 0.0f : drag; }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);

  // A kinematic body follows its transform; switching either way starts it at rest.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);

  Vec3 velocity() const { return velocity_; }
  void setVelocity(Vec3 velocity);
  Vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
  void setAngularVelocity(Vec3 velocity);
  void addForce(Vec3 force, ForceMode mode = ForceMode::Force);

  Vec3 position() const;
  void setPosition(Vec3 position);
  Quat rotation() const;
  void setRotation(Quat rotation);

  // Where the body was when the latest physics step began, and where the step before it
  // left it (the game may have moved it in between).
  Vec3 stepStart() const { return stepStart_; }
  Vec3 previousStepEnd() const { return previousStepEnd_; }

  // Physics world use.
  Vec3 takePendingForce();
  void storeStepStart(Vec3 position) {
    previousStepEnd_ = stepEnd_;
    stepStart_ = position;
  }
  void storeStepEnd(Vec3 position) { stepEnd_ = position; }
  void storeVelocities(Vec3 linear, Vec3 angular) {
    velocity_ = linear;
    angularVelocity_ = angular;
  }

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  void changed();

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool freezeRotation_ = false;
  bool kinematic_ = false;
  Vec3 velocity_{0.0f};
  Vec3 angularVelocity_{0.0f};
  Vec3 pendingForce_{0.0f};
  Vec3 stepStart_{0.0f};
  Vec3 stepEnd_{0.0f};
  Vec3 previousStepEnd_{0.0f};
};

}  // namespace platform
