#pragma once
// The companion of save.dat that keeps every bought flag (save.dat itself keeps only entry 0 of
// each list and stays byte for byte as other programs read it). A text file of two lines:
//   personajeCompradoCheck 1 0 1
//   objetoDcompradoCheck 1 0 0

#include <string>
#include <string_view>
#include <vector>

namespace lumbre {

struct BoughtLists {
    std::vector<bool> personajeCompradoCheck;
    std::vector<bool> objetoDcompradoCheck;
    friend bool operator==(const BoughtLists&, const BoughtLists&) = default;
};

/// The file name beside save.dat.
inline constexpr const char* kBoughtListsFile = "comprados.dat";

std::string WriteBoughtLists(const BoughtLists& lists);

/// Reads both lists; on anything unexpected returns false, leaves `out` alone and says in `error`
/// which line is wrong and why.
bool ReadBoughtLists(std::string_view text, BoughtLists& out, std::string& error);

}  // namespace lumbre
