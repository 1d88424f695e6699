#pragma once
// Errors in data files. Every message names the file, the object (name and Tiled id) and the
// field, so a designer knows where to look: `levels/Nivel1.tmj: object "Moneda" (id 12), field
// "Collectables.valor": expected a whole number, got text`.

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumbre::data {

/// Where a problem sits. `what` is "object" or "layer"; `id` 0 means the thing has no id.
struct DataPlace {
    std::string file;
    std::string name;
    int id = 0;
    std::string_view what = "object";
    bool named = false;  // false: the problem is about the file as a whole
};

DataPlace FilePlace(std::string file);
DataPlace ObjectPlace(std::string file, std::string name, int id = 0);
DataPlace LayerPlace(std::string file, std::string name, int id);

/// One line: file, then the object and the field when there are any, then the message.
std::string DataMessage(const DataPlace& place, std::string_view field, std::string_view message);

/// Thrown inside the loaders and caught at their edge; `what()` is a complete message.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const DataPlace& place, std::string_view field, std::string_view message);

}  // namespace lumbre::data
