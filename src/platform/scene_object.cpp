/*
 * Keeps the links of the scene tree and an object's own state in step, and tells the World about
 * changes of tag, activity, structure or components. Parent and child point at each other without
 * owning, and a child's place in its parent's list is its sibling order. Once the object is dying,
 * changes of parent or activity are ignored.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <cmath>

#include "platform/world.h"

namespace platform {

ObjectRef::ObjectRef(SceneObject* object) {
  if (object) {
    table_ = object->referable().table;
    handle_ = object->referable().handle;
  }
}

SceneObject::SceneObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

// Parent and children are owned by the World, which takes them apart before this runs.
SceneObject::~SceneObject() = default;

Engine& SceneObject::engine() const {
  return world_.engine();
}

void SceneObject::setTag(std::string tag) {
  if (tag == tag_) return;
  // The old tag is passed along because tag() already returns the new one.
  const std::string old = std::exchange(tag_, std::move(tag));
  world_.tagChanged(*this, old);
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active || dying_) return;
  activeSelf_ = active;
  world_.activityChanged(*this);
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this || dying_) return;
  for (const SceneObject* up = parent; up; up = up->parent_) {
    if (up == this) return;  // would make a cycle
  }
  // The world pose must be read before the links change, since afterwards it would be worked out
  // under the new parent.
  const Vec3 worldPosition = transform_.position();
  const Quat worldRotation = transform_.rotation();
  const Vec3 worldScale = transform_.lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  // The object becomes the last sibling under its new parent.
  if (parent_) parent_->children_.push_back(this);
  transform_.parentChanged();
  world_.structureChanged();
  if (keepWorldPose) {
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
    Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
      // An axis the parent flattens to almost zero is divided by 1 instead. Otherwise a world
      // scale of 6 under a parent scale of 2 gives a local 3.
      if (std::abs(parentScale[axis]) < 1e-6f) parentScale[axis] = 1.0f;
    }
    transform_.setLocalScale(worldScale / parentScale);
  }
  world_.activityChanged(*this);
}

SceneObject* SceneObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

// Each pass takes one name off the path: "Stars/1" finds the child "Stars", then its child "1". An
// empty path gives null, and among children of the same name the first wins.
SceneObject* SceneObject::findChild(std::string_view path) const {
  const SceneObject* current = this;
  while (current && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto found = std::find_if(current->children_.begin(), current->children_.end(),
                                    [&](const SceneObject* c) { return c->name_ == name; });
    current = found == current->children_.end() ? nullptr : *found;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

std::size_t SceneObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                  siblings.begin());
}

void SceneObject::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The limit is taken after the removal: with 3 siblings, index 3 becomes 2, the end of the
  // remaining list.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), this);
  world_.structureChanged();
}

void SceneObject::setAsLastSibling() {
  if (parent_) setSiblingIndex(parent_->children_.size());
}

void SceneObject::keepAcrossLoads() {
  // Only the root's flag is read by keptAcrossLoads(), so the object has to become a root for its
  // own flag to count.
  if (parent_) setParent(nullptr, true);
  keepAcrossLoads_ = true;
}

bool SceneObject::keptAcrossLoads() const {
  const SceneObject* root = this;
  while (root->parent_)
    root = root->parent_;
  return root->keepAcrossLoads_;
}

Component& SceneObject::attach(std::unique_ptr<Component> component, std::uint8_t phases) {
  Component& attachedComponent = *component;
  attachedComponent.object_ = this;
  attachedComponent.phases_ = phases;
  // Remembered lookups include "there is none" answers, which the new component may make wrong.
  componentsChanged();
  components_.push_back(std::move(component));
  world_.attachComponent(attachedComponent);
  return attachedComponent;
}

}  // namespace platform
