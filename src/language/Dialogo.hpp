#pragma once
// A conversation as the level designer writes it: the speaker of each sentence, the sentences
// in order and the prompt shown under a completely typed sentence. Shown exactly as written.

#include <string>
#include <vector>

#include "platform/FieldTraits.hpp"

namespace lumbre {

struct Dialogo {
    std::string nombre;                                // for the designer; never shown
    std::vector<std::string> participantesDelDialogo;  // one speaker per sentence, same order
    std::vector<std::string> sentenceList;
    std::string dialogoSiguiente;                      // e.g. "Pulsa B para seguir"
};

/// {"nombre": .., "participantesDelDialogo": [..], "sentenceList": [..], "dialogoSiguiente": ..};
/// a key left out keeps its empty value.
template <> struct FieldTraits<Dialogo> {
    static constexpr const char* kind = "dialogue";
    static std::string Read(const Value& v, LoadContext& ctx, Dialogo& out);
    static Value Write(const Dialogo& d);
};

}  // namespace lumbre
