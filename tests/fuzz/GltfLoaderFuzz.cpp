// Feeds arbitrary bytes to the glTF model parser, as JSON (.gltf) and, when they start with the
// binary magic, as .glb. External files are never read. A model that parses must be drawable:
// every index inside the vertex list, three per triangle.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl/render/GltfModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  zq::MeshData mesh;
  std::string error;
  if (zq::parseGltf(bytes, "models", false, mesh, error)) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0 || !error.empty()) __builtin_trap();
    for (std::uint32_t i : mesh.indices) {
      if (i >= mesh.vertices.size()) __builtin_trap();
    }
  } else if (error.empty()) {
    __builtin_trap();  // a failure always says why
  }
  return 0;
}
