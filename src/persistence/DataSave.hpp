#pragma once
// The saved record and its file form: one DataSave object in the MS-NRBF binary layout
// (header, library, class with members and types, the values, message end).

#include <cstdint>
#include <string>
#include <vector>

namespace lumbre {

struct DataSave {
    std::int32_t dineroDelJuego = 0;
    std::int32_t numeroDeVIdas = 0;
    std::int32_t nivelesDesbloqueados = 0;
    std::int32_t numeroDeListaPlayers = 0;
    std::int32_t numeroDeListaObjetos = 0;
    bool personajeComprado0 = false;
    bool objetoDComprado0 = false;
    friend bool operator==(const DataSave&, const DataSave&) = default;
};

/// The library name written into the file, in the form standard readers of the format expect.
inline constexpr const char* kDataSaveLibrary = "Lumbrevale, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> WriteDataSave(const DataSave& data);

/// Reads one DataSave; on a mismatch returns false and says in `error` what was wrong and where.
/// Any library name is accepted; everything else is checked, and nothing past the end is read.
bool ReadDataSave(const std::vector<std::uint8_t>& bytes, DataSave& out, std::string& error);

}  // namespace lumbre
