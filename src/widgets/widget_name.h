// The pop-up panels of the widget framework, by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvix::Widget {

enum class WidgetName : std::int32_t {
  MainMenu = 0,
  Setting = 1,
  AudioSetting = 2,
  GameSetting = 3,
  SaveSetting = 4,
  MiniGame = 5,
};

std::string_view nameOf(WidgetName name);
// The widget whose name is `text`, exactly; nothing for any other text.
std::optional<WidgetName> widgetNamed(std::string_view text);

}  // namespace Orvix::Widget
