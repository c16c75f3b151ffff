/*
 * Turns glTF bytes into one flat triangle mesh in the engine's axes. The parser library fills a
 * model first; a builder then walks the node tree of the chosen scene, multiplying transforms on
 * the way down, and appends each triangle primitive to the output. The float and index readers
 * share one bounds check on the raw buffers before they copy. A failure while parsing or building
 * travels up as false with a reason, and leaves the output empty rather than half filled.
 */
#include "platform/sdl/render/GltfModel.h"

// The glTF parser is compiled here, once; materials and images come from content/materials.json,
// so the parser's own image decoding is left out.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

namespace zq {
namespace {

// Root nodes have depth 0, so 65 nested levels pass. A node that is its own descendant would
// otherwise recurse until the stack ran out.
constexpr int kMaxNodeDepth = 64;

// Reports success without touching the image, because a false here would make the parser reject
// the whole model over a picture the mesh does not need.
bool ignoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
  return true;
}

bool noFileExists(const std::string&, void*) { return false; }
std::string samePath(const std::string& path, void*) { return path; }
bool noFileRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  if (err) *err += "external file '" + path + "' is not read here\n";
  return false;
}
bool noFileWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
  if (err) *err += "writing is not supported\n";
  return false;
}

// The bytes of an accessor's elements, checked against its buffer view and buffer.
struct AccessorView {
  // Points into the model's own buffer, so a view is good only while the model lives and that
  // buffer is unchanged.
  const unsigned char* data = nullptr;
  std::size_t stride = 0;
  std::size_t count = 0;
};

// Follows accessor, buffer view and buffer, checking each index before using it. On success,
// `count` elements of the asked type can be read from `data`, `stride` bytes apart.
bool viewAccessor(const tinygltf::Model& model, int index, int type, int componentType, AccessorView& view,
                  std::string& error) {
  if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) {
    error = "accessor " + std::to_string(index) + " does not exist";
    return false;
  }
  const tinygltf::Accessor& a = model.accessors[static_cast<std::size_t>(index)];
  if (a.sparse.isSparse) {
    error = "accessor " + std::to_string(index) + " is sparse, which is not supported";
    return false;
  }
  if (a.type != type || a.componentType != componentType) {
    error = "accessor " + std::to_string(index) + " has an unsupported element type";
    return false;
  }
  if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= model.bufferViews.size()) {
    error = "accessor " + std::to_string(index) + " has no buffer view";
    return false;
  }
  const tinygltf::BufferView& bv = model.bufferViews[static_cast<std::size_t>(a.bufferView)];
  if (bv.buffer < 0 || static_cast<std::size_t>(bv.buffer) >= model.buffers.size()) {
    error = "buffer view " + std::to_string(a.bufferView) + " has no buffer";
    return false;
  }
  const std::vector<unsigned char>& buffer = model.buffers[static_cast<std::size_t>(bv.buffer)].data;
  const std::size_t element = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(componentType))) *
                              static_cast<std::size_t>(tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(type)));
  const int stride = a.ByteStride(bv);
  // The length is compared by subtraction once the offset is known to fit, since byteOffset +
  // byteLength could wrap around for huge values and seem to fit.
  const bool viewFits = bv.byteOffset <= buffer.size() && bv.byteLength <= buffer.size() - bv.byteOffset;
  if (stride <= 0 || static_cast<std::size_t>(stride) < element || !viewFits || a.byteOffset > bv.byteLength) {
    error = "accessor " + std::to_string(index) + " lies outside its buffer";
    return false;
  }
  view.stride = static_cast<std::size_t>(stride);
  view.count = a.count;
  if (a.count > 0) {
    // Example: three 12-byte elements at stride 16 need 2 * 16 + 12 = 44 bytes. With room 44, (44
    // - 12) / 16 = 2 and the count passes; with room 43 the division gives 1 and it fails.
    const std::size_t room = bv.byteLength - a.byteOffset;
    // The last element must end inside the view: (count - 1) * stride + element <= room.
    if (room < element || (a.count - 1) > (room - element) / view.stride) {
      error = "accessor " + std::to_string(index) + " lies outside its buffer";
      return false;
    }
  }
  view.data = buffer.data() + bv.byteOffset + a.byteOffset;
  return true;
}

