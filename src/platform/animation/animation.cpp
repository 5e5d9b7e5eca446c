/*
 * Moves the clocks of playing clips and turns them into bone poses. Animations::advance calls
 * every active player; the player adds scaled seconds to the playing clip's time, and pose samples
 * its tracks there. When every bone is wanted, samples go straight to the transforms; otherwise
 * those of kept bones wait in deferred_ until settle writes them. What waits is raw pointers into
 * clips owned by states_, so settle must run before a clip is replaced.
 */
#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/transform.h"

namespace platform {

namespace {
// Searches depth first: a child's whole subtree comes before its next sibling, so a Hand under an
// earlier Arm wins over a Hand directly below the root. The root itself is not tested.
SceneObject* findDescendant(SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.children()) {
    if (child->name() == name) return child;
    if (SceneObject* deeper = findDescendant(*child, name)) return deeper;
  }
  return nullptr;
}
}  // namespace

void Animation::addClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  settle();  // a replaced clip takes its tracks with it
  const std::string name = clip->name;
  states_.insert_or_assign(name, ClipState(std::move(clip)));
  inNameOrder_.clear();
  for (auto& [clipName, clipState] : states_)
    inNameOrder_.push_back(&clipState);
}

bool Animation::hasClip(std::string_view name) const {
  return states_.contains(name);
}

ClipState* Animation::state(std::string_view name) {
  const auto found = states_.find(name);
  if (found != states_.end()) return &found->second;
  // Each unknown name is logged once per player, so asking every frame does not flood the log.
  if (std::find(reportedUnknown_.begin(), reportedUnknown_.end(), name) == reportedUnknown_.end()) {
    reportedUnknown_.emplace_back(name);
    engine().log().error("Object \"" + object().name() + "\" has no animation clip \"" +
                         std::string(name) + "\"");
  }
  return nullptr;
}

void Animation::startFresh(ClipState& clipState) {
  clipState.time_ = 0.0f;
  clipState.playing_ = true;
}

bool Animation::play(std::string_view name) {
  ClipState* chosen = state(name);
  if (!chosen) return false;
  for (ClipState* other : inNameOrder_) {
    if (other != chosen) {
      other->playing_ = false;
      other->time_ = 0.0f;
    }
  }
  // A clip already playing keeps its time, so calling play every frame does not hold it at its
  // start.
  if (!chosen->playing_) startFresh(*chosen);
  return true;
}

bool Animation::playQueued(std::string_view name) {
  if (!state(name)) return false;
  if (!isPlaying()) return play(name);
  queue_.emplace_back(name);
  return true;
}

void Animation::stop() {
  for (ClipState* clipState : inNameOrder_) {
    clipState->playing_ = false;
    clipState->time_ = 0.0f;
  }
  queue_.clear();
}

void Animation::stop(std::string_view name) {
  if (ClipState* clipState = state(name)) {
    clipState->playing_ = false;
    clipState->time_ = 0.0f;
  }
}

bool Animation::isPlaying(std::string_view name) const {
  const auto found = states_.find(name);
  return found != states_.end() && found->second.playing_;
}

bool Animation::isPlaying() const {
  return std::any_of(inNameOrder_.begin(), inNameOrder_.end(),
                     [](const ClipState* clipState) { return clipState->playing_; });
}

SceneObject* Animation::bone(const std::string& name) {
  if (name.empty()) return &object();
  auto found = bones_.find(name);
  // An empty ref means the bone was not found or has since gone, so the search runs again and its
  // result replaces the entry.
  if (found == bones_.end() || !found->second) {
    found = bones_.insert_or_assign(name, ObjectRef(findDescendant(object(), name))).first;
  }
  return found->second.get();
}

void Animation::keepPosed(SceneObject& keptBone) {
  keptBones_.emplace_back(&keptBone);
}

// Walks up from each kept bone. With a hand kept under an arm, the arm counts as kept and a finger
// under the hand does not.
bool Animation::kept(const SceneObject& target) const {
  for (const ObjectRef& keptBone : keptBones_) {
    for (const SceneObject* at = keptBone.get(); at; at = at->parent()) {
      if (at == &target) return true;
    }
  }
  return false;
}

