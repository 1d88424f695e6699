/*
 * Converts a conversation between its structure and a keyed value. Read hands each key to the
 * reader of that member's type and returns an empty string on success or the error text; Write
 * produces the same four keys that Read accepts.
 */
#include "language/Dialogo.hpp"

namespace lumbre {

std::string FieldTraits<Dialogo>::Read(const Value& v, LoadContext& ctx, Dialogo& out) {
    auto* map = v.as<ValueMap>();
    if (!map) return std::string("expected a conversation {\"sentenceList\": [...], ...}, got ") + v.kindName();
    // Filled apart from out, so a failure at any key leaves the caller's conversation as it was.
    Dialogo dialogo;
    for (const auto& [key, value] : *map) {
        std::string err;
        if (key == "nombre")
            err = FieldTraits<std::string>::Read(value, ctx, dialogo.nombre);
        else if (key == "participantesDelDialogo")
            err = FieldTraits<std::vector<std::string>>::Read(value, ctx, dialogo.participantesDelDialogo);
        else if (key == "sentenceList")
            err = FieldTraits<std::vector<std::string>>::Read(value, ctx, dialogo.sentenceList);
        else if (key == "dialogoSiguiente")
            err = FieldTraits<std::string>::Read(value, ctx, dialogo.dialogoSiguiente);
        else
            return "unknown key \"" + key + "\" in a conversation";
        // The key is put before the nested error, so the message names the member it came from.
        if (!err.empty()) return "\"" + key + "\": " + err;
    }
    out = std::move(dialogo);
    return {};
}

Value FieldTraits<Dialogo>::Write(const Dialogo& d) {
    ValueMap map;
    map["nombre"] = Value{d.nombre};
    map["participantesDelDialogo"] = FieldTraits<std::vector<std::string>>::Write(d.participantesDelDialogo);
    map["sentenceList"] = FieldTraits<std::vector<std::string>>::Write(d.sentenceList);
    map["dialogoSiguiente"] = Value{d.dialogoSiguiente};
    return Value{std::move(map)};
}

}  // namespace lumbre
