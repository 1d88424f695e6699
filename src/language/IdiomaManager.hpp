#pragma once
// The language manager: holds the text table of the current language (Spanish or English) and
// answers every lookup of a text key, falling back to the caller's own text.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class IdiomaManager final : public Component {
public:
    enum class Idioma : std::int32_t { esp = 0, eng = 1 };
    /// A text table: text key → the text shown.
    using Tabla = std::map<std::string, std::string, std::less<>>;

    /// The first live manager; later ones stay unpublished.
    static Ref<IdiomaManager> sharedinstance;
    /// A registered manager exists and holds a table.
    static bool iniciandoTextos();

    /// The stored choice: 1 = Spanish, 2 = English, anything else = no choice made.
    int idIdioma = 0;
    /// False until 2 s after the first table load; while false the table follows the language every tick.
    bool seEjecutoTexto = false;
    Idioma idiomaActual = Idioma::esp;
    Tabla diccionarioIdiomas;

    /// The current table's text for `id`, or `textoActual` unchanged when the table lacks it.
    std::string ObteniendoTextosDic(std::string_view id, const std::string& textoActual) const;
    /// The registered manager's text for `id`, or `textoActual` when there is no manager or no such key.
    static std::string Traducido(std::string_view id, const std::string& textoActual);
    /// Rebuilds the table of `idiomaActual` and schedules "PararTexto" 2 s later.
    void LeyendoTextos();
    void PararTexto();
    /// The language was changed in the options: takes the stored choice, rebuilds the table and
    /// translates every localized label of the scene again.
    void AplicarIdiomaGuardado();

    static Tabla textosSpanish();
    static Tabla textosEnglish();
    /// The Spanish and the English text of `clave` (the key itself where a table lacks it), for a
    /// notice, which is shown in the player's language.
    static std::pair<std::string, std::string> EnAmbosIdiomas(std::string_view clave);

    void Awake() override;
    void Update() override;
    static void Describe(ClassBuilder<IdiomaManager>& c);

private:
    /// Reads the stored choice code and, when it names a language, makes it the current one.
    void TomarEleccionGuardada();

    bool paradaPendiente_ = false;  // a "PararTexto" call is waiting
};

template <> struct EnumNames<IdiomaManager::Idioma> {
    static constexpr std::array<std::string_view, 2> names = {"esp", "eng"};
};

}  // namespace lumbre
