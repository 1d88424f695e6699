// The boss-fight pickup: the heroine's touch drops all its objects at one random spot of the zone,
// moves the pickup to another and hides and disarms it; it is back `tiempoInst` seconds after she
// has left it; the dropped objects are gone after their lifetime.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "enemies/DamageAlEnemigo.hpp"
#include "enemies/Enemigos.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kZona{20, 6, 0};
constexpr Vec3 kLugar{0, 2, 0};
constexpr float kTiempoInst = 3;
constexpr float kDestruccion = 2;

struct Cristal {
    Harness h;
    EspiaDelPlayer* heroina = nullptr;
    DamageAlEnemigo* cristal = nullptr;

    explicit Cristal(int plantillas = 2, bool conZona = true) {
        heroina = &Tocador(h, {-30, 2, 0});
        GameObject& zona = h.Create("Zona", kZona);
        Armar(h, "Cristal", kLugar, [&](GameObject& o) {
            auto& caja = o.AddComponent<BoxCollider>();
            caja.isTrigger = true;
            o.AddComponent<SpriteRenderer>();
            cristal = &o.AddComponent<DamageAlEnemigo>();
            cristal->tiempoInst = kTiempoInst;
            cristal->tiempoDeDestruccion = kDestruccion;
            if (conZona) cristal->targetPos.reset(&zona);
            for (int i = 0; i < plantillas; ++i) cristal->objetosContraEnemigo.push_back(PlantillaVacia("Estrella"));
        });
        h.RunFrames(1);
    }
    GameObject& Objeto() const { return cristal->gameObject(); }
    bool Armado() const { return cristal->boxCol->enabled() && cristal->spr->enabled(); }
    void Tocar() {
        heroina->gameObject().setPosition(Objeto().position());
        h.RunFrames(2);
    }
    std::vector<GameObject*> Estrellas() {
        std::vector<GameObject*> out;
        for (GameObject* o : h.engine().Roots())
            if (o->name() == "Estrella") out.push_back(o);
        return out;
    }
};

TEST(DamageAlEnemigo, ATouchDropsEverythingAtOneSpotMovesHidesAndComesBack) {
    Cristal c;
    EXPECT_EQ(c.cristal->boxCol.get(), c.Objeto().GetComponent<BoxCollider>());
    EXPECT_EQ(c.cristal->spr.get(), c.Objeto().GetComponent<SpriteRenderer>());
    ASSERT_TRUE(c.Armado());

    c.Tocar();
    EXPECT_FALSE(c.cristal->boxCol->enabled());
    EXPECT_FALSE(c.cristal->spr->enabled());
    const Vec3 nuevo = c.Objeto().position();
    EXPECT_LE(std::abs(nuevo.x - kZona.x), 12.0f);
    EXPECT_FLOAT_EQ(nuevo.y, kZona.y);
    const auto estrellas = c.Estrellas();
    ASSERT_EQ(estrellas.size(), 2u);
    EXPECT_EQ(estrellas[0]->position(), estrellas[1]->position()) << "one spot for the whole drop";
    EXPECT_LE(std::abs(estrellas[0]->position().x - kZona.x), 12.0f);
    EXPECT_FLOAT_EQ(estrellas[0]->position().y, kZona.y);
    EXPECT_NE(estrellas[0]->position().x, nuevo.x) << "the drop and the new place are two draws";

    // Hiding switched the area off under her: that was her exit, so the wait has begun. She
    // stands where it went; it comes back there and she touches it again at once.
    c.heroina->gameObject().setPosition(nuevo);
    c.h.RunSeconds(kTiempoInst - 0.1);
    EXPECT_FALSE(c.Armado());
    EXPECT_EQ(c.Estrellas().size(), 0u) << "gone after their lifetime, hit or not";
    c.h.RunSeconds(0.2);
    EXPECT_FALSE(c.cristal->spr->enabled()) << "re-armed under her and touched again";
    EXPECT_EQ(c.Estrellas().size(), 2u);
    EXPECT_NE(c.Objeto().position(), nuevo);
}

// A second exit one second after the first (the area switched on again under her by someone
// else) starts a second wait; the first is not stopped and each re-arms in its turn.
TEST(DamageAlEnemigo, EveryExitStartsItsOwnWaitAndNoneIsStopped) {
    Cristal c;
    c.Tocar();
    c.h.RunSeconds(1);
    c.cristal->boxCol->setEnabled(true);
    c.Tocar();
    ASSERT_FALSE(c.Armado());
    c.heroina->gameObject().setPosition({-30, 2, 0});
    c.h.RunSeconds(kTiempoInst - 1 + 0.1);
    EXPECT_TRUE(c.Armado()) << "the first wait";
    c.cristal->boxCol->setEnabled(false);
    c.h.RunSeconds(1);
    EXPECT_TRUE(c.cristal->boxCol->enabled()) << "the second wait";
}

TEST(DamageAlEnemigo, WithNoTemplatesATouchOnlyMovesAndHides) {
    Cristal c(0);
    c.Tocar();
    EXPECT_FALSE(c.Armado());
    EXPECT_NE(c.Objeto().position(), kLugar);
    EXPECT_TRUE(c.Estrellas().empty());
}

TEST(DamageAlEnemigo, OthersThanThePlayerDoNothing) {
    Cristal c;
    Tocador(c.h, kLugar, {0.4f, 0.4f}, "DamageParaEnemigo");
    c.h.RunFrames(2);
    EXPECT_TRUE(c.Armado());
    EXPECT_EQ(c.Objeto().position(), kLugar);
}

TEST(DamageAlEnemigo, WithoutAZoneSaysSoAndStaysWhereItIs) {
    Cristal c(2, false);
    EXPECT_TRUE(c.h.log().Contains("DamageAlEnemigo: 'Cristal' no tiene targetPos"));
    c.Tocar();
    EXPECT_EQ(c.Objeto().position(), kLugar);
    EXPECT_TRUE(c.Estrellas().empty());
}

}  // namespace
}  // namespace lumbre::test
