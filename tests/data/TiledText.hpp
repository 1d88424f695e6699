#pragma once
// Small Tiled 1.8 files written inline for the level tests.

#include <string>

namespace lumbre::test {

/// A 16 px tileset of `count` tiles in one row; tiles 0 and 1 are solid (1 is solid in its
/// bottom half), tile 2 is a slope rising to the right.
inline std::string TilesetText(int count = 4) {
    return R"({"columns": )" + std::to_string(count) + R"(, "image": "t.png", "imagewidth": )" +
           std::to_string(16 * count) + R"(, "imageheight": 16, "margin": 0, "name": "t", "spacing": 0,
  "tilecount": )" + std::to_string(count) + R"(, "tileheight": 16, "tilewidth": 16, "type": "tileset", "version": "1.8",
  "tiles": [
    {"id": 0, "objectgroup": {"draworder": "index", "name": "", "objects": [
       {"id": 1, "name": "", "rotation": 0, "type": "", "visible": true, "x": 0, "y": 0, "width": 16, "height": 16}],
       "opacity": 1, "type": "objectgroup", "visible": true, "x": 0, "y": 0}},
    {"id": 1, "objectgroup": {"draworder": "index", "name": "", "objects": [
       {"id": 1, "name": "", "rotation": 0, "type": "", "visible": true, "x": 0, "y": 8, "width": 16, "height": 8}],
       "opacity": 1, "type": "objectgroup", "visible": true, "x": 0, "y": 0}},
    {"id": 2, "objectgroup": {"draworder": "index", "name": "", "objects": [
       {"id": 1, "name": "", "rotation": 0, "type": "", "visible": true, "x": 0, "y": 16,
        "polygon": [{"x": 0, "y": 0}, {"x": 16, "y": -16}, {"x": 16, "y": 0}]}],
       "opacity": 1, "type": "objectgroup", "visible": true, "x": 0, "y": 0}}]})";
}

/// A map of `width` x `height` 16 px tiles using tilesets/t.tsj from levels/.
inline std::string MapText(int width, int height, const std::string& layers, const std::string& properties = "[]",
                           const std::string& tileset = "../tilesets/t.tsj") {
    return R"({"compressionlevel": -1, "width": )" + std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           R"(, "infinite": false, "orientation": "orthogonal", "renderorder": "right-down", "tiledversion": "1.8.2",
  "tilewidth": 16, "tileheight": 16, "type": "map", "version": "1.8", "nextlayerid": 9, "nextobjectid": 99,
  "tilesets": [{"firstgid": 1, "source": ")" + tileset + R"("}],
  "properties": )" + properties + R"(,
  "layers": [)" + layers + "]}";
}

/// A tile layer with its CSV data.
inline std::string TileLayerText(int id, const std::string& name, int width, int height, const std::string& data,
                                 const std::string& extra = "") {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "type": "tilelayer", "width": )" +
           std::to_string(width) + R"(, "height": )" + std::to_string(height) +
           R"(, "opacity": 1, "visible": true, "x": 0, "y": 0, "data": [)" + data + "]" + extra + "}";
}

inline std::string ObjectLayerText(int id, const std::string& name, const std::string& objects) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": ")" + name +
           R"(", "type": "objectgroup", "draworder": "topdown", "opacity": 1, "visible": true, "x": 0, "y": 0,
  "objects": [)" + objects + "]}";
}

}  // namespace lumbre::test