void Animation::pose(ClipState& clipState, float time) {
  const std::vector<BoneTrack>& tracks = clipState.clip().tracks;
  if (!everything_ && keptBones_.empty()) return;
  clipState.trackBones_.resize(tracks.size());
  // keptBones_ only grows, so its size alone tells whether the kept flags are out of date;
  // keptFor_ starts at -1 to make the first pose fill them.
  const bool sortKept = clipState.keptFor_ != static_cast<int>(keptBones_.size());
  if (sortKept) clipState.keptTracks_.assign(tracks.size(), false);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const BoneTrack& track = tracks[i];
    SceneObject* target = clipState.trackBones_[i].get();
    if (!target) {
      target = bone(track.bone);
      clipState.trackBones_[i] = target;
    }
    if (!target) continue;
    if (sortKept) clipState.keptTracks_[i] = kept(*target);
    if (!everything_) {
      if (clipState.keptTracks_[i]) defer(*target, track, time);
      continue;
    }
    Transform& transform = target->transform();
    if (!track.rotations.empty()) transform.setLocalRotation(sampleRotation(track.rotations, time));
    if (!track.positions.empty()) transform.setLocalPosition(sampleVector(track.positions, time));
    if (!track.scales.empty()) transform.setLocalScale(sampleVector(track.scales, time));
  }
  if (sortKept) clipState.keptFor_ = static_cast<int>(keptBones_.size());
}

void Animation::defer(SceneObject& target, const BoneTrack& track, float time) {
  auto found = std::find_if(deferred_.begin(), deferred_.end(),
                            [&](const DeferredPose& p) { return p.bone.get() == &target; });
  if (found == deferred_.end()) found = deferred_.insert(deferred_.end(), {ObjectRef(&target)});
  // Each kind is replaced on its own: a later rotation leaves an earlier position waiting.
  // Sampling is put off to settle, however many frames pass.
  if (!track.rotations.empty()) {
    found->rotation = &track;
    found->rotationAt = time;
  }
  if (!track.positions.empty()) {
    found->position = &track;
    found->positionAt = time;
  }
  if (!track.scales.empty()) {
    found->scale = &track;
    found->scaleAt = time;
  }
}

void Animation::settle() {
  for (DeferredPose& p : deferred_) {
    SceneObject* target = p.bone.get();
    if (!target) continue;
    Transform& transform = target->transform();
    if (p.rotation) transform.setLocalRotation(sampleRotation(p.rotation->rotations, p.rotationAt));
    if (p.position) transform.setLocalPosition(sampleVector(p.position->positions, p.positionAt));
    if (p.scale) transform.setLocalScale(sampleVector(p.scale->scales, p.scaleAt));
    // Clearing the pointers keeps a second settle from writing over later changes; the entry stays
    // for defer to reuse.
    p.rotation = p.position = p.scale = nullptr;
  }
}

void Animation::advance(float seconds, bool everything) {
  // Waiting poses are older than this frame's, so they are written first and the new samples win.
  if (everything) settle();
  everything_ = everything;

  bool anyPlaying = false;
  for (ClipState* playingState : inNameOrder_) {
    ClipState& clipState = *playingState;
    if (!clipState.playing_) continue;
    const float length = clipState.length();
    clipState.time_ += seconds * clipState.speed_;
    // fmod needs a length above zero; a looping clip without one ends like a clip that plays once.
    if (clipState.clip().loop && length > 0.0f) {
      // Only the pose time wraps, not time_: with length 2, time 5 samples at 1. A time below zero
      // samples at 0.
      pose(clipState, std::fmod(std::max(clipState.time_, 0.0f), length));
      anyPlaying = true;
    } else if (clipState.time_ >= length || clipState.time_ < 0.0f) {
      // A clip that plays once ends on its last pose, stopped and rewound.
      pose(clipState, clipState.time_ < 0.0f ? 0.0f : length);
      clipState.playing_ = false;
      clipState.time_ = 0.0f;
    } else {
      pose(clipState, clipState.time_);
      anyPlaying = true;
    }
  }
  // The queued clip is posed at its start in this same call; its clock first moves on the next
  // one.
  if (!anyPlaying && !queue_.empty()) {
    const std::string next = queue_.front();
    queue_.pop_front();
    if (play(next)) pose(*state(next), 0.0f);
  }
}

void Animation::onEnabled() {
  engine().animations().add(*this);
}

void Animation::onDisabled() {
  engine().animations().remove(*this);
}

void Animator::onEnabled() {
  Animation::onEnabled();
  if (!defaultClip.empty()) {
    // Disabling leaves a clip marked as playing, and play would carry on from its old time;
    // stopping first makes the default clip start from zero.
    stop();
    play(defaultClip);
  }
}

void Animations::add(Animation& player) {
  remove(player);
  players_.push_back(&player);
}

void Animations::remove(const Animation& player) {
  std::erase_if(players_, [&](const Ref<Animation>& ref) { return !ref || ref.get() == &player; });
}

void Animations::advance(float seconds, bool everything) {
  const std::size_t count = players_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Animation* player = players_[i].get(); player && player->isActiveAndEnabled())
      player->advance(seconds, everything);
  }
  std::erase_if(players_, [](const Ref<Animation>& ref) { return !ref; });
}

}  // namespace platform
