// glTF 2.0 models (.gltf with embedded or neighbouring buffers, or binary .glb) read into one
// mesh: every triangle primitive of the default scene with its node transforms applied,
// converted to the engine's axes. No GL here, so the parser can be fuzzed on its own.
#pragma once

#include <string>
#include <string_view>

#include "platform/sdl/render/MeshData.h"

namespace zq {

/// Parses the bytes of a glTF file. `baseDir` is where external buffer files are looked up;
/// with `allowExternalFiles` false only embedded data is read. False with `error` set when the
/// file is not a usable model.
bool parseGltf(std::string_view bytes, const std::string& baseDir, bool allowExternalFiles, MeshData& out,
               std::string& error);

/// Reads and parses a model file; `error` says why it failed (the caller adds the path).
bool loadGltfFile(const std::string& path, MeshData& out, std::string& error);

}  // namespace zq
