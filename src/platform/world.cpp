/*
 * Owns the scene objects and carries their components from attachment to destruction. Attaching a
 * component or activating its object leads to ensureCreated and then refresh, which calls the
 * enable and disable hooks and queues the first frame; runPendingStarts has to work through that
 * queue before runPhase will call a component. Destruction takes two steps: markDying empties
 * references and stops calls at once, while eraseDying later runs the destruction hooks and frees
 * memory, so raw pointers in the lists stay valid in between.
 */
#include "platform/world.h"

#include <algorithm>

#include "platform/scheduler.h"
#include "platform/time.h"

namespace platform {

World::World(Engine& engine, Scheduler& scheduler, const Time& time)
    : engine_(engine), scheduler_(scheduler), time_(time) {}

World::~World() {
  for (auto& object : objects_) {
    if (!object->parent_ && !object->dying_) markDying(*object);
  }
  // Destruction hooks may destroy more, so passes repeat until one leaves nothing newly marked.
  while (eraseDying()) {
  }
}

SceneObject& World::create(std::string name, SceneObject* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
  SceneObject& object = *objects_.back();
  object.id_ = {&handles_, handles_.add(&object)};
  // Serials only rise, so they record creation order even for an object that gets its tag much
  // later.
  object.serial_ = nextSerial_++;
  structureChanged();
  if (parent) object.setParent(parent, false);
  return object;
}

std::size_t World::objectCount() const {
  return static_cast<std::size_t>(std::count_if(
      objects_.begin(), objects_.end(), [](const auto& object) { return !object->dying_; }));
}

// ---- lookups ---------------------------------------------------------------------------

const std::vector<SceneObject*>* World::tagged(std::string_view tag) const {
  const auto found = tagged_.find(tag);
  return found == tagged_.end() ? nullptr : &found->second;
}

void World::index(SceneObject& object) {
  if (object.tag_.empty() || object.dying_) return;
  auto& list = tagged_[object.tag_];
  // Keeps the list in creation order whenever the tag was given: with serials 2, 5 and 9 listed,
  // an object with serial 7 goes in before 9.
  const auto at = std::upper_bound(
      list.begin(), list.end(), object.serial_,
      [](std::uint64_t serial, const SceneObject* other) { return serial < other->serial_; });
  list.insert(at, &object);
}

void World::unindex(SceneObject& object) {
  const auto found = tagged_.find(object.tag_);
  if (found == tagged_.end()) return;
  std::erase(found->second, &object);
  if (found->second.empty()) tagged_.erase(found);
}

// The object already carries its new tag here, so the old one has to be passed in to find the list
// it leaves. A dying object was unlisted by markDying and must not come back.
void World::tagChanged(SceneObject& object, const std::string& oldTag) {
  if (object.dying_) return;
  if (const auto found = tagged_.find(oldTag); found != tagged_.end()) {
    std::erase(found->second, &object);
    if (found->second.empty()) tagged_.erase(found);
  }
  index(object);
}

SceneObject* World::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachWithTag(tag, [&](SceneObject& object) {
    if (!found) found = &object;
  });
  return found;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  forEachWithTag(tag, [&](SceneObject& object) { found.push_back(&object); });
  return found;
}

std::vector<ObjectRef> World::referencesWithTag(std::string_view tag) const {
  std::vector<ObjectRef> found;
  for (SceneObject* object : findAllWithTag(tag))
    found.emplace_back(object);
  return found;
}

SceneObject* World::findByName(std::string_view name) const {
  for (const auto& object : objects_) {
    if (!object->dying_ && object->activeInHierarchy_ && object->name_ == name) return object.get();
  }
  return nullptr;
}

bool World::findable(const Component& component) {
  return !component.isDestroyed() && component.object().activeInHierarchy();
}

World::TypeIndex& World::typeIndex(std::size_t slot, bool (*matches)(const Component&)) const {
  if (slot >= typeIndexes_.size()) typeIndexes_.resize(slot + 1);
  // Held by pointer so that a returned index stays where it is when a later type makes the outer
  // vector grow.
  std::unique_ptr<TypeIndex>& index = typeIndexes_[slot];
  if (!index) {
    index = std::make_unique<TypeIndex>(TypeIndex{matches, {}});
    // Dying components that are not yet erased may be listed too; the lookups pass over them with
    // findable.
    for (Component* component : components_) {
      if (matches(*component)) index->components.push_back(component);
    }
  }
  return *index;
}

