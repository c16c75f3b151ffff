/*
 * Builds small triangle meshes on the CPU and measures the sphere that bounds a mesh. Round shapes
 * start as a profile of points that lathe sweeps about the Y axis, discs come from cap, and the
 * cube and plane are laid out corner by corner. Each piece appends to the MeshData it is given, so
 * indices count from the start of that mesh and several pieces can share it. addTriangle settles
 * the winding from the vertex normals, which lets the shape code list corners in either direction.
 */
#include "platform/sdl/render/BuiltinMeshes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zq {

// The centre is the middle of the axis-aligned box and the radius reaches the farthest vertex, so
// the sphere holds the whole mesh but need not be the smallest one. The cube gives centre 0 and
// radius 0.866, half its diagonal. The early return keeps front() off an empty mesh.
MeshBounds boundsOf(const MeshData& mesh) {
  if (mesh.vertices.empty()) return {};
  glm::vec3 lo = mesh.vertices.front().position;
  glm::vec3 hi = lo;
  for (const MeshVertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  MeshBounds b;
  b.centre = (lo + hi) * 0.5f;
  for (const MeshVertex& v : mesh.vertices) b.radius = std::max(b.radius, glm::length(v.position - b.centre));
  return b;
}

namespace {

constexpr int kSegments = 24;  // around the Y axis
constexpr int kRings = 12;     // pole to pole on a sphere

// One row of a surface of revolution: radius and height, the outward normal in the (r, y)
// plane, and the texture's v.
struct ProfilePoint {
  float r, y, nr, ny, v;
};

void addTriangle(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 pa = m.vertices[a].position;
  const glm::vec3 face = glm::cross(m.vertices[b].position - pa, m.vertices[c].position - pa);
  // The cross product is twice the triangle's area long, so this drops areas below about 5e-7.
  if (glm::dot(face, face) < 1e-12f) return;  // the collapsed half of a quad at a pole
  // Corners run so the face points the way the vertex normals do (see MeshData.h).
  const glm::vec3 n = m.vertices[a].normal + m.vertices[b].normal + m.vertices[c].normal;
  // Swapping two corners flips the face; the vertices themselves stay as they are.
  if (glm::dot(face, n) < 0.0f) std::swap(b, c);
  m.indices.insert(m.indices.end(), {a, b, c});
}

// The corners must go round the edge, not across, since the split runs along a to c.
void addQuad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  addTriangle(m, a, b, c);
  addTriangle(m, a, c, d);
}

// The normal must not be zero, or normalize divides by zero.
std::uint32_t addVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
  m.vertices.push_back({p, glm::normalize(n), uv});
  return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Each profile point becomes a row of 25 vertices, and neighbouring rows are joined by 24 quads.
// The sphere's 13 points give 325 vertices.
void lathe(MeshData& m, const std::vector<ProfilePoint>& profile) {
  const auto first = static_cast<std::uint32_t>(m.vertices.size());
  const auto columns = static_cast<std::uint32_t>(kSegments + 1);  // the seam column repeats for its u
  for (const ProfilePoint& p : profile) {
    for (std::uint32_t j = 0; j < columns; ++j) {
      const float u = static_cast<float>(j) / kSegments;
      const float a = u * glm::two_pi<float>();
      const float s = std::sin(a);
      const float c = std::cos(a);
      addVertex(m, {p.r * s, p.y, p.r * c}, {p.nr * s, p.ny, p.nr * c}, {u, p.v});
    }
  }
  // Written as i + 1 < size because size() - 1 would wrap round on an empty profile.
  for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
    for (std::uint32_t j = 0; j < kSegments; ++j) {
      // With first = 0, row 1 and column 2 give a = 27 and b = 52, so the quad is 27, 28, 53, 52.
      const std::uint32_t a = first + i * columns + j;
      const std::uint32_t b = a + columns;
      addQuad(m, a, a + 1, b + 1, b);
    }
  }
}

// A flat disc at height y facing up (+1) or down (-1).
void cap(MeshData& m, float radius, float y, float facing) {
  // The disc has its own rim vertices because its normals point along Y, while the side's vertices
  // at the same places point outwards.
  const std::uint32_t centre = addVertex(m, {0.0f, y, 0.0f}, {0.0f, facing, 0.0f}, {0.5f, 0.5f});
  const auto first = static_cast<std::uint32_t>(m.vertices.size());
  for (int j = 0; j < kSegments; ++j) {
    const float a = static_cast<float>(j) / kSegments * glm::two_pi<float>();
    const float s = std::sin(a);
    const float c = std::cos(a);
    addVertex(m, {radius * s, y, radius * c}, {0.0f, facing, 0.0f}, {0.5f + 0.5f * s, 0.5f + 0.5f * c});
  }
  // The modulo closes the fan: segment 23 joins rim vertex 23 to vertex 0. No seam column is
  // needed, as the uv follows the position.
  for (std::uint32_t j = 0; j < kSegments; ++j) addTriangle(m, centre, first + j, first + (j + 1) % kSegments);
}

