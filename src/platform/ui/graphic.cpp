/*
 * Looks up a graphic's rectangle on its object at each call, caching nothing.
 */
#include "platform/ui/graphic.h"

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
  return object().getComponent<RectTransform>();
}

}  // namespace platform
