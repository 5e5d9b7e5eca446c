// Finds missing designer references while a scene is built, so that nothing reaches for
// an empty one in play: each is reported with the object and the field named.
#pragma once

#include <string>

namespace platform {
class Log;
class SceneObject;
}  // namespace platform

namespace content {

class SceneCheck {
 public:
  explicit SceneCheck(platform::Log& log) : log_(log) {}

  template <class Reference>
  void need(const platform::SceneObject& object, const char* component, const char* field,
            const Reference& reference) {
    if (!reference) report(object, component, field);
  }
  int faults() const { return faults_; }

 private:
  void report(const platform::SceneObject& object, const char* component, const char* field);
  platform::Log& log_;
  int faults_ = 0;
};

}  // namespace content
