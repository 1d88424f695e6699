// pixelart: builds sprite sheets, tilesets and the contact sheet from `.art` sources.
//
//   pixelart [--assets DIR] [--contact-sheet FILE] [--check] INPUT...
//   pixelart --icon SIZE OUT.png INPUT.art
//
// INPUT is a `.art` file or a folder of them. `tiles_<name>.art` makes
// DIR/tilesets/<name>.png + .tsj; any other `<name>.art` makes DIR/sprites/<name>.png + .json.
// With --check nothing is written: the exit status is 1 when an output is missing or stale.
// --icon writes the document's "icon" frame as a SIZE × SIZE PNG (the desktop icons).

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "ArtParser.hpp"
#include "Generator.hpp"
#include "IconExport.hpp"
#include "SourceText.hpp"

namespace {
int usage() {
  std::cerr << "usage: pixelart [--assets DIR] [--contact-sheet FILE] [--check] INPUT...\n"
               "       pixelart --icon SIZE OUT.png INPUT.art\n";
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  lumbre::pixelart::GeneratorOptions options;
  std::optional<std::pair<int, std::string>> icon;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--icon" && i + 2 < argc) {
      icon.emplace(std::atoi(argv[i + 1]), argv[i + 2]);
      i += 2;
    } else if (arg == "--assets" && i + 1 < argc) {
      options.assetsDir = argv[++i];
    } else if (arg == "--contact-sheet" && i + 1 < argc) {
      options.contactSheet = argv[++i];
    } else if (arg == "--check") {
      options.check = true;
    } else if (arg.rfind("--", 0) == 0) {
      return usage();
    } else {
      options.inputs.emplace_back(arg);
    }
  }
  if (options.inputs.empty() || (icon && options.inputs.size() != 1)) return usage();
  try {
    if (icon) {
      lumbre::pixelart::writeIcon(lumbre::pixelart::loadArtFile(options.inputs.front()), icon->first, icon->second);
      return 0;
    }
    const auto files = lumbre::pixelart::generate(options);
    if (options.check) {
      for (const auto& f : files) std::cerr << "out of date: " << f << "\n";
      return files.empty() ? 0 : 1;
    }
    std::cout << "pixelart: wrote " << files.size() << " files\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "pixelart: " << e.what() << "\n";
    return 1;
  }
}
