/*
 * Counts a missing reference and logs it as an error with its component, object and field, then
 * returns normally.
 */
#include "content/scene_check.h"

#include "platform/log.h"
#include "platform/scene_object.h"

namespace content {

void SceneCheck::report(const platform::SceneObject& object, const char* component,
                        const char* field) {
  ++faults_;
  log_.error(std::string("Scene fault: ") + component + " on \"" + object.name() + "\" has no " +
             field);
}

}  // namespace content
