/*
 * Decodes an image file or packs one colour into RGBA bytes; both routes end in a single upload
 * that creates the GL name on first use and reuses it afterwards. The upload also records how many
 * mipmap levels exist, which bounds the texture limit set later. Each of these steps, and the
 * destructor once a texture exists, needs the owning GL context current.
 */
#include "platform/sdl/render/GlTexture.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace zq {

GlTexture::~GlTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

bool GlTexture::loadFile(const std::string& path, std::string& error) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
    return false;
  }
  // Images come top row first; GL's texture rows start at the bottom (v = 0).
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<unsigned char> flipped(row * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(flipped.data() + row * static_cast<std::size_t>(height - 1 - y), pixels + row * static_cast<std::size_t>(y), row);
  }
  stbi_image_free(pixels);
  upload(flipped.data(), width, height);
  return true;
}

// The highest byte is red: 0xFF8000FF becomes the texel 255, 128, 0, 255.
void GlTexture::solid(std::uint32_t rgba) {
  const unsigned char texel[4] = {static_cast<unsigned char>(rgba >> 24), static_cast<unsigned char>(rgba >> 16),
                                  static_cast<unsigned char>(rgba >> 8), static_cast<unsigned char>(rgba)};
  upload(texel, 1, 1);
}

void GlTexture::upload(const unsigned char* rgba, int width, int height) {
  if (!id_) glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Length of the full mipmap chain: 1024x512 gives bit_width(1024) = 11 levels, 1x1 gives 1.
  levels_ = std::bit_width(static_cast<unsigned>(std::max(width, height)));
}

void GlTexture::setLimit(int limit) {
  if (!id_) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  // Levels count from 0, so with 11 of them a limit of 20 is held at 10.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(limit, 0, levels_ - 1));
}

}  // namespace zq
