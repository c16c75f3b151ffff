#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/render/GltfModel.h"

namespace zq {
namespace {

std::string corpusFile(const std::string& name) {
  std::ifstream in(std::string(ZQ_CONTENT_DIR) + "/../tests/fuzz/corpus/gltf_loader/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every triangle turns so that its cross product points along its vertices' normals.
void expectOutwardTriangles(const MeshData& m) {
  int wrong = 0;
  for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const MeshVertex& a = m.vertices[m.indices[i]];
    const MeshVertex& b = m.vertices[m.indices[i + 1]];
    const MeshVertex& c = m.vertices[m.indices[i + 2]];
    if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) <= 0.0f) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(GltfModel, TheShippedDiamondLoadsWithOutwardFacets) {
  MeshData mesh;
  std::string error;
  ASSERT_TRUE(loadGltfFile(std::string(ZQ_CONTENT_DIR) + "/models/diamond.gltf", mesh, error)) << error;
  EXPECT_EQ(mesh.triangleCount(), 32u);
  EXPECT_LT(boundsOf(mesh).radius, 0.4f);  // inside the pickup's trigger
  expectOutwardTriangles(mesh);
}

// quad.gltf (and its .glb twin) draws a unit quad through two nodes: the root moved by
// (1, 2, 3), turned 90 degrees about Y and scaled by 2, and its child moved 5 up.
TEST(GltfModel, NodeTransformsApplyAndXIsMirroredIntoTheEngineAxes) {
  for (const char* file : {"quad.gltf", "quad.glb"}) {
    MeshData mesh;
    std::string error;
    ASSERT_TRUE(parseGltf(corpusFile(file), ".", false, mesh, error)) << file << ": " << error;
    ASSERT_EQ(mesh.triangleCount(), 4u) << file;
    // glTF's (1, 0, 0) of the root: turned to (0, 0, -1), doubled, moved; then x mirrored.
    EXPECT_NEAR(mesh.vertices[1].position.x, -1.0f, 1e-4f) << file;
    EXPECT_NEAR(mesh.vertices[1].position.y, 2.0f, 1e-4f) << file;
    EXPECT_NEAR(mesh.vertices[1].position.z, 1.0f, 1e-4f) << file;
    expectOutwardTriangles(mesh);  // normals were made from the faces: they must agree
  }
}

struct BadModel {
  const char* name;
  std::string bytes;
  const char* error;
};

class GltfModelBad : public ::testing::TestWithParam<BadModel> {};

TEST_P(GltfModelBad, FailsWithAReason) {
  MeshData mesh;
  std::string error;
  EXPECT_FALSE(parseGltf(GetParam().bytes, ".", false, mesh, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  EXPECT_TRUE(mesh.vertices.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GltfModelBad,
    ::testing::Values(BadModel{"truncated", corpusFile("not_json.gltf"), ""},
                      BadModel{"empty", R"({"asset": {"version": "2.0"}})", "no triangles"},
                      BadModel{"accessor_past_buffer", corpusFile("accessor_past_buffer.gltf"), "outside its buffer"},
                      BadModel{"node_loop", corpusFile("node_loop.gltf"), "a loop"},
                      BadModel{"external_buffer",
                               R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 4, "uri": "x.bin"}]})", "x.bin"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zq
