/*
 * Tests the graphics data by using it as a load would and appends one LoadError per fault, so
 * findings add up in the caller's list. The quality table is loaded into a throwaway
 * QualitySettings, while the scene check walks the objects for Settings and ColorGrading
 * components. A lookup image is judged from its first 24 bytes alone, without decoding pixels.
 */
#include "tools/content_check/SettingsCheck.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextFile.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/CameraEffects.h"
#include "game/settings/Settings.h"

namespace zq {
namespace {

namespace fs = std::filesystem;

// Walks up the parents and prepends each name, so object C under B under A reads A/B/C.
std::string pathOf(const SceneObject& object) {
  std::string path = object.name();
  for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// Why the lookup file cannot be used, or empty when it can.
std::string lookupProblem(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "has no file " + file.string();
  std::array<unsigned char, 24> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // A PNG opens with an 8-byte signature, then a 4-byte chunk length and the type IHDR at offset
  // 12. A file shorter than 24 bytes fails here too, so the size fields below are read only from
  // bytes that came from the file.
  if (in.gcount() < 24 || !std::equal(std::begin(kSignature), std::end(kSignature), head.begin()) ||
      !std::equal(head.begin() + 12, head.begin() + 16, "IHDR")) {
    return "is not a PNG file: " + file.string();
  }
  // PNG stores sizes with the highest byte first: 0, 0, 1, 0 gives 256. The casts come before the
  // shifts because a plain byte promotes to int, where a shift by 24 could reach the sign bit.
  const auto be32 = [&](int at) {
    return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
           static_cast<std::uint32_t>(head[at + 2]) << 8 | head[at + 3];
  };
  const std::uint32_t width = be32(16);
  const std::uint32_t height = be32(20);
  // The 65536 limit is tested first, so the casts to int cannot overflow.
  if (width > 1u << 16 || height > 1u << 16 ||
      ColorGrading::lookupSize(static_cast<int>(width), static_cast<int>(height)) == 0) {
    return "is " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, not N tiles of N x N in a row: " + file.string();
  }
  return {};
}

}  // namespace

void checkQualityTable(const std::string& contentDir, std::vector<LoadError>& problems) {
  const fs::path file = fs::path(contentDir) / "quality.json";
  std::error_code ec;
  // The table is optional, so a missing file is no problem. With `ec`, a failed lookup returns
  // false instead of throwing.
  if (!fs::exists(file, ec)) return;
  std::string text;
  std::string error;
  QualitySettings quality;
  if (!readTextFile(file.string(), text)) error = "unreadable";
  // A failed read has already set `error`, which skips the parse and keeps its reason for the
  // report.
  if (error.empty() && quality.loadLevels(text, error)) return;
  problems.push_back(LoadError{file.string(), "", "levels", error});
}

void checkSettings(const Scene& scene, const std::string& file, const std::string& contentDir,
                   std::vector<LoadError>& problems) {
  for (const auto& object : scene.objects()) {
    if (const Settings* s = object->getComponent<Settings>()) {
      if (s->resolutionListWidth.size() != s->resolutionListHeight.size()) {
        problems.push_back(LoadError{file, pathOf(*object), "Settings.resolutionListHeight",
                                     std::to_string(s->resolutionListWidth.size()) + " widths but " +
                                         std::to_string(s->resolutionListHeight.size()) + " heights"});
      }
      // Both lists are checked even when their lengths differ. The loop holds pointers so that
      // comparing addresses tells which field to name; widths 1920, 0 report entry 1, counting
      // from 0.
      for (const auto* list : {&s->resolutionListWidth, &s->resolutionListHeight}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
          if ((*list)[i] > 0) continue;
          problems.push_back(LoadError{file, pathOf(*object),
                                       list == &s->resolutionListWidth ? "Settings.resolutionListWidth" : "Settings.resolutionListHeight",
                                       "entry " + std::to_string(i) + " is " + std::to_string((*list)[i]) + " pixels"});
        }
      }
    }
    if (const ColorGrading* g = object->getComponent<ColorGrading>()) {
      // The returned text starts with a verb so that it completes the sentence begun with the
      // lookup's name below.
      const std::string problem = lookupProblem(fs::path(contentDir) / "luts" / g->lookup);
      if (!problem.empty()) {
        problems.push_back(LoadError{file, pathOf(*object), "ColorGrading.lookup", "lookup '" + g->lookup + "' " + problem});
      }
    }
  }
}

}  // namespace zq
