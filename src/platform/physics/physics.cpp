/*
 * Mirrors the game's colliders into a Bullet world and carries the results back. A changed
 * collider is taken out at once and rebuilt at the start of the next step. Each step then copies
 * object poses and body velocities into Bullet, simulates, writes the simulated bodies back to
 * their objects, tests the triggers again and reports touching pairs through the contact tracker
 * to the components' hooks. Entries, sorted by collider creation order, tie each collider to its
 * Bullet objects and are shared by all these stages.
 */
#include "platform/physics/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "platform/component_hooks.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_capsule.h"
#include "platform/physics/trigger_overlap.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace platform {

namespace {

// Collision groups. Kinematic bodies get their own, so that filters which keep static
// geometry out of each other's way do not also drop the footballers.
constexpr int kDynamicGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kTriggerGroup = 8;
// Bullet pairs two objects when each one's mask holds the other's group, so both sides must be
// changed together. A trigger (8) and a fixed collider (2) do not meet, since neither mask names
// the other; a trigger and a kinematic body (4) do.
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup;
constexpr int kStaticMask = kDynamicGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;

// Contact points this close (or closer) count as touching.
constexpr float kTouchDistance = 0.01f;

btVector3 toBullet(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 fromBullet(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
// Bullet's quaternion constructor takes w last and glm's takes it first, so the two conversions
// must not copy the components in plain order.
btQuaternion toBullet(Quat q) {
  return {q.x, q.y, q.z, q.w};
}
Quat fromBullet(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

// Scale is left out, since a Bullet pose holds rotation and position alone; build() puts the scale
// into the shape and the centre offset instead.
btTransform poseOf(const Transform& transform) {
  return btTransform(toBullet(transform.rotation()), toBullet(transform.position()));
}

// Compares magnitudes, so a mirrored axis with scale -3 outweighs one with scale 2.
float largest(float a, float b) {
  return std::abs(a) > std::abs(b) ? std::abs(a) : std::abs(b);
}

std::unique_ptr<btCollisionShape> makeBaseShape(const Collider& collider, Vec3 scale) {
  switch (collider.shape()) {
    case ColliderShape::Sphere:
      return std::make_unique<btSphereShape>(
          static_cast<const SphereCollider&>(collider).worldRadius());
    case ColliderShape::Box: {
      // Bullet's box takes half sizes, which must not be negative, hence the absolute scale of a
      // mirrored object.
      const Vec3 half = static_cast<const BoxCollider&>(collider).size() * glm::abs(scale) * 0.5f;
      return std::make_unique<btBoxShape>(toBullet(half));
    }
    case ColliderShape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      const int axis = capsule.direction();
      // The remainders pick the two axes across the capsule: along y (1) they are z (2) and x (0).
      // The larger scale of the two widens the radius, as a capsule's section stays round.
      const float radius = capsule.radius() * largest(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
      const float height = capsule.height() * std::abs(scale[axis]);
      // Bullet counts the height between the cap centres, without the caps: height 2 and radius
      // 0.5 leave a cylinder of 1. When the caps alone are taller than the height, 0 remains and
      // the shape is a sphere.
      const float cylinder = std::max(0.0f, height - 2.0f * radius);
      if (axis == CapsuleCollider::AlongX)
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == CapsuleCollider::AlongZ)
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ColliderShape::GroundPlane:
      return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f);
  }
  // Reached only by a value outside the enum.
  return nullptr;
}

// Hands Bullet a kinematic body's pose as its object has it before each step, so that
// Bullet derives the body's velocity from how far the game moved it, and pushes what it
// meets accordingly.
class FollowTransform : public btMotionState {
 public:
  explicit FollowTransform(const btTransform& pose) : pose(pose) {}
  void getWorldTransform(btTransform& out) const override { out = pose; }
  // Empty because the game decides where a kinematic body goes; nothing flows back from Bullet.
  void setWorldTransform(const btTransform&) override {}

  btTransform pose;
};

}  // namespace

struct Physics::Impl {
  // One collider's presence in the Bullet world. Bullet keeps raw pointers to the shapes, motion
  // state and object, so these live on the heap, where they stay put when the vector moves its
  // entries. Destruction runs from the last member up, so the object goes before the motion state
  // and shapes it refers to.
  struct Entry {
    std::uint64_t order = 0;  // the collider's
    Ref<Collider> collider;
    Ref<RigidBody> body;  // set for a non-trigger collider with a live rigid body
    std::unique_ptr<btCollisionShape> baseShape;
    std::unique_ptr<btCompoundShape> offsetShape;  // only when the collider has a centre
    std::unique_ptr<btMotionState> motion;
    std::unique_ptr<btCollisionObject> object;
    Vec3 builtScale{1.0f};
    btTransform lastPose;  // where we last put it, to notice moves made by the game
    // The object's pose as last read, and its transform's change count then.
    btTransform seenPose = btTransform::getIdentity();
    // All bits set, a count no transform is expected to have, so that the first poseNow call reads
    // the pose.
    std::uint64_t seenChanges = ~std::uint64_t{0};
    // A collider's centre, folded into the pose of an object that Bullet never moves
    // (cheaper than a compound shape around it).
    btTransform centre = btTransform::getIdentity();

    // Reads the object's pose again only when its change count has moved on, which spares the
    // conversion for the many colliders that stand still. The returned reference is into this
    // entry and is overwritten by a later reading.
    const btTransform& poseNow(const Transform& transform) {
      if (transform.changes() != seenChanges) {
        seenPose = poseOf(transform) * centre;
        seenChanges = transform.changes();
      }
      return seenPose;
    }
    bool dynamic = false;
  };

  explicit Impl(Engine& e)
      : engine(e),
        dispatcher(&configuration),
        triggerOverlaps(dispatcher, configuration),
        sphereCapsules(dispatcher),
        world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Fixed colliders and triggers sleep: their bounds are refreshed when the game moves
    // them (pushPoses), not twice a step for every one of them.
    world.setForceUpdateAllAabbs(false);
  }
  // The entries are declared after the world and so are destroyed before it; taking the objects
  // out first keeps the world from holding pointers to freed ones.
  ~Impl() {
    for (Entry& entry : entries)
      world.removeCollisionObject(entry.object.get());
  }

  void build(Collider& collider);
  void remove(const Collider& collider);
  void rebuildDirty();
  void pushPoses();
  void pullDynamicBodies(float seconds);
  void refreshTriggers();
  void collectPairs();
  void dispatch(const std::vector<ContactTracker::Event>& events);
  std::vector<Entry>::iterator entryAt(std::uint64_t order);

  Engine& engine;
  // The declaration order matters: the world is given the addresses of the configuration,
  // dispatcher, broadphase and solver, and the two helpers are given the dispatcher, so these must
  // be built earlier and destroyed later than what uses them.
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  TriggerOverlaps triggerOverlaps;
  SphereCapsuleContacts sphereCapsules;

  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  // Sorted by creation order, so that every run walks the bodies in the same order.
  std::vector<Entry> entries;
  // Colliders waiting for rebuildDirty. One may be listed more than once, or be gone by the time
  // its turn comes.
  std::vector<Ref<Collider>> dirty;
  ContactTracker tracker;
  std::vector<Component*> listeners;  // reused by dispatch
};

// Gives the first entry whose order is not below the one asked for. That is the place to insert a
// new entry, but a caller looking for an existing one must still compare the order, as remove()
// does.
std::vector<Physics::Impl::Entry>::iterator Physics::Impl::entryAt(std::uint64_t order) {
  return std::lower_bound(entries.begin(), entries.end(), order,
                          [](const Entry& entry, std::uint64_t key) { return entry.order < key; });
}

void Physics::Impl::remove(const Collider& collider) {
  const auto found = entryAt(collider.order());
  if (found == entries.end() || found->order != collider.order()) return;
  // The object must leave the world before the erase frees it. Bullet drops its pairs and contacts
  // with it, and the tracker forgets them too.
  world.removeCollisionObject(found->object.get());
  entries.erase(found);
  tracker.forget(collider);
}

void Physics::Impl::build(Collider& collider) {
  // Removing first makes a repeated build a replacement, so a collider has at most one entry.
  remove(collider);
  // The collider may have been disabled after it was marked dirty.
  if (!collider.isActiveAndEnabled()) return;
  Transform& transform = collider.transform();
  Entry entry;
  entry.order = collider.order();
  entry.collider = &collider;
  entry.builtScale = transform.lossyScale();
  entry.baseShape = makeBaseShape(collider, entry.builtScale);
  btCollisionShape* shape = entry.baseShape.get();
  // A trigger is built without a body even if its object has one; it then follows its object as a
  // fixed volume does.
  RigidBody* body = collider.isTrigger() ? nullptr : collider.attachedRigidBody();
  if (body && !body->isActiveAndEnabled()) body = nullptr;
  const bool simulated = body && !body->isKinematic();
  if (collider.center() != Vec3(0.0f) && collider.shape() != ColliderShape::GroundPlane) {
    btTransform offset = btTransform::getIdentity();
    // The pose carries no scale, so the centre is scaled here: centre (0, 1, 0) under scale 2 lies
    // 2 units from the object's origin.
    offset.setOrigin(toBullet(collider.center() * entry.builtScale));
    if (simulated) {
      // A simulated body's Bullet pose is copied straight to its object after the step, so its
      // origin must remain the object's position. The compound shifts the shape inside the body
      // and leaves that origin alone.
      entry.offsetShape = std::make_unique<btCompoundShape>(false, 1);
      entry.offsetShape->addChildShape(offset, shape);
      shape = entry.offsetShape.get();
    } else {
      entry.centre = offset;
    }
  }
  const btTransform pose = poseOf(transform) * entry.centre;
  int group = kStaticGroup;
  int mask = kStaticMask;
  if (collider.isTrigger()) {
    entry.object = std::make_unique<btCollisionObject>();
    entry.object->setCollisionShape(shape);
    entry.object->setWorldTransform(pose);
    entry.object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                    btCollisionObject::CF_STATIC_OBJECT);
    group = kTriggerGroup;
    mask = kTriggerMask;
  } else if (simulated) {
    btVector3 inertia(0, 0, 0);
    const float mass = body->mass();
    // Uses the final shape, so that an offset centre counts in the inertia.
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setDamping(0.0f, 0.0f);  // drag is applied our way after each step
    // A rebuild makes a new Bullet body, so the velocities kept by the RigidBody are carried over
    // and a moving body does not stop.
    rigid->setLinearVelocity(toBullet(body->velocity()));
    rigid->setAngularVelocity(toBullet(body->angularVelocity()));
    // A zero factor cancels the turning effect of contacts and torques.
    if (body->freezeRotation()) rigid->setAngularFactor(0.0f);
    if (collider.shape() == ColliderShape::Sphere) {
      const float radius = static_cast<SphereCollider&>(collider).worldRadius();
      // Lets Bullet sweep a fast ball along its path, so that it does not pass through thin shapes
      // between two steps. With radius 0.5 the sweep begins once a step moves it more than 0.25,
      // using a sphere of 0.45.
      rigid->setCcdMotionThreshold(radius * 0.5f);
      rigid->setCcdSweptSphereRadius(radius * 0.9f);
    }
    entry.object = std::move(rigid);
    entry.body = body;
    entry.dynamic = true;
    group = kDynamicGroup;
    mask = kDynamicMask;
  } else if (body) {
    entry.motion = std::make_unique<FollowTransform>(pose);
    // Mass 0 makes the body immovable by contacts; the kinematic flag added below makes Bullet ask
    // the motion state for its pose and work out a velocity.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, entry.motion.get(), shape);
    info.m_startWorldTransform = pose;
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    entry.object = std::move(rigid);
    entry.body = body;
    group = kKinematicGroup;
    mask = kKinematicMask;
  } else {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
    info.m_startWorldTransform = pose;
    entry.object = std::make_unique<btRigidBody>(info);
  }
  entry.object->setFriction(collider.friction());
  entry.object->setRestitution(collider.bounciness());
  // collectPairs reads this pointer to get from a Bullet contact back to the collider.
  entry.object->setUserPointer(&collider);
  const bool fixed = !entry.dynamic && !entry.motion;
  // Moving and kinematic bodies are kept awake, since a sleeping one would ignore the velocities
  // and poses pushed into it.
  entry.object->setActivationState(fixed ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  entry.lastPose = pose;

  if (auto* rigid = btRigidBody::upcast(entry.object.get())) {
    world.addRigidBody(rigid, group, mask);
    // Has to follow addRigidBody, which gives a dynamic body the world's gravity and would
    // overwrite a zero set earlier.
    if (entry.dynamic) {
      rigid->setGravity(body->useGravity() ? world.getGravity() : btVector3(0, 0, 0));
    }
  } else {
    world.addCollisionObject(entry.object.get(), group, mask);
  }
  // The position is looked up again because the remove above may have shifted the entries.
  entries.insert(entryAt(entry.order), std::move(entry));
}

void Physics::Impl::rebuildDirty() {
  std::vector<Ref<Collider>> pending;
  // The list is emptied before building, so a collider marked during the builds waits for the next
  // step and does not disturb this loop.
  pending.swap(dirty);
  for (const Ref<Collider>& ref : pending) {
    if (Collider* collider = ref.get()) build(*collider);
  }
  // A changed scale changes the shape.
  std::vector<Collider*> rescaled;
  // Collected first and built afterwards, because build() erases and inserts entries and would
  // invalidate this loop.
  for (Entry& entry : entries) {
    Collider* collider = entry.collider.get();
    if (collider && collider->transform().lossyScale() != entry.builtScale)
      rescaled.push_back(collider);
  }
  for (Collider* collider : rescaled)
    build(*collider);
}

// Takes the game's state into Bullet just before a step. Simulated bodies get velocities and
// forces, and a new pose if the game moved them; kinematic ones get their target pose through the
// motion state; fixed ones are touched only when they moved.
void Physics::Impl::pushPoses() {
  for (Entry& entry : entries) {
    Collider* collider = entry.collider.get();
    if (!collider) continue;
    const btTransform pose = entry.poseNow(collider->transform());
    auto* rigid = btRigidBody::upcast(entry.object.get());
    if (entry.dynamic) {
      if (!entry.body) continue;
      RigidBody& body = *entry.body;
      body.storeStepStart(fromBullet(pose.getOrigin()));
      // The game placed the body itself: move it there, keeping its velocity.
      if (!(pose == entry.lastPose)) {
        rigid->setWorldTransform(pose);
        rigid->setInterpolationWorldTransform(pose);
      }
      // The RigidBody's values are the ones that count between steps, so a velocity set by the
      // game replaces Bullet's here.
      rigid->setLinearVelocity(toBullet(body.velocity()));
      rigid->setAngularVelocity(toBullet(body.angularVelocity()));
      const Vec3 force = body.takePendingForce();
      // Bullet clears applied forces at the end of its step, so this one acts for a single step.
      if (force != Vec3(0.0f)) rigid->applyCentralForce(toBullet(force));
    } else if (entry.motion) {
      static_cast<FollowTransform&>(*entry.motion).pose = pose;
    } else if (!(pose == entry.lastPose)) {
      entry.object->setWorldTransform(pose);
      world.updateSingleAabb(entry.object.get());
    }

    // For the next step's comparison, which tells a body placed by the game from one left where it
    // was.
    entry.lastPose = pose;
  }
}

// Writes the simulated bodies' new poses and velocities back to the game. Entries whose collider
// or body has gone are passed over.
void Physics::Impl::pullDynamicBodies(float seconds) {
  for (Entry& entry : entries) {
    if (!entry.dynamic) continue;
    Collider* collider = entry.collider.get();
    RigidBody* body = entry.body.get();
    if (!collider || !body) continue;
    auto* rigid = btRigidBody::upcast(entry.object.get());
    const btTransform& pose = rigid->getWorldTransform();
    Transform& transform = collider->transform();
    transform.setPosition(fromBullet(pose.getOrigin()));
    body->storeStepEnd(fromBullet(pose.getOrigin()));

    transform.setRotation(fromBullet(pose.getRotation()));
    // Read back from the transform, not taken from Bullet: converting the rotation can change its
    // last digits, and the exact comparison in pushPoses would then take the difference for a move
    // made by the game.
    entry.lastPose = entry.poseNow(transform);
    // Dividing slows the body without turning it round, however strong the drag: speed 10 with
    // drag 0.5 over 0.02 s becomes 10 / 1.01, about 9.9.
    const Vec3 linear = fromBullet(rigid->getLinearVelocity()) / (1.0f + body->drag() * seconds);
    const Vec3 angular =
        fromBullet(rigid->getAngularVelocity()) / (1.0f + body->angularDrag() * seconds);
    // Stored on both sides, so Bullet and the RigidBody agree until the game changes something.
    rigid->setLinearVelocity(toBullet(linear));
    rigid->setAngularVelocity(toBullet(angular));
    body->storeVelocities(linear, angular);
  }
}

namespace {
// build() sets this flag on triggers alone, so it tells them from solid objects.
bool isTriggerObject(const btCollisionObject* object) {
  return object && (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

// Stands in for Bullet's near callback during refreshTriggers: pairs with a trigger go to the
// normal test, solid pairs are skipped and keep the contacts of the step.
void triggerPairsOnly(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                      const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (isTriggerObject(a) || isTriggerObject(b))
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

// Bullet finds its pairs before it moves the bodies, so its trigger overlaps are a step
// old: a ball would be called out (or in) a step after it was wholly over, and a keeper
// could fetch back a ball that had been in. The triggers are tested again where the
// bodies now are; solid contacts keep Bullet's own timing. Only simulated bodies moved
// in the step; the broadphase adds their new pairs as their bounds are set (pairs that
// came apart stay until the next step, and test as apart).
void Physics::Impl::refreshTriggers() {
  for (Entry& entry : entries) {
    if (entry.dynamic) world.updateSingleAabb(entry.object.get());
  }
  dispatcher.setNearCallback(triggerPairsOnly);
  dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(),
                                       world.getDispatchInfo(), &dispatcher);
  // Without this the next simulation step would test trigger pairs alone and solid bodies would
  // fall through each other.
  dispatcher.setNearCallback(btCollisionDispatcher::defaultNearCallback);
}

// Reads the contact manifolds, which hold the step's solid contacts and the fresh trigger
// overlaps, and reports the touching pairs. Two colliders with several manifolds are reported
// several times; the tracker merges them.
void Physics::Impl::collectPairs() {
  tracker.beginStep();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    auto* a = static_cast<Collider*>(manifold->getBody0()->getUserPointer());
    auto* b = static_cast<Collider*>(manifold->getBody1()->getUserPointer());
    if (!a || !b || a == b) continue;
    bool touching = false;
    // A manifold can exist with no points, or with points still apart: the distance is the gap,
    // negative when the shapes overlap. A gap of 0.005 counts as touching, 0.02 does not, and one
    // close point is enough.
    for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
      touching = manifold->getContactPoint(p).getDistance() <= kTouchDistance;
    // One trigger in the pair is enough to make it an overlap, reported through the trigger hooks
    // and not as a contact.
    if (touching) tracker.touch(*a, *b, a->isTrigger() || b->isTrigger());
  }
}

void Physics::Impl::dispatch(const std::vector<ContactTracker::Event>& events) {
  using Kind = ContactTracker::Kind;
  auto send = [&](Collider& self, Collider& other, const ContactTracker::Event& event) {
    // Hooks may add or remove components: the listeners are those there when it began.
    listeners.clear();
    self.object().forEachComponent<Component>([&](Component& c) { listeners.push_back(&c); });
    // Asked again before each call, because a hook that has just run may have disabled the
    // listener or the other collider.
    auto callable = [&](const Component& listener) {
      return listener.isActiveAndEnabled() && other.isActiveAndEnabled();
    };
    if (event.trigger) {
      for (Component* listener : listeners) {
        if (!callable(*listener)) continue;
        if (event.kind == Kind::Enter) ComponentHooks::triggerEnter(*listener, other);
        if (event.kind == Kind::Stay) ComponentHooks::triggerStay(*listener, other);
        if (event.kind == Kind::Exit) ComponentHooks::triggerExit(*listener, other);
      }
      return;
    }
    // Built once for all listeners of this side; it refers to the other collider and its object
    // and does not own them.
    const Contact contact{other, other.object(), other.attachedRigidBody()};
    for (Component* listener : listeners) {
      if (!callable(*listener)) continue;
      if (event.kind == Kind::Enter) ComponentHooks::contactEnter(*listener, contact);
      if (event.kind == Kind::Stay) ComponentHooks::contactStay(*listener, contact);
      if (event.kind == Kind::Exit) ComponentHooks::contactExit(*listener, contact);
    }
  };
  for (const ContactTracker::Event& event : events) {
    // Each side is told in turn, the older collider first. The references are looked up afresh for
    // the second side, since the first side's hooks may have destroyed either collider.
    if (Collider* a = event.a.get(); a && event.b) send(*a, *event.b, event);
    if (Collider* b = event.b.get(); b && event.a) send(*b, *event.a, event);
  }
}

Physics::Physics(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}
Physics::~Physics() = default;

Vec3 Physics::gravity() const {
  return fromBullet(impl_->world.getGravity());
}

void Physics::setGravity(Vec3 gravity) {
  impl_->world.setGravity(toBullet(gravity));
  for (Impl::Entry& entry : impl_->entries) {
    if (entry.dynamic && entry.body && entry.body->useGravity())
      btRigidBody::upcast(entry.object.get())->setGravity(toBullet(gravity));
  }
}

// The order matters: shapes must exist before poses are pushed, the bodies' new places must be
// known before triggers are tested again, and the hooks run last, when objects and velocities
// already show the step's result.
void Physics::step(float seconds) {
  impl_->rebuildDirty();
  impl_->pushPoses();
  // With 0 as the substep limit Bullet takes one step of the length given and carries no leftover
  // time into the next call.
  impl_->world.stepSimulation(seconds, 0, seconds);
  impl_->pullDynamicBodies(seconds);
  impl_->refreshTriggers();
  impl_->collectPairs();
  // A hook may remove colliders while the events are being read: the tracker then drops their
  // pairs but leaves this event list as it is.
  impl_->dispatch(impl_->tracker.endStep());
}

// The old shape leaves the world at once, and the new one appears at the next step, so several
// changes in between cost one removal. The pair history goes too, so contacts that persist are
// entered again.
void Physics::colliderChanged(Collider& collider) {
  impl_->remove(collider);
  if (collider.isActiveAndEnabled()) impl_->dirty.push_back(&collider);
}

void Physics::colliderRemoved(Collider& collider) {
  impl_->remove(collider);
}

// Whether a collider becomes a fixed, kinematic or simulated object is settled in build(), so a
// change to the body marks all colliders on its object for rebuilding.
void Physics::bodyChanged(RigidBody& body) {
  for (Collider* collider : body.object().getComponents<Collider>())
    colliderChanged(*collider);
}

std::size_t Physics::objectCount() const {
  // Colliders waiting to be rebuilt are not counted until the next step.
  return impl_->entries.size();
}

}  // namespace platform