// Quarter or half circles of radius 0.5 from polar angle `from` to `to` (0 = up), lifted by `dy`.
void appendArc(std::vector<ProfilePoint>& profile, float from, float to, int rings, float dy, float v0, float v1) {
  // Both ends are included, so 6 rings give 7 points.
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(i) / rings;
    const float phi = from + (to - from) * t;
    profile.push_back({0.5f * std::sin(phi), 0.5f * std::cos(phi) + dy, std::sin(phi), std::cos(phi), v0 + (v1 - v0) * t});
  }
}

// Corners are not shared between faces, because each face needs its own flat normal and full 0 to
// 1 uv: 24 vertices and 12 triangles.
MeshData cube() {
  MeshData m;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {1.0f, -1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      glm::vec3 u(0.0f);
      glm::vec3 v(0.0f);
      u[(axis + 1) % 3] = 1.0f;
      v[(axis + 2) % 3] = 1.0f;
      const glm::vec3 c = n * 0.5f;
      const std::uint32_t a = addVertex(m, c - 0.5f * u - 0.5f * v, n, {0, 0});
      const std::uint32_t b = addVertex(m, c + 0.5f * u - 0.5f * v, n, {1, 0});
      const std::uint32_t d = addVertex(m, c + 0.5f * u + 0.5f * v, n, {1, 1});
      const std::uint32_t e = addVertex(m, c - 0.5f * u + 0.5f * v, n, {0, 1});
      addQuad(m, a, b, d, e);
    }
  }
  return m;
}

MeshData sphere() {
  MeshData m;
  std::vector<ProfilePoint> profile;
  appendArc(profile, 0.0f, glm::pi<float>(), kRings, 0.0f, 1.0f, 0.0f);
  lathe(m, profile);
  return m;
}

MeshData capsule() {
  MeshData m;
  std::vector<ProfilePoint> profile;
  // The upper arc ends at radius 0.5, height 0.5, and the lower one starts at radius 0.5, height
  // -0.5. lathe joins those two rows like any others, which makes the straight side.
  appendArc(profile, 0.0f, glm::half_pi<float>(), kRings / 2, 0.5f, 1.0f, 0.75f);
  appendArc(profile, glm::half_pi<float>(), glm::pi<float>(), kRings / 2, -0.5f, 0.25f, 0.0f);
  lathe(m, profile);
  return m;
}

MeshData cylinder() {
  MeshData m;
  lathe(m, {{0.5f, 1.0f, 1.0f, 0.0f, 1.0f}, {0.5f, -1.0f, 1.0f, 0.0f, 0.0f}});
  cap(m, 0.5f, 1.0f, 1.0f);
  cap(m, 0.5f, -1.0f, -1.0f);
  return m;
}

MeshData cone() {
  MeshData m;
  // The slant runs from the base rim (0.5, -0.5) to the apex (0, 0.5); its normal leans up.
  const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
  // The apex is a whole row of vertices at one point, each with the normal of its own direction,
  // so shading runs smoothly round the tip.
  lathe(m, {{0.0f, 0.5f, n.x, n.y, 1.0f}, {0.5f, -0.5f, n.x, n.y, 0.0f}});
  cap(m, 0.5f, -0.5f, -1.0f);
  return m;
}

MeshData plane() {
  MeshData m;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  const std::uint32_t a = addVertex(m, {-0.5f, 0.0f, -0.5f}, up, {0, 0});
  const std::uint32_t b = addVertex(m, {0.5f, 0.0f, -0.5f}, up, {1, 0});
  const std::uint32_t c = addVertex(m, {0.5f, 0.0f, 0.5f}, up, {1, 1});
  const std::uint32_t d = addVertex(m, {-0.5f, 0.0f, 0.5f}, up, {0, 1});
  addQuad(m, a, b, c, d);
  return m;
}

}  // namespace

// Names match exactly, case included, and each call builds the mesh afresh.
std::optional<MeshData> builtinMesh(std::string_view name) {
  if (name == "cube") return cube();
  if (name == "sphere") return sphere();
  if (name == "cylinder") return cylinder();
  if (name == "capsule") return capsule();
  if (name == "plane") return plane();
  if (name == "cone") return cone();
  return std::nullopt;
}

}  // namespace zq
