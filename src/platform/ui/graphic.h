// What the screen UI draws: images (a texture or a plain colour, optionally filled only
// in part, as loading bars are) and text labels. Both need a rectangle transform.
#pragma once

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render/texture.h"

namespace platform {

class RectTransform;

class Graphic : public Component {
 public:
  Vec4 color{1.0f};
  // Catches pointers: the topmost hit element takes the press, even if it does nothing.
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
};

class Image : public Graphic {
 public:
  enum class Fill { Whole, Horizontal, Vertical, Radial };

  std::shared_ptr<const Texture> texture;
  Fill fill = Fill::Whole;
  float fillAmount = 1.0f;  // 0..1 of the image shown, from the left or bottom
};

class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };

  std::string text;
  float fontSize = 28.0f;
  Align align = Align::Center;
};

}  // namespace platform
