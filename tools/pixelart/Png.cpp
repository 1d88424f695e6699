/*
 * Copies pixels between Image and SDL surfaces in both directions, always through 32-bit RGBA
 * surfaces. Saving reports failure by throwing, loading by returning nothing.
 */
#include "Png.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace lumbre::pixelart {

namespace {
// Lets unique_ptr free the surface on every exit, including the throws and early returns below.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

void savePng(const Image& image, const std::filesystem::path& path) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  if (!surface) throw std::runtime_error(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
  for (int y = 0; y < image.height(); ++y) {
    // A surface row may be padded, so rows are found by pitch and copied one at a time. The memcpy
    // relies on Rgba being four bytes in r, g, b, a order, which is the byte order of RGBA32.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::memcpy(row, &image.pixels()[static_cast<std::size_t>(y) * image.width()],
                static_cast<std::size_t>(image.width()) * 4);
  }
  std::filesystem::create_directories(path.parent_path());
  if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0)
    throw std::runtime_error(path.string() + ": " + IMG_GetError());
}

std::optional<Image> loadPng(const std::filesystem::path& path) {
  SurfacePtr loaded(IMG_Load(path.string().c_str()));
  if (!loaded) return std::nullopt;
  // Files may decode to palette or 24-bit surfaces; converting guarantees the four bytes per pixel
  // read below.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return std::nullopt;
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x)
      image.at(x, y) = Rgba{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
  }
  return image;
}

}  // namespace lumbre::pixelart
