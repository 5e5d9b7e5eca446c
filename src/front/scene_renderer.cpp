/*
 * Turns the world's mesh renderers into sorted draw lists and draws them. In prepare, buffers of
 * vanished meshes are freed, new or changed meshes are uploaded, and what the camera may see is
 * split into an opaque and a see-through list and hashed; draw then works from those lists and the
 * stored sky and matrix. It must therefore follow prepare in the same frame, while the renderers
 * found are still alive, because the lists hold bare pointers. GPU copies are keyed by mesh
 * address, with a weak pointer and a revision telling whether a copy still fits.
 */
#include "front/scene_renderer.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "front/gl_program.h"
#include "platform/engine.h"
#include "platform/render/camera.h"
#include "platform/world.h"

namespace front {

namespace {

// The see-through program throws away what would not show.
const char* kSeeThrough = "#define SEE_THROUGH\n";

// Lit once a vertex: a software rasteriser pays for every instruction of a fragment
// shader at every pixel, and the meshes are flat boxes and low spheres.
const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out float light;
out vec2 texCoord;
void main() {
  vec3 worldNormal = normalize(mat3(transpose(inverse(model))) * normal);
  vec3 sun = normalize(vec3(0.35, 0.9, -0.25));
  light = 0.45 + 0.55 * max(dot(worldNormal, sun), 0.0);
  texCoord = uv;
  gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// Compiled twice, with and without SEE_THROUGH. The sampler is never assigned, so it keeps GLSL's
// default of unit 0, the unit drawScene makes active. Light scales the colour but not the alpha,
// so shade does not change how much shows through.
const char* kTexturedFragmentShader = R"(
in float light;
in vec2 texCoord;
uniform sampler2D image;
uniform vec4 colour;
out vec4 fragment;
void main() {
  vec4 base = texture(image, texCoord) * colour;
#ifdef SEE_THROUGH
  if (base.a < 0.01) discard;
#endif
  fragment = vec4(base.rgb * light, base.a);
})";

const char* kPlainFragmentShader = R"(
in float light;
uniform vec4 colour;
out vec4 fragment;
void main() {
  fragment = vec4(colour.rgb * light, colour.a);
})";

// Drawn when there is no camera (menus between scenes).
const platform::Vec4 kNoCameraBackground{0.16f, 0.45f, 0.2f, 1.0f};

}  // namespace

// The prelude leads in both stages because GLSL accepts a #version line only ahead of everything
// else. A uniform the linked program lacks gets location -1, which glUniform calls silently
// ignore.
SceneRenderer::Program SceneRenderer::link(std::initializer_list<const char*> fragmentParts) {
  Program program;
  program.id = linkProgram({kShaderPrelude, kVertexShader}, fragmentParts);
  program.model = glGetUniformLocation(program.id, "model");
  program.viewProjection = glGetUniformLocation(program.id, "viewProjection");
  program.colour = glGetUniformLocation(program.id, "colour");
  return program;
}

SceneRenderer::SceneRenderer(TextureCache& textures)
    : textures_(textures),
      texturedProgram_(link({kShaderPrelude, kTexturedFragmentShader})),
      plainProgram_(link({kShaderPrelude, kPlainFragmentShader})),
      seeThroughProgram_(link({kShaderPrelude, kSeeThrough, kTexturedFragmentShader})) {}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, gpu] : meshes_)
    release(gpu);
  for (const Program* program : {&texturedProgram_, &plainProgram_, &seeThroughProgram_})
    glDeleteProgram(program->id);
}

void SceneRenderer::release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  gpu = GpuMesh{};
}

const SceneRenderer::GpuMesh* SceneRenderer::upload(const std::shared_ptr<platform::Mesh>& mesh) {
  // A mesh seen for the first time gets an empty entry here, with vao 0 marking that nothing is
  // uploaded. Map nodes do not move when others are inserted, so the returned pointer stays good
  // until prepare erases the entry.
  GpuMesh& gpu = meshes_[mesh.get()];
  if (gpu.vao && gpu.model.expired()) release(gpu);  // a new mesh where a gone one was
  if (gpu.vao && gpu.revision == mesh->revision) return &gpu;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const GLsizei stride = 8 * sizeof(float);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
      glEnableVertexAttribArray(attribute);
    // Eight floats a vertex make a stride of 32 bytes: position at byte 0, normal at 12, texture
    // coordinates at 24. This must match both the order in which fill writes them and the
    // locations in the vertex shader.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(3 * sizeof(float)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(6 * sizeof(float)));
    gpu.model = mesh;
  } else {
    // A mesh the game rewrites (the bulging net) refills the buffers it has.
    glBindVertexArray(gpu.vao);
    // The vertex array remembers its index buffer but not the current GL_ARRAY_BUFFER, so this one
    // is bound by hand before fill writes to it.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  }
  fill(gpu, *mesh);
  return &gpu;
}

void SceneRenderer::fill(GpuMesh& gpu, const platform::Mesh& mesh) {
  interleaved_.clear();
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const platform::Vec3 p = mesh.vertices[i];
    // Missing normals point up and missing texture coordinates are zero, so short arrays are never
    // read past their end. With an unrotated model an upward normal gives a light of about 0.45 +
    // 0.55 * 0.90 = 0.95.
    const platform::Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : platform::Vec3(0, 1, 0);
    const platform::Vec2 t = i < mesh.uvs.size() ? mesh.uvs[i] : platform::Vec2(0.0f);
    interleaved_.insert(interleaved_.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved_.size() * sizeof(float)),
               interleaved_.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
               mesh.triangles.data(), GL_STATIC_DRAW);
  // Stored with the data it belongs to: while this equals the mesh's revision, upload skips the
  // refill, so a change to the mesh shows only once its revision changes.
  gpu.revision = mesh.revision;
  gpu.bounds = boundsOf(mesh.vertices);
  gpu.indexCount = static_cast<GLsizei>(mesh.triangles.size());
}

