#pragma once
// The missions panel: shows the five counters, drives the daily reward button and runs the
// daily reset clock (the missions start again at every local midnight).

#include <chrono>
#include <cstdint>
#include <ratio>

#include "platform/Component.hpp"
#include "platform/DateTime.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Button;
class Label;

class MisionesDiariasGUI final : public Component {
public:
    /// A span of time in the clock's ticks (100 ns).
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    /// The first live instance; later ones stay unpublished.
    static Ref<MisionesDiariasGUI> sharedInstance;

    Ref<Label> resultadoMision1, resultadoMision2, resultadoMision3, resultadoMision4, resultadoMision5;
    /// The daily reward button; an Animator on its object takes the bool "Abriendo".
    Ref<Button> botonParaRecompensa;
    /// 1 = today's reward has been claimed.
    int seActivoElBotonDeRecompensaDiaria = 0;
    /// The next daily reset moment; the earliest date until the first frame tick moves it on.
    DateTime target{};
    /// `target` minus the local time, as last computed.
    TimeSpan remainingTime{};

    void TextosDeMisiones();
    /// True when all five missions are complete; sets the reward button's state.
    bool CompletoLasMisionesDiarias();
    void TiemposReestablecidos();
    /// Claims the day's reward (called by the reward button).
    void ActivarBotonMetodo();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<MisionesDiariasGUI>& c);

private:
    /// Clears the claimed mark and the five counters.
    void ReiniciarElDia();
    void EstadoAnimacionBoton(bool abriendo);
};

}  // namespace lumbre
