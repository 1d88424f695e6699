// The four kinds of items on the heroine's touch, and the reward operations.

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "core/Collectables.hpp"
#include "core/TinyLevel.hpp"
#include "platform/SpriteRenderer.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

// Places items in a tiny level and moves the heroine onto them, or calls the item's operations
// directly, then reads the gains from the record, the missions, the heroine and the level master.
// Tables of cases cover each kind of item and the limits of the potion. Tests of the touch need a
// few frames after each move, since the pick-up comes from the physics contact, while direct calls
// are checked at once.
struct Item {
    GameObject* object;
    Collectables* item;
};

// Returns both the object and its component, which the setup lambda hands out through the captured
// pointer. The static body keeps the item in place without falling, and the trigger shape reports
// a touch without blocking the heroine.
Item PonerItem(Harness& h, TipoDeItem tipo, Vec3 at, std::string name = "Item") {
    Collectables* item = nullptr;
    GameObject& o = Armar(h, std::move(name), at, [&](GameObject& obj) {
        obj.AddComponent<Body>().type = BodyType::Static;
        obj.AddComponent<CapsuleCollider>().isTrigger = true;
        obj.AddComponent<SpriteRenderer>();
        obj.AddComponent<AudioSource>();
        item = &obj.AddComponent<Collectables>();
        item->tipo = tipo;
        // The effect is found again by this name, so the touch test depends on it.
        item->particula = PlantillaVacia("Destello");
    });
    return {&o, item};
}

// Expected gains of one touch. Lives are compared as a difference, the other counters as totals
// that start at zero.
struct Ganancia {
    TipoDeItem tipo;
    int vidas, monedas, monedasDeMision, corazones;
    double efectoSegundos;
};

// The enumerator's value is the index into the name table, so names must stay in the order of the
// enumerators, starting from zero.
std::string_view NombreDelTipo(TipoDeItem tipo) { return EnumNames<TipoDeItem>::names[static_cast<std::size_t>(tipo)]; }

void PrintTo(const Ganancia& g, std::ostream* os) {
    *os << NombreDelTipo(g.tipo) << ": lives +" << g.vidas << ", coins +" << g.monedas << ", mission coins +"
        << g.monedasDeMision << ", hearts +" << g.corazones << ", effect " << g.efectoSegundos << " s";
}

class CollectablesGanancia : public ::testing::TestWithParam<Ganancia> {};

TEST_P(CollectablesGanancia, TouchGivesItsGainOnceAndLeavesAnEffectForItsLifetime) {
    const Ganancia g = GetParam();
    Harness h;
    TinyLevel nivel(h);
    h.RunSeconds(0.5);  // the heroine lands at the start point
    // The record starts with some lives already, so only the difference tells what the item gave.
    const int vidas = nivel.record->numeroDeVIdas;
    Item it = PonerItem(h, g.tipo, {3, 0.7f, 0});
    // Turns empty when the object is destroyed, which lets the end of the test ask about it
    // without touching the raw pointer.
    Ref<GameObject> item(it.object);

    nivel.Llevar({3, 0.7f, 0});
    h.RunFrames(3);
    EXPECT_EQ(nivel.record->numeroDeVIdas - vidas, g.vidas);
    EXPECT_EQ(nivel.record->dineroDelJuego, g.monedas);
    EXPECT_EQ(nivel.misiones->numeroDeMonedasGanadas, g.monedasDeMision);
    EXPECT_EQ(nivel.player->numeroDeCorazones, g.corazones);
    ASSERT_TRUE(item);
    // Once taken, the item is hidden and can't be touched, but its object stays for a while.
    EXPECT_FALSE(it.object->GetComponent<SpriteRenderer>()->enabled());
    EXPECT_FALSE(it.object->GetComponent<CapsuleCollider>()->enabled());
    ASSERT_NE(h.engine().Find("Destello"), nullptr);

    // Stepping out and back in gives nothing more.
    nivel.Llevar({6, 0.7f, 0});
    h.RunFrames(3);
    nivel.Llevar({3, 0.7f, 0});
    h.RunFrames(3);
    EXPECT_EQ(nivel.record->dineroDelJuego, g.monedas);
    EXPECT_EQ(nivel.player->numeroDeCorazones, g.corazones);

    // The effect must be gone after its own lifetime while the item still exists. The rest of the
    // 2.5 seconds then outlasts the item: for the potion that is 2.0 and then 0.5.
    h.RunSeconds(g.efectoSegundos);
    EXPECT_EQ(h.engine().Find("Destello"), nullptr);
    EXPECT_TRUE(item);
    h.RunSeconds(2.5 - g.efectoSegundos);
    EXPECT_FALSE(item);
}

// The potion's row is all zeros because it gives health, which has its own cases below. Coins
// count twice, 10 in the record and 10 for the mission.
INSTANTIATE_TEST_SUITE_P(Kinds, CollectablesGanancia,
                         ::testing::Values(Ganancia{TipoDeItem::vida, 1, 0, 0, 0, 0.5},
                                           Ganancia{TipoDeItem::posionDeVida, 0, 0, 0, 0, 2.0},
                                           Ganancia{TipoDeItem::corazon, 0, 0, 0, 1, 0.6},
                                           Ganancia{TipoDeItem::dineroDelJuego, 0, 10, 10, 0, 0.5}),
                         [](const auto& info) { return CamelName(NombreDelTipo(info.param.tipo)); });

