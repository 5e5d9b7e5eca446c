/*
 * Converts widget ids to their names and back by scanning one shared table.
 */
#include "widgets/widget_name.h"

#include <array>
#include <utility>

namespace Orvix::Widget {

namespace {
// An id added to the enum needs a row here and a larger array size; without a row, nameOf gives
// "Unknown".
constexpr std::array<std::pair<WidgetName, std::string_view>, 6> kNames{{
    {WidgetName::MainMenu, "MainMenu"},
    {WidgetName::Setting, "Setting"},
    {WidgetName::AudioSetting, "AudioSetting"},
    {WidgetName::GameSetting, "GameSetting"},
    {WidgetName::SaveSetting, "SaveSetting"},
    {WidgetName::MiniGame, "MiniGame"},
}};
}  // namespace

std::string_view nameOf(WidgetName name) {
  for (const auto& [id, text] : kNames) {
    if (id == name) return text;
  }
  return "Unknown";
}

// The match is exact, case included: "mainmenu" gives nullopt, and so does "Unknown".
std::optional<WidgetName> widgetNamed(std::string_view text) {
  for (const auto& [id, name] : kNames) {
    if (name == text) return id;
  }
  return std::nullopt;
}

}  // namespace Orvix::Widget
