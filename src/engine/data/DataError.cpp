#include "engine/data/DataError.hpp"

namespace lumbre::data {

DataPlace FilePlace(std::string file) { return DataPlace{std::move(file), {}, 0, "object", false}; }

DataPlace ObjectPlace(std::string file, std::string name, int id) {
    return DataPlace{std::move(file), std::move(name), id, "object", true};
}

DataPlace LayerPlace(std::string file, std::string name, int id) {
    return DataPlace{std::move(file), std::move(name), id, "layer", true};
}

std::string DataMessage(const DataPlace& place, std::string_view field, std::string_view message) {
    std::string out = place.file.empty() ? std::string("(no file)") : place.file;
    out += ": ";
    if (place.named) {
        out += place.what;
        if (!place.name.empty()) out += " \"" + place.name + "\"";
        if (place.id != 0) out += " (id " + std::to_string(place.id) + ")";
        out += field.empty() ? ": " : ", ";
    }
    if (!field.empty()) {
        out += "field \"";
        out += field;
        out += "\": ";
    }
    out += message;
    return out;
}

void Fail(const DataPlace& place, std::string_view field, std::string_view message) {
    throw DataError(DataMessage(place, field, message));
}

}  // namespace lumbre::data