template <int N>
bool readFloats(const tinygltf::Model& model, int index, std::vector<glm::vec<N, float>>& out, std::string& error) {
  static_assert(N == 2 || N == 3);
  AccessorView v;
  if (!viewAccessor(model, index, N == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, v, error)) {
    return false;
  }
  out.resize(v.count);
  // Copying bytes avoids reading a float from an address that may not be aligned for it, and the
  // stride steps over other attributes interleaved in the same view.
  for (std::size_t i = 0; i < v.count; ++i) std::memcpy(&out[i], v.data + i * v.stride, sizeof(float) * N);
  return true;
}

// Widens 8-, 16- or 32-bit unsigned indices to 32 bits. The accessor's own component type is
// handed to viewAccessor, so it matches there and the switch below decides which types are
// accepted.
bool readIndices(const tinygltf::Model& model, int index, std::vector<std::uint32_t>& out, std::string& error) {
  if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) {
    error = "accessor " + std::to_string(index) + " does not exist";
    return false;
  }
  const int componentType = model.accessors[static_cast<std::size_t>(index)].componentType;
  AccessorView v;
  if (!viewAccessor(model, index, TINYGLTF_TYPE_SCALAR, componentType, v, error)) return false;
  out.resize(v.count);
  for (std::size_t i = 0; i < v.count; ++i) {
    const unsigned char* p = v.data + i * v.stride;
    switch (componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: out[i] = *p; break;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t s;
        std::memcpy(&s, p, sizeof s);
        out[i] = s;
        break;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&out[i], p, sizeof(std::uint32_t)); break;
      default: error = "accessor " + std::to_string(index) + " has an unsupported index type"; return false;
    }
  }
  return true;
}

