// Words the window would print small: it shrinks a line too long for its rectangle, which
// a player reads as a fault. Measured with the window's own font, in a wide and an upright
// window, on the screens with the most words to say: a locked team's word, the how-to-play
// page, and the match screen while it says that a shot needs the ball.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <filesystem>
#include <string>
#include <vector>

#include "ball/sphere.h"
#include "content/game_fixture.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/screen_ui.h"
#include "shell/shoot_hint.h"

namespace {

// The face the window loads (front::loadInterfaceFont), baked at the same size.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class TextFitTest : public testing_support::GameFixture {
 protected:
  TextFitTest() : GameFixture(3) {
    ImGui::CreateContext();
    if (!std::filesystem::exists(kFont)) return;
    static const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x2027, 0};
    font_ = ImGui::GetIO().Fonts->AddFontFromFileTTF(kFont, 48.0f, nullptr, kGlyphs);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  }
  ~TextFitTest() override { ImGui::DestroyContext(); }

  // Every text on the screen now that needs more room than its rectangle gives.
  std::vector<std::string> shrunk() {
    std::vector<std::string> faults;
    for (const platform::UiDrawCommand& c : engine().screenUi().drawList()) {
      if (c.kind != platform::UiDrawCommand::Kind::Text || c.text.empty()) continue;
      const platform::Vec2 size = c.corners[2] - c.corners[0];
      const ImVec2 needs = font_->CalcTextSizeA(c.fontSize, FLT_MAX, 0.0f, c.text.c_str());
      if (needs.x > size.x + 0.5f || needs.y > size.y + 0.5f)
        faults.push_back("\"" + c.text.substr(0, c.text.find('\n')) + "\" needs " +
                         std::to_string(needs.x) + " x " + std::to_string(needs.y) + ", has " +
                         std::to_string(size.x) + " x " + std::to_string(size.y));
    }
    return faults;
  }
  void showTheHint() {
    tap("OK");
    stepSeconds(2.1);
    tap("Tap to kick off");
    auto& ball = *world().findComponent<game::Sphere>();
    for (int frame = 0; frame < 60 * 5 && !ball.inputPlayer; ++frame)
      step();
    ball.owner.reset();
    ball.body()->setPosition({0.0f, 6.0f, 0.0f});  // out of everybody's reach
    input().pressKey(platform::Key::LeftControl);
    step(2);
  }

  // From the main menu to level 1's how-to-play page, then into its match.
  void checkAt(platform::Screen size) {
    if (!font_) GTEST_SKIP() << "no " << kFont << ": the window prints in ImGui's own font";
    engine().screen() = size;
    content::startAt(engine(), "menu");
    step(2);
    tap("Play");
    waitForAdverts();
    tap(">");
    tap("Play");  // a team still to buy says how to get it
    ASSERT_TRUE(canTap("OK")) << "no word on the locked team";
    for (const std::string& fault : shrunk())
      ADD_FAILURE() << "team locked: " << fault;
    tap("OK");
    tap("<");
    tap("Play");
    tap("1");  // the scene reloads with the level set up

    step();
    waitForAdverts();
    ASSERT_TRUE(canTap("OK")) << "no how-to-play page";
    for (const std::string& fault : shrunk())
      ADD_FAILURE() << "how to play: " << fault;

    showTheHint();
    const platform::SceneObject* hint = world().findByName("Shoot Hint");
    ASSERT_TRUE(hint && hint->activeInHierarchy()) << "no hint shown";
    for (const std::string& fault : shrunk())
      ADD_FAILURE() << "match screen: " << fault;
  }

  ImFont* font_ = nullptr;
};

TEST_F(TextFitTest, AWideWindowPrintsTheHowToPlayPageAndTheShootHintAtTheirOwnSize) {
  checkAt({1280, 720});
}

TEST_F(TextFitTest, AnUprightWindowPrintsTheHowToPlayPageAndTheShootHintAtTheirOwnSize) {
  checkAt({720, 1280});
}

}  // namespace
