#pragma once
// Filling the marks of a translated text ("{M}", "{A}", …) with values.

#include <string>
#include <string_view>

namespace lumbre {

/// `texto` with every `marca` replaced by `valor`.
inline std::string ReemplazarMarca(std::string texto, std::string_view marca, const std::string& valor) {
    for (std::size_t at = texto.find(marca); at != std::string::npos; at = texto.find(marca, at + valor.size()))
        texto.replace(at, marca.size(), valor);
    return texto;
}

}  // namespace lumbre
