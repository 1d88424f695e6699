#pragma once
// The running order of a cinematic: shows its shots one at a time, each with its illustration,
// for as long as the shot's caption takes to type plus a reading pause, then runs its end actions.

#include <vector>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"
#include "platform/Ui.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class GameObject;

class SecuenciaCinematica final : public Component {
public:
    /// The shots in order, each usually holding a caption; hidden until their turn.
    std::vector<Ref<GameObject>> tomas;
    /// Entry i is shown behind shot i; the same object over several shots stays shown. A shot
    /// past the end of the list keeps the last illustration.
    std::vector<Ref<GameObject>> ilustraciones;
    /// Seconds of game time before the first shot (the opening fade plays meanwhile).
    float esperaInicial = 0.5f;
    /// Seconds a shot stays once its caption is typed (the whole shot when it has none).
    float segundosDeLectura = 2.5f;
    /// Run once the last shot's time is over.
    std::vector<ButtonAction> alTerminar;

    Routine Reproducir();
    /// Holds the cinematic on the shot it shows (a skip): no later shot comes up while it closes.
    void Detener();

    void Awake() override;
    void Start() override;
    static void Describe(ClassBuilder<SecuenciaCinematica>& c);

private:
    /// Hides `anterior` and shows `siguiente` when they differ.
    static void Cambiar(Ref<GameObject>& anterior, const Ref<GameObject>& siguiente);
    /// How long shot `toma` stays on screen, read once its caption has started.
    float SegundosDeToma(const GameObject& toma) const;
};

}  // namespace lumbre
