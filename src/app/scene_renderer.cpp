/*
 * Draws one frame of the scene's meshes with a single GL program. The constructor builds the
 * program; each draw then clears to the camera's background, sorts the active renderers into
 * opaque and see-through lists and puts every item through the same steps: upload its mesh if
 * needed, set its uniforms, draw its triangles. Uploaded meshes are kept between frames and
 * rebuilt when their revision changes or their address comes to belong to another mesh. The
 * constructor, draw and the destructor all call GL, so its context must be current for each.
 */
#include "app/scene_renderer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/engine.h"
#include "platform/render/camera.h"

namespace app {

namespace {

// The normal goes through the inverse transpose of the model matrix, which keeps it at right
// angles to the surface when an object is scaled unevenly.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec2 texCoord;
void main() {
  worldNormal = mat3(transpose(inverse(model))) * normal;
  texCoord = uv;
  gl_Position = viewProjection * model * vec4(position, 1.0);
})";

// Light runs from 0.45 on a face turned away from the sun to 0.45 + 0.55 = 1.0 on one facing it,
// so no side goes black.
const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec2 texCoord;
uniform sampler2D image;
uniform vec4 colour;
out vec4 fragment;
void main() {
  vec4 base = texture(image, texCoord) * colour;
  if (base.a < 0.01) discard;
  vec3 sun = normalize(vec3(0.35, 0.9, -0.25));
  float light = 0.45 + 0.55 * max(dot(normalize(worldNormal), sun), 0.0);
  fragment = vec4(base.rgb * light, base.a);
})";

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024];
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    std::fprintf(stderr, "pocketpitch: a shader did not compile: %s\n", message);
  }
  return shader;
}

// The shared pointer keeps the mesh alive until it is drawn. The depth is measured to the object's
// position, not to its nearest triangle.
struct Item {
  const platform::MeshRenderer* renderer;
  std::shared_ptr<platform::Mesh> mesh;
  float depth;
};

// Decides which pass a material is drawn in. One texel below full alpha is enough; the alpha bytes
// are at 3, 7, 11 and so on.
bool seeThrough(const platform::Material& material) {
  if (material.color.a < 1.0f) return true;
  const auto& texture = material.mainTexture;
  if (!texture) return false;
  for (std::size_t i = 3; i < texture->rgba.size(); i += 4) {
    if (texture->rgba[i] < 255) return true;
  }
  return false;
}

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures) : textures_(textures) {
  const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL only marks an attached shader for deletion, so the program keeps both until it is deleted
  // itself.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  // The sampler is not looked up: an unset uniform is 0, which matches the GL_TEXTURE0 that draw
  // makes active.
  modelLocation_ = glGetUniformLocation(program_, "model");
  viewProjectionLocation_ = glGetUniformLocation(program_, "viewProjection");
  colourLocation_ = glGetUniformLocation(program_, "colour");
}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, gpu] : meshes_)
    release(gpu);
  glDeleteProgram(program_);
}

void SceneRenderer::release(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
  // The reset brings vao back to 0, which upload reads as nothing on the GPU.
  gpu = GpuMesh{};
}

// Returns the mesh's GPU copy, making it when there is none or it is stale. The pointer stays good
// while other meshes are added, because a std::map does not move its entries.
const SceneRenderer::GpuMesh* SceneRenderer::upload(const std::shared_ptr<platform::Mesh>& mesh) {
  GpuMesh& gpu = meshes_[mesh.get()];
  // The key is a bare address, which a new mesh can take over once the old one is freed. The
  // expired weak pointer tells the two apart even if their revisions are equal.
  if (gpu.vao && !gpu.model.expired() && gpu.revision == mesh->revision) return &gpu;
  if (gpu.vao) release(gpu);
  std::vector<float> interleaved;
  interleaved.reserve(mesh->vertices.size() * 8);
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    const platform::Vec3 p = mesh->vertices[i];
    // A mesh may have fewer normals or uvs than vertices: the rest point straight up and use the
    // texture's corner.
    const platform::Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : platform::Vec3(0, 1, 0);
    const platform::Vec2 t = i < mesh->uvs.size() ? mesh->uvs[i] : platform::Vec2(0.0f);
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y});
  }
  gpu.model = mesh;
  gpu.revision = mesh->revision;
  glGenVertexArrays(1, &gpu.vao);
  glBindVertexArray(gpu.vao);
  glGenBuffers(1, &gpu.vertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_DYNAMIC_DRAW);
  glGenBuffers(1, &gpu.indexBuffer);
  // The vertex array records this binding, so it must be bound first; draw then binds only the
  // vertex array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh->triangles.size() * sizeof(std::uint32_t)),
               mesh->triangles.data(), GL_STATIC_DRAW);
  // Eight floats make 32 bytes a vertex: position at byte 0, normal at 12, uv at 24.
  const GLsizei stride = 8 * sizeof(float);
  for (GLuint attribute = 0; attribute < 3; ++attribute)
    glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(6 * sizeof(float)));
  gpu.indexCount = static_cast<GLsizei>(mesh->triangles.size());
  return &gpu;
}

void SceneRenderer::draw(platform::Engine& engine) {
  const platform::Camera* camera = platform::drawingCamera(engine);
  // Without a camera nothing is cleared either, so the target keeps what it held.
  if (!camera) return;
  const platform::Vec4 sky = camera->background;
  glClearColor(sky.r, sky.g, sky.b, sky.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  const platform::Vec3 eye = camera->transform().position();
  std::vector<Item> opaque;
  std::vector<Item> clear;
  for (const auto* renderer : engine.world().findComponents<platform::MeshRenderer>()) {
    const auto* filter = renderer->object().getComponent<platform::MeshFilter>();
    if (!renderer->isActiveAndEnabled() || !renderer->material || !filter || !filter->sharedMesh())
      continue;
    const float depth = platform::distance(eye, renderer->transform().position());
    (seeThrough(*renderer->material) ? clear : opaque)
        .push_back({renderer, filter->sharedMesh(), depth});
  }
  // Blending mixes with what is already there, so the farthest must come first. Opaque items need
  // no order, as the depth test sorts them out.
  std::sort(clear.begin(), clear.end(),
            [](const Item& a, const Item& b) { return a.depth > b.depth; });

  glUseProgram(program_);
  const platform::Mat4 viewProjection = camera->projectionMatrix() * camera->viewMatrix();
  glUniformMatrix4fv(viewProjectionLocation_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // the camera mirrors z; see Camera::viewMatrix
  glActiveTexture(GL_TEXTURE0);
  auto drawItem = [&](const Item& item) {
    const GpuMesh* gpu = upload(item.mesh);
    const platform::Mat4 model = item.renderer->transform().localToWorld();
    glUniformMatrix4fv(modelLocation_, 1, GL_FALSE, glm::value_ptr(model));
    glUniform4fv(colourLocation_, 1, glm::value_ptr(item.renderer->material->color));
    glBindTexture(GL_TEXTURE_2D, textures_.get(item.renderer->material->mainTexture));
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
  };
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque)
    drawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through items are still tested against the opaque depth but write none, so they cannot
  // hide one another. With culling off their back faces show too.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const Item& item : clear)
    drawItem(item);
  // glClear obeys the depth mask, so leaving it off would keep the next frame's depth clear from
  // working.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace app