// ---- lifecycle -------------------------------------------------------------------------

void World::attachComponent(Component& component) {
  component.id_ = {&handles_, handles_.add(&component)};
  components_.push_back(&component);
  for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
    if (component.phases_ & phaseBit(static_cast<Phase>(phase)))
      phaseMembers_[phase].push_back(&component);
  }
  for (const auto& index : typeIndexes_) {
    if (index && index->matches(component)) index->components.push_back(&component);
  }
  structureChanged();
  // A component added to a dying object, by a disable hook for instance, is marked at once and
  // never gets onCreated. Inside a build it waits as a weak reference, since it may be destroyed
  // before the build ends.
  if (component.object().dying_) {
    markDying(component);
  } else if (buildDepth_ > 0) {
    pendingCreation_.push_back(Ref<Component>(&component));
  } else {
    ensureCreated(component);
  }
}

void World::ensureCreated(Component& component) {
  if (!component.created_ && !component.dying_ && buildDepth_ == 0 &&
      component.object().activeInHierarchy_) {
    // Set before the hook, so that a hook which leads back here cannot run creation twice. On an
    // inactive object creation waits until activityChanged calls again.
    component.created_ = true;
    component.onCreated();
  }
  refresh(component);
}

void World::refresh(Component& component) {
  const bool shouldLive = component.created_ && component.enabled_ && !component.dying_ &&
                          component.object().activeInHierarchy_;
  // Hooks fire only when the combined state flips: disabling a component whose object is already
  // inactive calls nothing.
  if (shouldLive == component.live_) return;
  component.live_ = shouldLive;
  structureChanged();
  if (!shouldLive) {
    component.onDisabled();
    return;
  }
  component.onEnabled();
  // onEnabled may have disabled or destroyed the component, so its state is read again before
  // queueing.
  if (component.live_ && !component.started_ && !component.startQueued_) {
    component.startQueued_ = true;
    startQueue_.push_back(Ref<Component>(&component));
  }
}

void World::activityChanged(SceneObject& object) {
  const bool parentActive = !object.parent_ || object.parent_->activeInHierarchy_;
  const bool active = object.activeSelf_ && parentActive && !object.dying_;
  // The walk stops where nothing changes: under a parent being activated, a child that is itself
  // switched off stays inactive and its own children are not visited.
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  structureChanged();
  // Hooks may add components or children while this runs: walk by index over copies.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (!active) scheduler_.stopEverythingOf(component);
    ensureCreated(component);
  }
  const std::vector<SceneObject*> children = object.children_;
  for (SceneObject* child : children) {
    // A hook may have moved the child to another parent, whose activity then decides instead.
    if (child->parent_ == &object) activityChanged(*child);
  }
}

World::BuildScope::BuildScope(World& world) : world_(world) {
  ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
  // Only the outermost scope finishes the build; nested ones just lower the depth.
  if (--world_.buildDepth_ == 0) world_.finishBuild();
}

void World::finishBuild() {
  // Creation hooks may build more; those join the end of the same list.
  for (std::size_t i = 0; i < pendingCreation_.size(); ++i) {
    if (Component* component = pendingCreation_[i].get()) ensureCreated(*component);
  }
  pendingCreation_.clear();
}

void World::runPendingStarts() {
  // By index, since a first-frame hook may queue more components, which then start in this same
  // run.
  for (std::size_t i = 0; i < startQueue_.size(); ++i) {
    Component* component = startQueue_[i].get();
    if (!component) continue;
    // Cleared even when the component is not live now, so that refresh can queue it again the next
    // time it is enabled.
    component->startQueued_ = false;
    if (component->live_ && !component->started_) {
      component->started_ = true;
      component->onFirstFrame();
    }
  }
  startQueue_.clear();
}

void World::runPhase(Phase phase) {
  // Components added during the phase wait for their first frame. Those without a hook
  // of their own for it are left out: theirs would do nothing.
  const std::vector<Component*>& members = phaseMembers_[static_cast<std::size_t>(phase)];
  // The count is fixed beforehand, so members appended by a hook lie beyond the loop's end.
  const std::size_t count = members.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *members[i];
    if (!component.live_ || !component.started_) continue;
    switch (phase) {
      case Phase::FixedStep: component.onFixedStep(); break;
      case Phase::Frame: component.onFrame(); break;
      case Phase::LateFrame: component.onLateFrame(); break;
      case Phase::Gui: component.onGui(); break;
    }
  }
}

