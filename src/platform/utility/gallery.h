// Saving pictures to the device gallery (on the desktop the user's pictures
// folder, under "Ostrel") and sharing them (on the desktop: written to a
// share folder, its path put on the clipboard, and a toast tells where).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/image.h"

namespace ostrel::utility {

using Pixels = image::Image;

// A name reduced to letters, digits, '-', '_' and '.', never empty, never
// hidden, at most 80 characters.
std::string safeFileName(const std::string& name);

// Saves as JPEG. An existing file is never overwritten: a number is added.
// Returns where the picture went.
std::optional<std::filesystem::path> saveToGallery(const Pixels& image, const std::string& name);
// Encoded JPEG or PNG bytes as they came (a downloaded photo): stored as they
// are, with the extension their signature tells.
std::optional<std::filesystem::path> saveBytesToGallery(const std::vector<uint8_t>& bytes, const std::string& name);
std::optional<std::filesystem::path> shareImage(const std::vector<uint8_t>& bytes, const std::string& name,
                                                const std::string& text);

void setPicturesFolder(const std::filesystem::path& dir);  // tests; default from XDG
std::filesystem::path picturesFolder();                      // .../Ostrel
void setShareFolder(const std::filesystem::path& dir);
std::filesystem::path shareFolder();

}  // namespace ostrel::utility
