// A ball against a footballer's body is a sphere against a capsule: the closest point of
// the capsule's core to the sphere's centre makes it a sphere against a sphere, answered
// exactly in place of Bullet's GJK and EPA (which dominated a match's collision work).
#pragma once

#include <memory>

class btCollisionDispatcher;

namespace platform {

class SphereCapsuleContacts {
 public:
  // Registers with the dispatcher, which must not outlive this.
  explicit SphereCapsuleContacts(btCollisionDispatcher& dispatcher);
  ~SphereCapsuleContacts();
  SphereCapsuleContacts(const SphereCapsuleContacts&) = delete;
  SphereCapsuleContacts& operator=(const SphereCapsuleContacts&) = delete;

 private:
  struct CreateFunc;
  std::unique_ptr<CreateFunc> create_;
};

}  // namespace platform
