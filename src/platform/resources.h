// Templates and data assets by path. Templates are builders that make an object tree;
// data assets are loaded on first use and kept. Files are read only from inside the
// assets tree: a path that would leave it is refused.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace platform {

class Engine;
class SceneObject;

using TemplateBuilder = std::function<SceneObject&(Engine&)>;

class Resources {
 public:
  explicit Resources(Engine& engine) : engine_(engine) {}

  void setAssetRoot(std::filesystem::path root);
  const std::filesystem::path& assetRoot() const { return root_; }

  // The file for a relative path inside the assets tree, or nothing (reported) when the
  // path is absolute, climbs out with "..", or resolves outside through a link.
  std::optional<std::filesystem::path> resolve(std::string_view relativePath) const;
  // The file's text, or nothing (reported in one line) when it is missing, is no regular
  // file or cannot be read.
  std::optional<std::string> readText(std::string_view relativePath) const;

  void addTemplate(std::string path, TemplateBuilder builder);
  bool hasTemplate(std::string_view path) const;
  // Builds the template's objects; null (reported) when there is no such template.
  SceneObject* instantiate(std::string_view path);

  template <class T>
  void addAsset(std::string path, std::function<std::shared_ptr<const T>()> loader);
  // The asset, loading it on first use; null (reported) when missing or of another type.
  template <class T>
  std::shared_ptr<const T> load(std::string_view path);

 private:
  struct Asset {
    std::type_index type;
    std::function<std::shared_ptr<const void>()> loader;
    std::shared_ptr<const void> loaded;
  };
  std::shared_ptr<const void> loadErased(std::string_view path, std::type_index type);

  Engine& engine_;
  std::filesystem::path root_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, Asset, std::less<>> assets_;
};

template <class T>
void Resources::addAsset(std::string path, std::function<std::shared_ptr<const T>()> loader) {
  assets_.insert_or_assign(
      std::move(path),
      Asset{typeid(T),
            [loader = std::move(loader)]() -> std::shared_ptr<const void> { return loader(); },
            nullptr});
}

template <class T>
std::shared_ptr<const T> Resources::load(std::string_view path) {
  return std::static_pointer_cast<const T>(loadErased(path, typeid(T)));
}

}  // namespace platform