// A 16-value matrix wins over separate parts; glTF and glm both store it column by column, so the
// values copy straight across. Otherwise the result is translation * rotation * scale: a point is
// scaled first and moved last.
glm::mat4 nodeMatrix(const tinygltf::Node& node) {
  if (node.matrix.size() == 16) {
    glm::mat4 m;
    for (int i = 0; i < 16; ++i) glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
    return m;
  }
  glm::mat4 m(1.0f);
  if (node.translation.size() == 3) {
    m = glm::translate(m, glm::vec3(node.translation[0], node.translation[1], node.translation[2]));
  }
  if (node.rotation.size() == 4) {
    // glTF lists a quaternion as x, y, z, w, while this constructor takes w first.
    const glm::quat q(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                      static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
    m *= glm::mat4_cast(q);
  }
  if (node.scale.size() == 3) m = glm::scale(m, glm::vec3(node.scale[0], node.scale[1], node.scale[2]));
  return m;
}

// Appends primitives to one output mesh. A mesh used by several nodes is written once per node,
// each copy with that node's transform baked into its vertices. The model and the output are held
// by reference and must outlive the builder.
class MeshBuilder {
 public:
  MeshBuilder(const tinygltf::Model& model, MeshData& out) : model_(model), out_(out) {}

  bool addMesh(int meshIndex, const glm::mat4& toModel, std::string& error) {
    if (meshIndex < 0 || static_cast<std::size_t>(meshIndex) >= model_.meshes.size()) {
      error = "mesh " + std::to_string(meshIndex) + " does not exist";
      return false;
    }
    for (const tinygltf::Primitive& p : model_.meshes[static_cast<std::size_t>(meshIndex)].primitives) {
      if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;  // lines and points draw nothing here
      if (!addPrimitive(p, toModel, error)) return false;
    }
    return true;
  }

  // Walks depth first with the parent's matrix on the left, so a node's own transform applies
  // before its parent's.
  bool addNode(int nodeIndex, const glm::mat4& parent, int depth, std::string& error) {
    if (nodeIndex < 0 || static_cast<std::size_t>(nodeIndex) >= model_.nodes.size()) {
      error = "node " + std::to_string(nodeIndex) + " does not exist";
      return false;
    }
    if (depth > kMaxNodeDepth) {
      error = "nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " (a loop?)";
      return false;
    }
    const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(nodeIndex)];
    const glm::mat4 toModel = parent * nodeMatrix(node);
    if (node.mesh >= 0 && !addMesh(node.mesh, toModel, error)) return false;
    for (int child : node.children) {
      if (!addNode(child, toModel, depth + 1, error)) return false;
    }
    return true;
  }

 private:
  bool addPrimitive(const tinygltf::Primitive& p, const glm::mat4& toModel, std::string& error) {
    const auto position = p.attributes.find("POSITION");
    if (position == p.attributes.end()) {
      error = "a primitive has no POSITION";
      return false;
    }
    if (!readFloats<3>(model_, position->second, positions_, error)) return false;
    // The readers below run only when the attribute is present, so these must be emptied first or
    // the previous primitive's values would be taken for this one's.
    normals_.clear();
    uvs_.clear();
    if (auto n = p.attributes.find("NORMAL"); n != p.attributes.end() && !readFloats<3>(model_, n->second, normals_, error)) {
      return false;
    }
    if (auto t = p.attributes.find("TEXCOORD_0"); t != p.attributes.end() && !readFloats<2>(model_, t->second, uvs_, error)) {
      return false;
    }
    if ((!normals_.empty() && normals_.size() != positions_.size()) || (!uvs_.empty() && uvs_.size() != positions_.size())) {
      error = "a primitive's attributes differ in length";
      return false;
    }
    if (p.indices >= 0) {
      if (!readIndices(model_, p.indices, indices_, error)) return false;
    } else {
      indices_.resize(positions_.size());
      for (std::size_t i = 0; i < indices_.size(); ++i) indices_[i] = static_cast<std::uint32_t>(i);
    }
    // Checked before anything is appended, because smoothNormals later uses these numbers to index
    // the vertex array with no test of its own.
    for (std::uint32_t i : indices_) {
      if (i >= positions_.size()) {
        error = "an index points past the primitive's vertices";
        return false;
      }
    }

    // Indices in the file count from the primitive's own first vertex. With 100 vertices already
    // in the output, a triangle 0, 1, 2 is stored as 100, 102, 101 after the corner swap.
    const auto base = static_cast<std::uint32_t>(out_.vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when a node scales its
    // axes unequally.
    const glm::mat3 toModelNormal = glm::transpose(glm::inverse(glm::mat3(toModel)));
    // glTF is right-handed; mirroring X brings it into the engine's axes, and the mirror
    // reverses each triangle's turn, so two corners swap below.
    const glm::vec3 mirror(-1.0f, 1.0f, 1.0f);
    for (std::size_t i = 0; i < positions_.size(); ++i) {
      MeshVertex v;
      v.position = mirror * glm::vec3(toModel * glm::vec4(positions_[i], 1.0f));
      v.normal = normals_.empty() ? glm::vec3(0.0f) : mirror * safeNormalise(toModelNormal * normals_[i]);
      v.uv = uvs_.empty() ? glm::vec2(0.0f) : glm::vec2(uvs_[i].x, 1.0f - uvs_[i].y);  // glTF's v runs down the image
      out_.vertices.push_back(v);
    }
    const std::size_t firstIndex = out_.indices.size();
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
      out_.indices.insert(out_.indices.end(), {base + indices_[i], base + indices_[i + 2], base + indices_[i + 1]});
    }
    // Has to follow the loop above, as it reads the new triangles back from the output; the
    // normals set to zero earlier are its starting sums.
    if (normals_.empty()) smoothNormals(base, firstIndex);
    return true;
  }

  // Falls back to straight up for a vector too short to divide by, such as the summed normal of a
  // vertex that no face uses.
  static glm::vec3 safeNormalise(const glm::vec3& n) {
    const float length = glm::length(n);
    return length > 1e-12f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
  }

  // Normals from the faces around each vertex, for models that carry none.
  void smoothNormals(std::uint32_t firstVertex, std::size_t firstIndex) {
    // The cross product's length is twice the triangle's area, so larger faces pull a shared
    // normal harder. Positions are already mirrored and corners swapped, so the result points to
    // the side the file's winding gives.
    std::vector<MeshVertex>& v = out_.vertices;
    for (std::size_t i = firstIndex; i + 2 < out_.indices.size(); i += 3) {
      MeshVertex& a = v[out_.indices[i]];
      MeshVertex& b = v[out_.indices[i + 1]];
      MeshVertex& c = v[out_.indices[i + 2]];
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      a.normal += face;
      b.normal += face;
      c.normal += face;
    }
    for (std::size_t i = firstVertex; i < v.size(); ++i) v[i].normal = safeNormalise(v[i].normal);
  }

  const tinygltf::Model& model_;
  MeshData& out_;
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace

bool parseGltf(std::string_view bytes, const std::string& baseDir, bool allowExternalFiles, MeshData& out,
               std::string& error) {
  out = MeshData{};
  error.clear();
  tinygltf::TinyGLTF parser;
  parser.SetImageLoader(ignoreImage, nullptr);
  if (allowExternalFiles) {
    parser.SetFsCallbacks({tinygltf::FileExists, tinygltf::ExpandFilePath, tinygltf::ReadWholeFile, noFileWrite, nullptr});
  } else {
    parser.SetFsCallbacks({noFileExists, samePath, noFileRead, noFileWrite, nullptr});
  }

  tinygltf::Model model;
  std::string warnings;
  // The first four bytes decide, not the file's extension: binary files begin with the letters
  // glTF.
  const bool binary = bytes.size() >= 4 && bytes.substr(0, 4) == "glTF";
  const bool parsed =
      binary ? parser.LoadBinaryFromMemory(&model, &error, &warnings, reinterpret_cast<const unsigned char*>(bytes.data()),
                                           static_cast<unsigned int>(bytes.size()), baseDir)
             : parser.LoadASCIIFromString(&model, &error, &warnings, bytes.data(), static_cast<unsigned int>(bytes.size()),
                                          baseDir);
  if (!parsed) {
    if (error.empty()) error = "not a glTF 2.0 file";
    while (!error.empty() && error.back() == '\n') error.pop_back();
    return false;
  }
  error.clear();

  MeshBuilder builder(model, out);
  const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
  bool ok = true;
  if (static_cast<std::size_t>(sceneIndex) < model.scenes.size()) {
    for (int node : model.scenes[static_cast<std::size_t>(sceneIndex)].nodes) {
      if (!(ok = builder.addNode(node, glm::mat4(1.0f), 0, error))) break;
    }
  } else {
    // No scene: every mesh as it stands.
    for (std::size_t m = 0; ok && m < model.meshes.size(); ++m) ok = builder.addMesh(static_cast<int>(m), glm::mat4(1.0f), error);
  }
  // Catches files that hold only lines or points, whose primitives were skipped without an error.
  if (ok && out.indices.empty()) {
    error = "the model has no triangles";
    ok = false;
  }
  if (!ok) out = MeshData{};
  return ok;
}

// The folder part of the path is where neighbouring buffers are looked up: "models/tree.gltf"
// gives "models", a bare "tree.gltf" gives ".".
bool loadGltfFile(const std::string& path, MeshData& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "the file could not be opened";
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t slash = path.find_last_of('/');
  return parseGltf(bytes, slash == std::string::npos ? std::string(".") : path.substr(0, slash), true, out, error);
}

}  // namespace zq
