/*
 * Runs one frame's input, picture and sound between SDL, the engine, Dear ImGui and OpenGL. Events
 * pass through handle and are closed by finishInput; draw then builds the scene's lists and the
 * interface's geometry, hashes both, and touches the back buffer only if the hash is new or a
 * redraw is asked for. The GL context has to be current from construction to destruction. Sound
 * runs apart from drawing: requests are taken in playSound whether or not startSound has opened a
 * device.
 */
#include "front/presenter.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <cstdlib>

#include "front/gl.h"
#include "platform/audio/audio.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"

namespace front {

Presenter::Presenter(platform::Engine& engine, SDL_Window* window, SDL_GLContext context)
    : engine_(engine), window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  loadInterfaceFont();
  ImGui_ImplSDL2_InitForOpenGL(window, context);
  ImGui_ImplOpenGL3_Init(kGlslVersion);

  // The scene renderer keeps a reference to this cache, so the cache is made before it and
  // destroyed after it.
  textures_ = std::make_unique<TextureCache>();
  painter_ = std::make_unique<UiPainter>(*textures_);
  scene_ = std::make_unique<SceneRenderer>(*textures_);
  const RenderScale renderScale =
      chooseRenderScale(reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                        std::getenv("POCKETPITCH_RENDER_SCALE"));
  if (renderScale.settingRejected) {
    engine.log().warning(renderScale.reason);
  } else {
    engine.log().info(renderScale.reason);
  }
  scene_->setRenderScale(renderScale);
  updateScreenSize();
}

Presenter::~Presenter() {
  // The GL objects go while the context and Dear ImGui's back end are still there.
  scene_.reset();
  painter_.reset();
  textures_.reset();
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

void Presenter::handle(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  // The new size is stored before the feeder below is handed the screen, so it never works with
  // the old one.
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    updateScreenSize();
  if (event.type == SDL_WINDOWEVENT) mustRedraw_ = true;  // shown, uncovered, resized
  feeder_.handle(event, engine_.input(), engine_.screen());
}

void Presenter::finishInput() {
  feeder_.finishFrame(engine_.input());
}

void Presenter::updateScreenSize() {
  platform::Screen& screen = engine_.screen();
  SDL_GL_GetDrawableSize(window_, &screen.width, &screen.height);
}

namespace {

void addDrawData(PictureSignature& signature, const ImDrawData& data) {
  signature.add(data.DisplaySize);
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    signature.add(list.VtxBuffer.Data, list.VtxBuffer.size_in_bytes());
    signature.add(list.IdxBuffer.Data, list.IdxBuffer.size_in_bytes());
    // The same vertices can be clipped, textured or split differently, so the commands count
    // towards the picture as well as the buffers.
    for (const ImDrawCmd& command : list.CmdBuffer) {
      signature.add(command.ClipRect);
      signature.add(command.TextureId);
      signature.add(command.ElemCount);
      signature.add(command.IdxOffset);
      signature.add(command.VtxOffset);
    }
  }
}

}  // namespace

bool Presenter::draw(bool evenIfUnchanged) {
  const platform::Screen& screen = engine_.screen();
  PictureSignature signature;
  signature.add(screen.width);
  signature.add(screen.height);
  scene_->prepare(engine_, signature);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // The painter works in the screen's pixels, which a high-density screen (a phone's) has
  // more of than the window has units.
  ImGuiIO& io = ImGui::GetIO();
  // The SDL back end has just written the window's size in units here, so this has to follow it
  // and precede ImGui::NewFrame. A 400 by 800 window with a 1200 by 2400 drawable is laid out as
  // 1200 by 2400 at scale 1.
  io.DisplaySize = ImVec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  ImGui::NewFrame();

  painter_->paint(engine_);
  ImGui::Render();
  addDrawData(signature, *ImGui::GetDrawData());

  // Dear ImGui's frame is already closed by Render, so leaving here is fine for the next NewFrame.
  // Nothing is recorded on this path, and the stored hash still describes the picture in the
  // window.
  if (!evenIfUnchanged && !mustRedraw_ && signature.value() == shownPicture_) return false;
  shownPicture_ = signature.value();
  mustRedraw_ = false;
  ++picturesDrawn_;

  glViewport(0, 0, screen.width, screen.height);
  scene_->draw(engine_);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  return true;
}

void Presenter::startSound() {
  if (audio_) return;
  audio_ = std::make_unique<AudioOutput>();
  // The object is kept even without a device, so later calls return at once and this is logged a
  // single time.
  if (!audio_->available()) engine_.log().info("No sound device; playing silent");
}

void Presenter::playSound() {
  if (audio_) {
    audio_->update(engine_.audio());
  } else {
    engine_.audio().takeRequests();  // what was asked before the device opened goes unheard
  }
}

}  // namespace front
