// Meshes whose vertices are rewritten, and audio sources recorded as requests.
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"
#include "support/engine_fixture.h"

namespace {

using platform::Vec3;

class MeshAudioTest : public testing_support::EngineFixture {};

TEST_F(MeshAudioTest, EachObjectWritesItsOwnCopyOfASharedMesh) {
  auto net = std::make_shared<platform::Mesh>();
  net->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  net->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  auto& left = spawn("left net").addComponent<platform::MeshFilter>();
  auto& right = spawn("right net").addComponent<platform::MeshFilter>();
  left.setSharedMesh(net);
  right.setSharedMesh(net);

  // Works on a copy of the list and hands it back through setVertices, the call that is checked
  // below to raise the revision.
  std::vector<Vec3> bulged = left.mesh().vertices;
  bulged[0].z = 0.5f;
  const auto revision = left.mesh().revision;
  left.mesh().setVertices(bulged);
  EXPECT_EQ(left.mesh().vertices[0].z, 0.5f);
  EXPECT_GT(left.mesh().revision, revision);
  EXPECT_EQ(right.mesh().vertices[0].z, 0.0f);
  // The write reached neither the other filter nor the shared mesh itself, so the mesh can go on
  // serving further objects unchanged.
  EXPECT_EQ(net->vertices[0].z, 0.0f);
  EXPECT_EQ(left.mesh().normals.size(), 3u);
}

std::shared_ptr<platform::AudioClip> beep(float seconds) {
  // The samples are all zero, as only the length matters: 0.5 s gives 22050 samples, which at
  // 44100 a second last 0.5 s again.
  return std::make_shared<platform::AudioClip>(
      "beep", 44100, std::vector<float>(static_cast<std::size_t>(seconds * 44100)));
}

TEST_F(MeshAudioTest, SourcesPlayForTheirClipsLengthAndLeaveRequestsForTheDevice) {
  auto& source = spawn("goal sound").addComponent<platform::AudioSource>();
  source.clip = beep(0.5f);
  source.play();
  EXPECT_TRUE(source.isPlaying());
  stepSeconds(0.6);
  EXPECT_FALSE(source.isPlaying());
  source.play();
  source.stop();

  const auto requests = engine().audio().takeRequests();
  // Play, play and stop make three. The first sound ran out by itself after 0.5 s and left no
  // request, so a device has to notice a clip's end on its own.
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].kind, platform::AudioRequest::Kind::Play);
  EXPECT_EQ(requests[2].kind, platform::AudioRequest::Kind::Stop);
  // A source keeps one voice across its plays, so the stop reaches the sound started by the later
  // play.
  EXPECT_EQ(requests[0].voice, requests[2].voice);
  // Taking the requests empties the list, so each one is handed over once.
  EXPECT_TRUE(engine().audio().takeRequests().empty());
  EXPECT_EQ(source.timesPlayed(), 2);
}

TEST_F(MeshAudioTest, TheGlobalPauseHoldsSoundsAndSourcesCanStartWhenEnabled) {
  platform::SceneObject& clock = spawn("clock");
  auto& ticking = clock.addComponent<platform::AudioSource>();
  ticking.clip = beep(0.5f);
  ticking.playOnEnable = true;
  // The source was enabled when it was added, before playOnEnable was set, so it has to go off and
  // on again to start.
  ticking.setEnabled(false);
  EXPECT_FALSE(ticking.isPlaying());
  ticking.setEnabled(true);
  EXPECT_TRUE(ticking.isPlaying());

  engine().audio().setPaused(true);
  // Twice the clip's length passes under the pause and the source still counts as playing; the
  // same second after the pause lets it finish.
  stepSeconds(1.0);
  EXPECT_TRUE(ticking.isPlaying());
  engine().audio().setPaused(false);
  stepSeconds(1.0);
  EXPECT_FALSE(ticking.isPlaying());

  // A source on an inactive object plays nothing.
  clock.setActive(false);
  ticking.play();
  EXPECT_FALSE(ticking.isPlaying());
}

}  // namespace

TEST(AudioClipTest, AWavedClipKnowsItsLengthAndMakesItsSamplesOnceWhenAsked) {
  int calls = 0;
  // Ten samples a second and twenty samples make 2 s, known without running the wave. The wave is
  // given seconds: sample 5 is asked for at 5 / 10 = 0.5.
  const platform::AudioClip clip("ramp", 10, 20, [&calls](float t) {
    ++calls;
    return t;
  });
  EXPECT_FLOAT_EQ(clip.seconds(), 2.0f);
  EXPECT_EQ(calls, 0);
  ASSERT_EQ(clip.samples().size(), 20u);
  EXPECT_FLOAT_EQ(clip.samples()[5], 0.5f);
  // One call for each sample, although samples() was asked for twice: the second request reuses
  // the first result.
  EXPECT_EQ(calls, 20);
}

TEST(TextureTest, APaintedTextureKnowsItsSizeAndPaintsOnceWhenAsked) {
  int calls = 0;
  const platform::Texture texture("dot", 2, 1, [&calls](std::vector<std::uint8_t>& rgba) {
    ++calls;
    // Two pixels of four bytes each need 8 bytes; the painter sizes the buffer itself here.
    rgba.assign(8, 200);
  });
  EXPECT_EQ(texture.width * texture.height, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(texture.rgba().size(), 8u);
  EXPECT_EQ(texture.rgba()[7], 200);
  EXPECT_EQ(calls, 1);
}