void SceneRenderer::collect(platform::Engine& engine, platform::Vec3 eye, const Frustum& view) {
  engine.world().forEachComponent<platform::MeshRenderer>(
      [&](const platform::MeshRenderer& renderer) {
        const auto* filter = renderer.object().getComponent<platform::MeshFilter>();
        if (!renderer.isActiveAndEnabled() || !renderer.material || !filter ||
            !filter->sharedMesh())
          return;
        // Uploading comes before the visibility test because the bounds are worked out in fill; a
        // mesh outside the view is thus uploaded too.
        const GpuMesh* gpu = upload(filter->sharedMesh());
        const platform::Mat4 model = renderer.transform().localToWorld();
        if (!view.mayShow(model, gpu->bounds)) return;
        const platform::Material& material = *renderer.material;
        const float depth = platform::distance(eye, renderer.transform().position());
        // Either the tint or the texture can make an item see-through, and one such item needs
        // blending and back-to-front order.
        const bool clear = material.color.a < 1.0f || textures_.seeThrough(material.mainTexture);
        std::vector<Item>& items = clear ? seeThrough_ : opaque_;
        items.push_back({&renderer, gpu, model, depth, static_cast<std::uint32_t>(items.size())});
      });
  // Ties keep the world's order; a plain sort with the sequence allocates nothing, where a
  // stable one asks for a buffer every frame.
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    // Depths 5, 2, 5 with sequences 0, 1, 2 come out as 1, 0, 2 here and as 0, 2, 1 in the
    // see-through sort. Sequences are unique within a list, so equal depths cannot swap between
    // frames and change the signature or flicker.
    return a.depth != b.depth ? a.depth < b.depth : a.sequence < b.sequence;
  });
  std::sort(seeThrough_.begin(), seeThrough_.end(), [](const Item& a, const Item& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.sequence < b.sequence;
  });
}

void SceneRenderer::drawItems(const std::vector<Item>& items, const Program* onlyProgram,
                              const platform::Mat4& viewProjection) {
  const Program* bound = nullptr;
  GLuint boundTexture = 0;
  for (const Item& item : items) {
    const platform::Material& material = *item.renderer->material;
    const GLuint texture = textures_.get(material.mainTexture);
    // Untextured meshes (the grass around the pitch, skin) skip the texture altogether.
    const Program* program = onlyProgram                    ? onlyProgram
                             : texture == textures_.white() ? &plainProgram_
                                                            : &texturedProgram_;
    // Uniforms belong to a program, so the camera matrix is sent again at each switch, while the
    // model and colour are sent for each item. Opaque items are sorted by depth and not by
    // program, so switches can be frequent.
    if (program != bound) {
      glUseProgram(program->id);
      glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
      bound = program;
    }
    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniform4fv(program->colour, 1, glm::value_ptr(material.color));
    if (texture != boundTexture) glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture = texture;
    glBindVertexArray(item.gpu->vao);
    glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

void SceneRenderer::prepare(platform::Engine& engine, PictureSignature& signature) {
  textures_.sweep();
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (!it->second.model.expired()) {
      ++it;
      continue;
    }
    // The GL objects go first, since erasing the entry loses their names. The previous frame's
    // items may still point at this entry, which is why both lists are emptied below before they
    // are read again.
    release(it->second);
    it = meshes_.erase(it);
  }
  const platform::Camera* camera = platform::drawingCamera(engine);
  hasCamera_ = camera != nullptr;
  sky_ = camera ? camera->background : kNoCameraBackground;
  opaque_.clear();
  seeThrough_.clear();
  if (camera) {
    // Applied right to left: world to view, then view to clip space. The frustum is built from
    // this same product, so culling agrees with what is drawn.
    viewProjection_ = camera->projectionMatrix() * camera->viewMatrix();
    collect(engine, camera->transform().position(), Frustum(viewProjection_));
  }
  signature.add(hasCamera_);
  signature.add(sky_);
  signature.add(viewProjection_);
  signature.add(renderScale_);
  for (const std::vector<Item>* items : {&opaque_, &seeThrough_}) {
    for (const Item& item : *items) {
      const platform::Material& material = *item.renderer->material;
      signature.add(item.gpu);
      // A rewritten mesh keeps its entry's address, so the revision is what makes its new shape
      // count as a new picture. Items are hashed in drawing order, so a changed order counts too.
      signature.add(item.gpu->revision);
      signature.add(item.model);
      signature.add(material.color);
      signature.add(material.mainTexture.get());
    }
  }
}

void SceneRenderer::draw(platform::Engine& engine) {
  target_.begin(engine.screen().width, engine.screen().height, renderScale_);
  glClearColor(sky_.r, sky_.g, sky_.b, sky_.a);
  // The clear comes after begin so that it reaches whichever target was bound, and it happens
  // without a camera too, leaving the plain background.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (hasCamera_) drawScene();
  target_.finish();
}

void SceneRenderer::drawScene() {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the camera mirrors z; see Camera::viewMatrix
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  drawItems(opaque_, nullptr, viewProjection_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through items still test against the opaque depth but do not write their own, so one
  // cannot hide another that is drawn after it. With culling off, their back faces show as well.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  drawItems(seeThrough_, &seeThroughProgram_, viewProjection_);
  // glClear obeys the depth mask, so leaving it off would keep this frame's depths into the next
  // clear.
  glDepthMask(GL_TRUE);
  // Unbinding keeps later index buffer bindings from being recorded in the last mesh's vertex
  // array.
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace front
