// Draws the screen-space layers through Dear ImGui's draw lists: the pixel-placed screen
// textures, the retained screen UI, the immediate-mode GUI, and any advert over it all.
#pragma once

#include <imgui.h>

#include <vector>

#include "front/texture_cache.h"
#include "platform/gui/screen_texture.h"

namespace platform {
class Engine;
}  // namespace platform

namespace front {

class UiPainter {
 public:
  explicit UiPainter(TextureCache& textures) : textures_(textures) {}
  // Call between ImGui::NewFrame and ImGui::Render.
  void paint(platform::Engine& engine);

 private:
  void paintScreenTextures(platform::Engine& engine, ImDrawList& draw);
  void paintScreenUi(platform::Engine& engine, ImDrawList& draw);
  void paintImmediateGui(platform::Engine& engine, ImDrawList& draw);
  void paintAdvert(platform::Engine& engine, ImDrawList& draw);

  TextureCache& textures_;
  // Kept, so painting allocates nothing.
  std::vector<platform::LayeredScreenTexture> screenTextures_;
};

// Loads a clear scalable font for all text if the system has one; ImGui's own otherwise.
void loadInterfaceFont();

}  // namespace front