// ---- destruction ----------------------------------------------------------------------

void World::destroy(SceneObject& object, float delay) {
  if (object.dying_) return;
  if (delay > 0.0f) {
    delayedDestroys_.push_back({ObjectRef(&object), time_.gameTime() + delay});
    return;
  }
  // Only the top of the destroyed branch leaves its parent, which lives on and must not keep a
  // pointer to freed memory. Objects further down keep their links, as they go together.
  if (SceneObject* parent = object.parent_) {
    std::erase(parent->children_, &object);
    object.parent_ = nullptr;
    object.transform_.parentChanged();
  }
  markDying(object);
}

void World::destroy(Component& component) {
  if (!component.dying_) markDying(component);
}

void World::markDying(SceneObject& object) {
  unindex(object);
  // Set before the components are marked, because their onDisabled hooks may attach new ones, and
  // attachComponent relies on this flag.
  object.dying_ = true;
  anyDying_ = true;
  structureChanged();
  handles_.release(object.id_.handle);
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    markDying(*object.components_[i]);
  object.activeInHierarchy_ = false;
  const std::vector<SceneObject*> children = object.children_;
  for (SceneObject* child : children) {
    if (!child->dying_) markDying(*child);
  }
}

void World::markDying(Component& component) {
  component.dying_ = true;
  component.object().componentsChanged();
  anyDying_ = true;
  structureChanged();
  scheduler_.stopEverythingOf(component);
  handles_.release(component.id_.handle);
  // Comes last: with dying_ set, a live component turns off here and gets its onDisabled.
  refresh(component);
}

void World::runDelayedDestroys() {
  std::vector<SceneObject*> due;
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& entry) {
    SceneObject* object = entry.object.get();
    if (!object) return true;
    // The small allowance absorbs rounding: an entry due at 2.0 already goes at 1.9999995.
    if (time_.gameTime() + 1e-6 < entry.dueAt) return false;
    due.push_back(object);
    return true;
  });
  // Destroyed only after the list has been filtered, since hooks run by destroy may add delayed
  // entries to it.
  for (SceneObject* object : due)
    destroy(*object);
}

bool World::eraseDying() {
  if (!anyDying_) return false;
  anyDying_ = false;
  // Only what is dying now is reaped; what its destruction hooks destroy waits a pass.
  std::vector<Component*> reaped;
  for (Component* component : components_) {
    if (component->dying_) {
      component->reaped_ = true;
      reaped.push_back(component);
    }
  }
  for (auto& object : objects_)
    object->reaped_ = object->dying_;
  for (Component* component : reaped) {
    if (component->created_) {
      component->created_ = false;
      component->onDestroyed();
    }
  }
  const auto reapedNow = [](Component* component) { return component->reaped_; };
  // The raw pointers leave the component, phase and type lists before the erasures below free what
  // they point to.
  std::erase_if(components_, reapedNow);
  for (auto& members : phaseMembers_)
    std::erase_if(members, reapedNow);
  for (const auto& index : typeIndexes_) {
    if (index) std::erase_if(index->components, reapedNow);
  }
  for (auto& object : objects_) {
    if (!object->reaped_) {
      std::erase_if(object->components_, [](const auto& component) { return component->reaped_; });
    }
  }
  std::erase_if(objects_, [](const auto& object) { return object->reaped_; });
  // True when a destruction hook marked something during this pass, which asks the caller for
  // another.
  return anyDying_;
}

void World::flushDestroyed() {
  runDelayedDestroys();
  // The cap keeps hooks that go on destroying new objects from holding up the frame. In a chain of
  // 20 objects, each destroying the next from its hook, 16 go now and 4 at the next flush.
  for (int pass = 0; pass < 16 && eraseDying(); ++pass) {
  }
}

void World::unloadScene() {
  // Roots are gathered first because hooks run by destroy may change objects_. Only a root's keep
  // flag counts: a child goes or stays with its root.
  std::vector<SceneObject*> roots;
  for (auto& object : objects_) {
    if (!object->dying_ && !object->parent_ && !object->keepAcrossLoads_)
      roots.push_back(object.get());
  }
  for (SceneObject* root : roots)
    destroy(*root);
  flushDestroyed();
}

}  // namespace platform
