// What a program driving the game through --agent sees after each step, as JSON.
#pragma once

namespace platform {
class Engine;
}

namespace automation {

class JsonWriter;

// The match as the trace gives it, at full precision, with each footballer's facing and
// speed, the user's footballer, the camera's axes (the stick is read along them), whether
// an advert or a prompt shows, and the buttons a tap would press: one JSON object.
void writeObservation(platform::Engine& engine, JsonWriter& out);

}  // namespace automation
