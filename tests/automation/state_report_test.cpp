// The state report says what a player sees cover the game: an advert, and how long it has
// yet to run.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "automation/reports.h"
#include "platform/ads/advert_display.h"
#include "support/engine_fixture.h"

namespace {

class StateReportTest : public testing_support::EngineFixture {
 protected:
  nlohmann::json report() { return nlohmann::json::parse(automation::stateReport(engine())); }
};

TEST_F(StateReportTest, AnAdvertOnScreenIsInItUntilItCloses) {
  EXPECT_TRUE(report()["advert"].is_null());
  ASSERT_TRUE(engine().adverts().show({"mobile ads", "interstitial", "unit", 3.0f, 1.0f, {}}));
  stepSeconds(1.0);
  const nlohmann::json shown = report()["advert"];
  EXPECT_EQ(shown["network"], "mobile ads");
  EXPECT_EQ(shown["kind"], "interstitial");
  EXPECT_NEAR(shown["secondsLeft"].get<double>(), 2.0, 0.05);
  stepSeconds(2.5);
  EXPECT_TRUE(report()["advert"].is_null());
}

}  // namespace
