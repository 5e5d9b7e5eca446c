#include "app/run_content.h"

#include "ads/ad_pacing.h"
#include "content/game_content.h"

namespace app {

bool registerContentForRun(platform::Engine& engine, const Options& options) {
  // Set first: the data files bring the pacing's own values, never the run's switch.
  game::adPacing(engine).interstitials = !options.adsOff;
  return content::registerGameContent(engine);
}

}  // namespace app
