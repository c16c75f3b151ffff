// A colour texture on the GPU with its mipmaps. The texture limit skips the largest levels,
// so a lower setting samples a half or quarter size image without uploading again.
#pragma once

#include <cstdint>
#include <string>

namespace zq {

class GlTexture {
 public:
  GlTexture() = default;
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  /// Reads a PNG, JPEG, TGA or BMP file; false with the reason in `error`.
  bool loadFile(const std::string& path, std::string& error);
  /// A one-texel texture of this colour (RGBA bytes).
  void solid(std::uint32_t rgba);
  /// 0 samples the full image, each step halves it (never past the smallest level).
  void setLimit(int limit);

  unsigned id() const { return id_; }

 private:
  void upload(const unsigned char* rgba, int width, int height);

  unsigned id_ = 0;
  int levels_ = 1;
};

}  // namespace zq
