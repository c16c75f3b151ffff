#include "platform/sdl/render/RenderAssets.h"

#include <fstream>
#include <sstream>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Decal.h"
#include "engine/render/MeshRenderer.h"
#include "platform/sdl/render/BuiltinMeshes.h"
#include "platform/sdl/render/GltfModel.h"

namespace zq {
namespace {

constexpr int kStandInMaterial = 0;
const RenderMaterial kMagenta{{1.0f, 0.0f, 1.0f, 1.0f}, {0.25f, 0.0f, 0.25f}, 0.0f, nullptr};

bool endsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace

RenderAssets::RenderAssets() = default;
RenderAssets::~RenderAssets() = default;

void RenderAssets::init(const std::string& contentDir) {
  contentDir_ = contentDir;
  white_.solid(0xffffffffu);
  materials_.assign(1, kMagenta);
  materials_[kStandInMaterial].texture = &white_;
  cubeMesh_ = addMesh(*builtinMesh("cube"));
  meshIds_["cube"] = cubeMesh_;

  const std::string path = contentDir + "/materials.json";
  std::ifstream in(path);
  if (!in) {
    Log::warning("renderer: no {}; every material is drawn magenta", path);
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> errors;
  library_.parse(text.str(), path, errors);
  for (const std::string& e : errors) Log::error("renderer: {}", e);
}

ResolvedLook RenderAssets::resolve(const MeshRenderer& renderer) {
  const int mesh = meshId(renderer.mesh, renderer.object());
  // The material name isn't looked up here, so a missing mesh is drawn magenta even when its
  // material exists.
  if (mesh < 0) return {cubeMesh_, kStandInMaterial};
  return {mesh, materialId(renderer.material, renderer.object())};
}

ResolvedLook RenderAssets::resolve(const Decal& decal) {
  return {meshId("plane", decal.object()), materialId(decal.material, decal.object())};
}

// Ids are positions in meshes_, so entries must not be removed or reordered.
int RenderAssets::addMesh(const MeshData& data) {
  meshes_.push_back(std::make_unique<GlMesh>());
  meshes_.back()->upload(data);
  return static_cast<int>(meshes_.size() - 1);
}

int RenderAssets::meshId(const std::string& name, const SceneObject& user) {
  if (auto it = meshIds_.find(name); it != meshIds_.end()) return it->second;
  int id = -1;
  // A built-in shape wins over a model file of the same name.
  if (std::optional<MeshData> shape = builtinMesh(name)) {
    id = addMesh(*shape);
  } else {
    // A model file under content/models/, named with or without its extension.
    const std::string base = contentDir_ + "/models/" + name;
    const bool named = endsWith(name, ".gltf") || endsWith(name, ".glb");
    // Without an extension .gltf is tried first: "car" gives models/car.gltf if that opens and
    // models/car.glb otherwise.
    const std::string path = named ? base : fileExists(base + ".gltf") ? base + ".gltf" : base + ".glb";
    MeshData data;
    std::string error;
    if (!fileExists(path)) {
      Log::warning("renderer: no mesh '{}' (no {}) for '{}'; drawing a magenta cube", name, named ? path : base + ".gltf or .glb",
                   user.path());
    } else if (!loadGltfFile(path, data, error)) {
      Log::warning("renderer: model {} did not load ({}) for '{}'; drawing a magenta cube", path, error, user.path());
    } else {
      id = addMesh(data);
    }
  }
  meshIds_[name] = id;
  return id;
}

int RenderAssets::materialId(const std::string& name, const SceneObject& user) {
  if (auto it = materialIds_.find(name); it != materialIds_.end()) return it->second;
  int id = kStandInMaterial;
  if (const Material* m = library_.material(name)) {
    RenderMaterial look{m->color, m->emission, m->specular, &white_};
    bool usable = true;
    if (!m->texture.empty()) {
      const std::string path = contentDir_ + "/textures/" + m->texture;
      auto known = texturesByFile_.find(path);
      if (known == texturesByFile_.end()) {
        auto texture = std::make_unique<GlTexture>();
        std::string error;
        if (texture->loadFile(path, error)) {
          texture->setLimit(textureLimit_);
          textures_.push_back(std::move(texture));
          known = texturesByFile_.emplace(path, textures_.back().get()).first;
        } else {
          Log::warning("renderer: texture {} of material '{}' did not load ({}) for '{}'; drawing it magenta", path, name,
                       error, user.path());
          // The null entry marks the file as failed: another material that names it turns magenta
          // too, without a second load or warning.
          known = texturesByFile_.emplace(path, nullptr).first;
        }
      }
      look.texture = known->second;
      usable = look.texture != nullptr;
    }
    if (usable) {
      materials_.push_back(look);
      id = static_cast<int>(materials_.size() - 1);
    }
  } else {
    Log::warning("renderer: no material '{}' in {}/materials.json for '{}'; drawing it magenta", name, contentDir_,
                 user.path());
  }
  materialIds_[name] = id;
  return id;
}

// The limit is stored for textures that load later as well as passed to those already held; white_
// is not in textures_ and is left alone.
void RenderAssets::setTextureLimit(int limit) {
  if (limit == textureLimit_) return;
  textureLimit_ = limit;
  for (const auto& t : textures_) t->setLimit(limit);
}

}  // namespace zq
