// The save.dat reader on any bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/DataSave.hpp"

// The reader gets a heap copy of exactly size bytes, so a sanitizer can notice reads past the end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumbre::DataSave save;
    std::string error;
    lumbre::ReadDataSave(std::vector<std::uint8_t>(data, data + size), save, error);
    return 0;
}
