#pragma once
// What the fuzz targets share: one folder per target process where each input is written as a
// file, because the readers under test read files. A reader's clear refusal (a DataError or
// another exception it throws by design) is a fine outcome; crashes and sanitizer reports are not.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace lumbre::fuzz {

/// A fresh folder under /tmp for this process; `links` names shipped asset folders linked into it.
inline std::filesystem::path Folder(std::initializer_list<const char*> links = {}) {
    const auto dir = std::filesystem::temp_directory_path() / ("lumbre-fuzz-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const char* link : links)
        std::filesystem::create_directory_symlink(std::filesystem::path(LUMBRE_SOURCE_ASSETS) / link, dir / link);
    return dir;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace lumbre::fuzz