TEST(Collectables, FiveHeartsOfALevelMakeFive) {
    Harness h;
    TinyLevel nivel(h);
    h.RunSeconds(0.5);
    // Hearts stand at x = 2, 4, 6, 8 and 10, each placed just before she is moved onto it.
    for (int i = 0; i < 5; ++i) {
        const float x = 2.0f + 2.0f * static_cast<float>(i);
        PonerItem(h, TipoDeItem::corazon, {x, 0.7f, 0}, "Corazon" + std::to_string(i));
        nivel.Llevar({x, 0.7f, 0});
        h.RunFrames(3);
    }
    EXPECT_EQ(nivel.player->numeroDeCorazones, 5);
}

TEST(Collectables, OtherObjectsDoNotPickUp) {
    Harness h;
    TinyLevel nivel(h);
    Item it = PonerItem(h, TipoDeItem::dineroDelJuego, {3, 0.7f, 0});
    Armar(h, "Caja", {3, 0.7f, 0}, [](GameObject& o) {
        o.AddComponent<Body>();
        o.AddComponent<BoxCollider>();
    });
    h.RunFrames(5);
    EXPECT_EQ(nivel.record->dineroDelJuego, 0);
    EXPECT_TRUE(it.object->GetComponent<CapsuleCollider>()->enabled());
}

struct Pocion {
    const char* name;
    float saludAntes, valor, saludDespues;
};

void PrintTo(const Pocion& p, std::ostream* os) {
    *os << p.name << ": health " << p.saludAntes << " plus " << p.valor << " makes " << p.saludDespues;
}

class CollectablesPocion : public ::testing::TestWithParam<Pocion> {};

TEST_P(CollectablesPocion, GivesHealthUpToFull) {
    const Pocion p = GetParam();
    Harness h;
    TinyLevel nivel(h);
    // Far from the heroine, so that only the direct call to Recoger can use it up.
    Item it = PonerItem(h, TipoDeItem::posionDeVida, {50, 5, 0});
    it.item->valorIncrementoSalud = p.valor;
    h.RunFrames(2);
    nivel.master->hp = p.saludAntes;
    it.item->Recoger();
    EXPECT_FLOAT_EQ(nivel.master->hp, p.saludDespues);
}

// The last case would reach 0.75 + 0.5 = 1.25 and is cut to 1.
INSTANTIATE_TEST_SUITE_P(Health, CollectablesPocion,
                         ::testing::Values(Pocion{"AtFullHealthStaysFull", 1.0f, 0.5f, 1.0f},
                                           Pocion{"AddsItsValue", 0.25f, 0.5f, 0.75f},
                                           Pocion{"StopsAtFull", 0.75f, 0.5f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Collectables, RewardOperationsAddToTheRecordAndCapThePotion) {
    Harness h;
    TinyLevel nivel(h);
    Item it = PonerItem(h, TipoDeItem::vida, {50, 5, 0});
    h.RunFrames(1);
    // Both operations work on an item of kind vida: they add to the record whatever the item's
    // kind. Lives go from 3 to 6.
    it.item->AumentarVidasPorPublicidad(3);
    it.item->AumentarDineroPorPublicidad(25);
    EXPECT_EQ(nivel.record->numeroDeVIdas, 6);
    EXPECT_EQ(nivel.record->dineroDelJuego, 25);

    // The call limits the item's own value to 1: 2.5 becomes 1, while 0.4 stays. The argument does
    // not show in either result.
    it.item->valorIncrementoSalud = 2.5f;
    it.item->CogerpuntosDeSalud(0.1f);
    EXPECT_FLOAT_EQ(it.item->valorIncrementoSalud, 1.0f);
    it.item->valorIncrementoSalud = 0.4f;
    it.item->CogerpuntosDeSalud(0.9f);
    EXPECT_FLOAT_EQ(it.item->valorIncrementoSalud, 0.4f);
}

TEST(Collectables, CountersAtTheTopOfTheirRangeStayThere) {
    constexpr int kTope = std::numeric_limits<int>::max();
    Harness h;
    TinyLevel nivel(h);
    h.RunSeconds(0.5);
    // With both counters at the largest int, adding 10, 25 or 3 would overflow, which is undefined
    // for signed numbers, so the sums have to stop at the top.
    nivel.record->dineroDelJuego = kTope;
    nivel.record->numeroDeVIdas = kTope;
    Item moneda = PonerItem(h, TipoDeItem::dineroDelJuego, {3, 0.7f, 0});
    nivel.Llevar({3, 0.7f, 0});
    h.RunFrames(3);
    moneda.item->AumentarVidasPorPublicidad(3);
    moneda.item->AumentarDineroPorPublicidad(25);
    EXPECT_EQ(nivel.record->dineroDelJuego, kTope);
    EXPECT_EQ(nivel.record->numeroDeVIdas, kTope);
}

}  // namespace
}  // namespace lumbre::test
