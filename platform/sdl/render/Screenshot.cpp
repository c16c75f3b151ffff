/*
 * Checks that a pixel buffer fits its stated size, then hands it to stb_image_write as a
 * four-channel PNG.
 */
#include "platform/sdl/render/Screenshot.h"

#include <stb_image_write.h>

#include "engine/log/Log.h"

namespace zq {

bool writePng(const std::string& path, const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
  // A 3x2 picture needs 24 bytes. Negative sizes wrap in this unsigned product, so the signs are
  // tested as well.
  const std::size_t expected = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4;
  if (size.x <= 0 || size.y <= 0 || rgba.size() != expected) {
    Log::error("screenshot: {} not written: {} bytes do not make a {}x{} picture", path, rgba.size(), size.x, size.y);
    return false;
  }
  if (!stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4)) {
    Log::error("screenshot: could not write {}", path);
    return false;
  }
  return true;
}

}  // namespace zq
