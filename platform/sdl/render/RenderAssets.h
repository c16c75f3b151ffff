// The meshes, materials and textures the renderer draws with, looked up by the names that
// MeshRenderers give and loaded on first use. A name that does not resolve (a missing model,
// material or texture) is reported once, naming the file or name and the object that asked,
// and drawn with a magenta stand-in so the scene plays on.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/sdl/render/GlMesh.h"
#include "platform/sdl/render/GlTexture.h"
#include "platform/sdl/render/MaterialLibrary.h"

namespace zq {

class MeshRenderer;
class Decal;
class SceneObject;

struct RenderMaterial {
  glm::vec4 color{1.0f};
  glm::vec3 emission{0.0f};
  float specular = 0.0f;
  const GlTexture* texture = nullptr;
};

/// The mesh and material ids a renderer draws with.
struct ResolvedLook {
  int mesh = 0;
  int material = 0;
};

class RenderAssets {
 public:
  RenderAssets();
  ~RenderAssets();

  /// Reads content/materials.json (a problem there is logged; the good entries stay usable).
  void init(const std::string& contentDir);
  ResolvedLook resolve(const MeshRenderer& renderer);
  /// A decal is the built-in plane with its material.
  ResolvedLook resolve(const Decal& decal);

  const GlMesh& mesh(int id) const { return *meshes_[static_cast<std::size_t>(id)]; }
  const RenderMaterial& material(int id) const { return materials_[static_cast<std::size_t>(id)]; }
  const MaterialLibrary& library() const { return library_; }
  /// The texture limit of the quality settings; textures change only when it does.
  void setTextureLimit(int limit);

 private:
  int meshId(const std::string& name, const SceneObject& user);
  int materialId(const std::string& name, const SceneObject& user);
  int addMesh(const MeshData& data);

  std::string contentDir_;
  MaterialLibrary library_;
  std::vector<std::unique_ptr<GlMesh>> meshes_;
  std::vector<RenderMaterial> materials_;
  std::vector<std::unique_ptr<GlTexture>> textures_;
  std::unordered_map<std::string, int> meshIds_;      // -1: missing
  std::unordered_map<std::string, int> materialIds_;  // the stand-in's id when missing
  std::unordered_map<std::string, const GlTexture*> texturesByFile_;
  GlTexture white_;
  int cubeMesh_ = 0;
  int textureLimit_ = 0;
};

}  // namespace zq
