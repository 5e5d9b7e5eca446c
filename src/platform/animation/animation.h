// Plays animation clips by name on an articulated object: one clip at a time, optional
// clips queued behind it, per-clip speed and time. The engine advances every player once
// a frame, after the timed routines and before the late callbacks, and writes the bones'
// local poses, so late work can still override a bone.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace platform {

class ClipState {
 public:
  explicit ClipState(std::shared_ptr<const AnimationClip> clip) : clip_(std::move(clip)) {}

  const AnimationClip& clip() const { return *clip_; }
  float length() const { return clip_->length; }
  float speed() const { return speed_; }
  void setSpeed(float speed) { speed_ = speed; }
  // Seconds into the clip; a looping clip's time keeps growing past its length.
  float time() const { return time_; }
  void setTime(float seconds) { time_ = seconds; }
  // Time over length: 0 at the start, 1 at the end of the first pass.
  float normalizedTime() const { return clip_->length > 0.0f ? time_ / clip_->length : 0.0f; }
  void setNormalizedTime(float fraction) { time_ = fraction * clip_->length; }
  bool playing() const { return playing_; }

 private:
  friend class Animation;
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<ObjectRef> trackBones_;  // each track's bone once found
  // Each track moves a bone that play reads (set with the tracks' bones, for `keptFor_`).
  std::vector<bool> keptTracks_;
  int keptFor_ = -1;
  float speed_ = 1.0f;
  float time_ = 0.0f;
  bool playing_ = false;
};

class Animation : public Component {
 public:
  void addClip(std::shared_ptr<const AnimationClip> clip);
  bool hasClip(std::string_view name) const;

  // Stops the other clips and plays this one; a clip that is not already playing starts
  // from its beginning. An unknown name is reported and changes nothing.
  bool play(std::string_view name);
  // Plays the clip once nothing else is playing (at once if nothing is).
  bool playQueued(std::string_view name);
  // Stops and rewinds every clip, or one, and clears the queue.
  void stop();
  void stop(std::string_view name);
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;
  // Null (reported) for an unknown name.
  ClipState* state(std::string_view name);

  // Play reads where this bone is (a hand that holds the ball): it is posed even when
  // nothing is drawn, and so is every bone it hangs from. Unwatched, those poses are
  // written only when `settle` asks for them: call it before reading a kept bone.
  void keepPosed(SceneObject& bone);
  void settle();

  // Engine use: moves the clocks on by `seconds` and poses the bones: all of them when
  // `everything`, else only those that play reads.
  void advance(float seconds, bool everything = true);

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  void startFresh(ClipState& state);
  void pose(ClipState& state, float time);
  void defer(SceneObject& target, const BoneTrack& track, float time);
  // Whether the track's bone is a kept bone or one that a kept bone hangs from.
  bool kept(const SceneObject& target) const;
  SceneObject* bone(const std::string& name);

  std::map<std::string, ClipState, std::less<>> states_;
  std::vector<ClipState*> inNameOrder_;  // the states as the map orders them, to walk quickly
  std::deque<std::string> queue_;
  std::map<std::string, ObjectRef, std::less<>> bones_;
  std::vector<std::string> reportedUnknown_;
  std::vector<ObjectRef> keptBones_;
  // A kept bone's latest sample of each kind, not yet written.
  struct DeferredPose {
    ObjectRef bone;
    const BoneTrack* rotation = nullptr;
    const BoneTrack* position = nullptr;
    const BoneTrack* scale = nullptr;
    float rotationAt = 0.0f, positionAt = 0.0f, scaleAt = 0.0f;
  };
  std::vector<DeferredPose> deferred_;

  bool everything_ = true;  // this frame poses every bone
};

// An animation player that starts its default clip whenever it is enabled.
class Animator : public Animation {
 public:
  std::string defaultClip;

 protected:
  void onEnabled() override;
};

// The engine's list of players to advance, in the order they were enabled.
class Animations {
 public:
  void add(Animation& player);
  void remove(const Animation& player);
  void advance(float seconds, bool everything = true);

 private:
  std::vector<Ref<Animation>> players_;
};

}  // namespace platform
