// The extras scene: the widget framework's pop-up panels over a turntable stage, with the
// small effects (typewriter, coin counter, follow camera, mouse look, sky chooser).
#pragma once

namespace platform {
class Engine;
}

namespace content {

struct ExtrasSetup;
struct GameData;

inline constexpr const char* kExtrasScene = "Extras";

// The panel templates, the coin and the widget database, for the widget manager to load.
void registerWidgetPanels(platform::Engine& engine, const ExtrasSetup& extras);
void buildExtrasScene(platform::Engine& engine, const GameData& data);

}  // namespace content
