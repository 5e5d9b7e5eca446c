/*
 * Creates a computer player from its name; the caller owns the result. The list of names and the
 * comparisons below are separate, so a new name has to go into both: one that is only listed would
 * give null.
 */
#include "automation/built_in_player.h"

#include "automation/expert.h"
#include "automation/newcomer.h"

namespace automation {

const std::vector<std::string>& builtInPlayerNames() {
  static const std::vector<std::string> names{"expert", "newcomer", "newcomer-keys",
                                              "newcomer-touch"};
  return names;
}

std::unique_ptr<BuiltInPlayer> makeBuiltInPlayer(const std::string& name, bool continueAfterEnd,
                                                 std::uint32_t seed) {
  using Hands = Newcomer::HandsChoice;
  // The expert takes no seed; only the newcomers do.
  if (name == "expert") return std::make_unique<Expert>(continueAfterEnd);
  if (name == "newcomer") return std::make_unique<Newcomer>(continueAfterEnd, seed, Hands::BySeed);
  if (name == "newcomer-keys")
    return std::make_unique<Newcomer>(continueAfterEnd, seed, Hands::Keys);
  if (name == "newcomer-touch")
    return std::make_unique<Newcomer>(continueAfterEnd, seed, Hands::Thumbs);
  return nullptr;
}

}  // namespace automation
