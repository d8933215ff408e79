#pragma once
// Picture files <-> Bitmap (RGBA8), without a window or renderer.
#include <cstddef>
#include <string>

#include "platform/render/renderer.h"

namespace hemline {

// Decodes PNG or JPEG bytes. False with `error` set when the bytes are not a picture.
bool DecodeImage(const void* data, size_t size, Bitmap& out, std::string* error = nullptr);
bool LoadImageFile(const std::string& path, Bitmap& out, std::string* error = nullptr);
bool WritePng(const Bitmap& bitmap, const std::string& path, std::string* error = nullptr);

}  // namespace hemline
