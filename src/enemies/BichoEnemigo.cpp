/*
 * Moves its object along the waypoints in list order and back to the first, at a speed independent
 * of the frame rate. posActual is the point being approached, and it advances only on arrival.
 */
#include "enemies/BichoEnemigo.hpp"

#include <string>

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr Vec3 kMirandoDerecha{1, 1, 1};
constexpr Vec3 kMirandoIzquierda{-1, 1, 1};
}  // namespace

void BichoEnemigo::Start() {
    const std::string nombre = "BichoEnemigo: '" + gameObject().name() + "' ";
    if (wayPoints.empty()) world().log().Write(nombre + "no tiene puntos de ruta");
    for (std::size_t i = 0; i < wayPoints.size(); ++i)
        if (!wayPoints[i]) world().log().Write(nombre + "tiene vacío el punto de ruta " + std::to_string(i));
}

GameObject* BichoEnemigo::PuntoActual() const {
    if (posActual < 0 || posActual >= static_cast<int>(wayPoints.size())) return nullptr;
    return wayPoints[static_cast<std::size_t>(posActual)].get();
}

void BichoEnemigo::Update() {
    // A starting index outside the list (level data) begins the loop at its first point.
    if (posActual < 0 || posActual >= static_cast<int>(wayPoints.size())) posActual = 0;
    GameObject* punto = PuntoActual();
    // An empty entry halts the walk: the index does not advance past it, which is why Start logs
    // such entries.
    if (!punto) return;

    GameObject& o = gameObject();
    o.setPosition(MoveTowards(o.position(), punto->position(), velocidadBicho * world().time().deltaTime));
    if (SamePlace(o.position(), punto->position())) posActual += 1;
    // With three points, reaching index 2 makes it 3, which wraps to 0 before the facing is
    // chosen.
    if (posActual >= static_cast<int>(wayPoints.size())) posActual = 0;

    // Looks up the point again because the index may just have moved, so she turns on arrival. An
    // equal x faces left.
    if (GameObject* siguiente = PuntoActual())
        o.setLocalScale(o.position().x < siguiente->position().x ? kMirandoDerecha : kMirandoIzquierda);
}

void BichoEnemigo::Describe(ClassBuilder<BichoEnemigo>& c) {
    c.field("velocidadBicho", &BichoEnemigo::velocidadBicho)
        .field("posActual", &BichoEnemigo::posActual)
        .field("wayPoints", &BichoEnemigo::wayPoints);
}

}  // namespace lumbre
