// The input-script parser on any text.

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/InputScript.hpp"
#include "FuzzFolder.hpp"

// The sized copy keeps zero bytes inside the text; a refused script is a normal outcome, so the
// result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    lumbre::app::InputScriptError error;
    lumbre::app::ParseInputScript(std::string(lumbre::fuzz::Text(data, size)), error);
    return 0;
}
