#include "level/ParedEntraSale.hpp"

#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr Color kColorSolido{1, 1, 1, 1};
constexpr Color kColorPasable{0.33f, 0.33f, 0.33f, 1};
constexpr int kOrdenSolido = 1;
constexpr int kOrdenPasable = -3;
}  // namespace

void ParedEntraSale::Start() {
    visibleElBloque = false;
    spriteBlock.reset(GetComponent<SpriteRenderer>());
    boxCol.reset(GetComponent<BoxCollider>());
    if (!spriteBlock || !boxCol)
        world().log().Write("ParedEntraSale: a '" + gameObject().name() + "' le falta SpriteRenderer o BoxCollider");
    StartRoutine("RutinaBloque", RutinaBloque());
}

void ParedEntraSale::Update() { EntraYSale(); }

void ParedEntraSale::EntraYSale() {
    if (boxCol) boxCol->setEnabled(visibleElBloque);
    if (SpriteRenderer* sprite = spriteBlock.get()) {
        sprite->materialColor = visibleElBloque ? kColorSolido : kColorPasable;
        sprite->sortingOrder = visibleElBloque ? kOrdenSolido : kOrdenPasable;
    }
}

Routine ParedEntraSale::RutinaBloque() {
    co_await WaitSeconds(tiempoDeEmpezarLaCorutina);
    while (ActivarWhile) {
        co_await WaitSeconds(tiempoDelBloqueAparece);
        visibleElBloque = true;
        co_await WaitSeconds(tiempoDelBloqueDesaparece);
        visibleElBloque = false;
    }
}

void ParedEntraSale::Describe(ClassBuilder<ParedEntraSale>& c) {
    c.field("visibleElBloque", &ParedEntraSale::visibleElBloque)
        .field("tiempoDelBloqueAparece", &ParedEntraSale::tiempoDelBloqueAparece)
        .field("tiempoDelBloqueDesaparece", &ParedEntraSale::tiempoDelBloqueDesaparece)
        .field("spriteBlock", &ParedEntraSale::spriteBlock)
        .field("boxCol", &ParedEntraSale::boxCol)
        .field("ActivarWhile", &ParedEntraSale::ActivarWhile)
        .field("tiempoDeEmpezarLaCorutina", &ParedEntraSale::tiempoDeEmpezarLaCorutina)
        .op("EntraYSale", &ParedEntraSale::EntraYSale);
}

}  // namespace lumbre
