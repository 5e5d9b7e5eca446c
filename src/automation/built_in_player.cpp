#include "automation/built_in_player.h"

#include "automation/expert.h"

namespace automation {

const std::vector<std::string>& builtInPlayerNames() {
  static const std::vector<std::string> names{"expert"};
  return names;
}

std::unique_ptr<BuiltInPlayer> makeBuiltInPlayer(const std::string& name, bool continueAfterEnd,
                                                 std::uint32_t seed) {
  (void)seed;
  if (name == "expert") return std::make_unique<Expert>(continueAfterEnd);
  return nullptr;
}

}  // namespace automation
