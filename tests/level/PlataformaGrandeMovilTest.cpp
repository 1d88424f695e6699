// The large platform waits `demoraDeEmpezarAMover` after the heroine steps into its area, hums,
// and — once the returns started while it waited have landed, 3 s later — carries her to its
// marker, where the hum stops. 3 s after she leaves it is back where it started, in one jump.
// Its sparks run while she is in the area.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio/ToneFile.hpp"
#include "core/CheckGround.hpp"
#include "core/TinyLevel.hpp"
#include "level/PlataformaGrandeMovil.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre::test {
namespace {

/// Records when the player steps into and out of the platform's area.
class EspiaArea final : public Component {
public:
    // Engine times in seconds. Subir and Bajar also watch the list lengths to notice a new entry
    // or exit.
    std::vector<double> entradas, salidas;
    // The spy sits on the platform object itself, so it hears the area's events; the tag check
    // leaves out whatever is not the heroine.
    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().CompareTag("Player")) entradas.push_back(world().time().time);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.gameObject().CompareTag("Player")) salidas.push_back(world().time().time);
    }
    static void Describe(ClassBuilder<EspiaArea>&) {}
};

constexpr Vec3 kInicio{0, 3, 0};
// Six units along x from the start, so at kSpeed = 2 the trip takes 3 s.
constexpr Vec3 kDestino{6, 3, 0};
constexpr Vec3 kLejos{-20, 1, 0};  // on the ground, far from the platform
constexpr float kSpeed = 2.0f;

struct Escena {
    // The heroine starts at kLejos, off the platform, so the wait does not begin until a test
    // calls Subir. With conDestino false the platform's target stays unset.
    explicit Escena(Harness& harness, float demora = 1.0f, bool conDestino = true)
        : h(harness), nivel(harness, kLejos) {
        h.engine().mutableRegistry().Add<EspiaArea>("EspiaArea");
        nivel.AgregarSensorDePies();

        objeto = &Armar(h, "PlataformaGrande", kInicio, [&](GameObject& o) {
            o.setTag("Plataform");
            o.AddComponent<Body>().type = BodyType::Kinematic;
            o.AddComponent<BoxCollider>().size = {3, 0.5f};
            // Second box, a trigger above the solid one: centred 0.75 up and 1 high, it covers
            // 0.25 to 1.25 above the platform's centre, so it begins exactly at the surface she
            // stands on.
            auto& area = o.AddComponent<BoxCollider>();
            area.isTrigger = true;
            area.size = {2.6f, 1.0f};
            area.offset = {0, 0.75f};
            audio = &o.AddComponent<AudioSource>();
            audio->clip = WriteTone(h.dataDir() / "zumbido.wav", {.hz = 110, .seconds = 1});
            audio->loop = true;
            GameObject& chispas = h.Create("Chispas", kInicio + Vec3{0, -0.3f, 0}, &o);
            chispas_ = &chispas.AddComponent<ParticleEmitter>();
            chispas_->rate = 20;
            chispas_->playOnStart = false;
            plataforma = &o.AddComponent<PlataformaGrandeMovil>();
            plataforma->speed = kSpeed;
            plataforma->demoraDeEmpezarAMover = demora;
            espia = &o.AddComponent<EspiaArea>();
            if (conDestino) {
                destino = &h.Create("Destino", kDestino, &o);  // inside the template, like the level's
                plataforma->target.reset(destino);
            }
        });
    }

    ParticleEmitter& Chispas() const { return *chispas_; }
    double Ahora() const { return h.engine().time().time; }
    // Takes an absolute engine time, not a duration; a moment already past runs nothing.
    void HastaElSegundo(double t) {
        if (t > Ahora()) h.RunSeconds(t - Ahora());
    }
    /// Puts the heroine on the platform and returns when she is in its area.
    double Subir() {
        // Counted before the move, so that on a second visit the earlier entries do not end the
        // loop at once.
        const std::size_t antes = espia->entradas.size();
        // Her centre goes 1.0 above the platform's: 0.25 up to its surface, 0.7 from her feet to
        // her centre and 0.05 of gap. Taken from the current position, this works at the marker as
        // well as at the start.
        nivel.Llevar(objeto->position() + Vec3{0, 0.25f + 0.7f + 0.05f, 0});
        for (int i = 0; i < 10 && espia->entradas.size() == antes; ++i) h.RunFrames(1);
        EXPECT_GT(espia->entradas.size(), antes) << "she never got into the area";
        // This is the time after the frame that showed the entry, so it can trail the real one
        // slightly; the tests leave 0.05 s or more around each deadline for that.
        return Ahora();
    }
    /// Takes the heroine far away and returns when she is out of the area.
    double Bajar() {
        const std::size_t antes = espia->salidas.size();
        nivel.Llevar(kLejos);
        for (int i = 0; i < 10 && espia->salidas.size() == antes; ++i) h.RunFrames(1);
        EXPECT_GT(espia->salidas.size(), antes) << "she never left the area";
        return Ahora();
    }
    // Straight-line distance without a sign, so a move in a wrong direction counts too.
    float DesdeElInicio() const { return (objeto->position() - kInicio).length(); }

    Harness& h;
    TinyLevel nivel;
    GameObject* objeto = nullptr;
    // Stays null when the scene is built without a marker.
    GameObject* destino = nullptr;
    AudioSource* audio = nullptr;
    PlataformaGrandeMovil* plataforma = nullptr;
    EspiaArea* espia = nullptr;

private:
    ParticleEmitter* chispas_ = nullptr;
};

TEST(PlataformaGrandeMovil, WaitsThenCarriesTheHeroineToTheMarkerAndJumpsBackAfterSheLeaves) {
    Harness h;
    Escena e(h);
    e.Chispas().Play();  // whatever the sparks did before, the platform starts with them off
    h.RunSeconds(3.5);   // resting long enough for its returns to be landing
    EXPECT_FALSE(e.Chispas().isPlaying());
    // The marker was created as a child and would travel with the platform; detached, it keeps its
    // place in the world and can be reached.
    EXPECT_EQ(e.destino->parent(), nullptr);
    EXPECT_EQ(e.destino->position(), kDestino);
    EXPECT_EQ(e.plataforma->start, kInicio);
    EXPECT_EQ(e.objeto->position(), kInicio);
    EXPECT_FALSE(e.audio->isPlaying());

    const double entra = e.Subir();
    EXPECT_TRUE(e.Chispas().isPlaying());
    e.HastaElSegundo(entra + 1.0 - 0.05);
    // She has been in the area for almost a second, yet the flag is still false: it tells that the
    // wait is over, not that she is there.
    EXPECT_FALSE(e.plataforma->playerEstaEnPlataforma);
    EXPECT_FALSE(e.audio->isPlaying());
    EXPECT_EQ(e.objeto->position(), kInicio);
    e.HastaElSegundo(entra + 1.0 + 0.05);
    EXPECT_TRUE(e.plataforma->playerEstaEnPlataforma);
    EXPECT_TRUE(e.audio->isPlaying());

    // The returns started while it waited still land for 3 s: it stays at its start.
    const float paso = kSpeed * h.engine().time().fixedDeltaTime;
    // Looks at every frame up to 3.9 s after she came. One step of travel is tolerated, because
    // the platform may advance by a step before a landing return puts it back.
    while (e.Ahora() < entra + 1.0 + 3.0 - 0.1) {
        h.RunFrames(1);
        ASSERT_LE(e.DesdeElInicio(), paso + 1e-4f) << (e.Ahora() - entra) << " s after she came";
    }
    // One second after the last of those returns, so about 2 units of travel are expected, give or
    // take three physics steps.
    e.HastaElSegundo(entra + 1.0 + 3.0 + 1.0);
    EXPECT_NEAR(e.DesdeElInicio(), kSpeed * 1.0f, 3 * paso) << "on its way at its speed";
    EXPECT_NEAR(e.objeto->position().y, kInicio.y, 1e-4f);
    EXPECT_TRUE(e.audio->isPlaying());
    EXPECT_EQ(e.nivel.playerObject->parent(), e.objeto) << "she rides it";

    // 1 s of wait, 3 s of returns and 6 units at speed 2: she arrives 7 s after stepping in.
    const double llega = entra + 1.0 + 3.0 + (kDestino - kInicio).length() / kSpeed;
    e.HastaElSegundo(llega - 0.2);
    // With 0.2 s to go about 0.4 units remain, more than one step, so it cannot have arrived yet.
    EXPECT_GT((kDestino - e.objeto->position()).length(), paso);
    EXPECT_TRUE(e.audio->isPlaying());
    e.HastaElSegundo(llega + 0.2);
    EXPECT_EQ(e.objeto->position(), kDestino);
    EXPECT_FALSE(e.audio->isPlaying()) << "the hum stops at the marker";
    EXPECT_TRUE(e.plataforma->playerEstaEnPlataforma);
    EXPECT_TRUE(e.Chispas().isPlaying());
    EXPECT_NEAR(e.nivel.playerObject->position().x, kDestino.x, 0.1f) << "she came along";
    h.RunSeconds(1);
    EXPECT_EQ(e.objeto->position(), kDestino);

    const double sale = e.Bajar();
    EXPECT_FALSE(e.plataforma->playerEstaEnPlataforma);
    EXPECT_FALSE(e.Chispas().isPlaying());
    // The return counts from her leaving: still at the marker at 2.9 s, at the start by 3.1 s. A
    // platform travelling back at speed 2 would need 3 s for the way, so the narrow window proves
    // the jump.
    e.HastaElSegundo(sale + 3.0 - 0.1);
    EXPECT_EQ(e.objeto->position(), kDestino) << "halted where she left it";
    e.HastaElSegundo(sale + 3.0 + 0.1);
    EXPECT_EQ(e.objeto->position(), kInicio) << "back in one jump";
    // Two more seconds show that it does not set off again on its own.
    h.RunSeconds(2);
    EXPECT_EQ(e.objeto->position(), kInicio);
    EXPECT_FALSE(e.audio->isPlaying());
}

TEST(PlataformaGrandeMovil, LeavingBeforeTheStartSendsItOffAloneAndItStaysAtTheMarker) {
    Harness h;
    Escena e(h);
    h.RunSeconds(0.5);
    // She is gone again about 0.3 s into the 1 s wait, so her exit comes before the platform has
    // started.
    const double entra = e.Subir();
    h.RunSeconds(0.3);
    e.Bajar();
    EXPECT_FALSE(e.Chispas().isPlaying());
    e.HastaElSegundo(entra + 1.0 + 0.05);
    EXPECT_TRUE(e.plataforma->playerEstaEnPlataforma) << "leaving did not stop the wait";
    EXPECT_TRUE(e.audio->isPlaying());

    // Same sum as when she rides along, 7 s after she stepped in: her absence changes nothing in
    // the schedule.
    const double llega = entra + 1.0 + 3.0 + (kDestino - kInicio).length() / kSpeed;
    e.HastaElSegundo(llega + 0.2);
    EXPECT_EQ(e.objeto->position(), kDestino);
    EXPECT_FALSE(e.audio->isPlaying());
    // Longer than the 3 s a return takes, so one scheduled by her early exit would have shown by
    // now.
    h.RunSeconds(5);
    EXPECT_EQ(e.objeto->position(), kDestino) << "nobody left it, so it stays";

    h.RunSeconds(0.1);
    e.Subir();
    // Outlasts the 1 s wait, so the platform has started again before she leaves; this time the
    // exit does bring it back.
    h.RunSeconds(1.5);
    const double sale = e.Bajar();
    e.HastaElSegundo(sale + 3.1);
    EXPECT_EQ(e.objeto->position(), kInicio);
}

TEST(PlataformaGrandeMovil, SteppingInAgainWhileItWaitsRestartsTheWait) {
    Harness h;
    Escena e(h, 1.5f);
    h.RunSeconds(0.5);
    e.Subir();
    h.RunSeconds(0.5);
    e.Bajar();
    h.RunSeconds(0.2);
    // About 0.7 s after the first entry. The first wait would end some 0.8 s from here, so finding
    // the platform still idle at 1.45 s shows that only the second wait counts.
    const double otraVez = e.Subir();
    EXPECT_TRUE(e.Chispas().isPlaying());
    e.HastaElSegundo(otraVez + 1.5 - 0.05);  // well past the first wait's end
    EXPECT_FALSE(e.plataforma->playerEstaEnPlataforma);
    EXPECT_FALSE(e.audio->isPlaying());
    e.HastaElSegundo(otraVez + 1.5 + 0.05);
    EXPECT_TRUE(e.plataforma->playerEstaEnPlataforma);
    EXPECT_TRUE(e.audio->isPlaying());
}

TEST(PlataformaGrandeMovil, WithoutMarkerItStaysWhereItIs) {
    Harness h;
    Escena e(h, 1.0f, false);
    // Long enough for the returns begun at rest to be landing, as in the run with a marker.
    h.RunSeconds(4);
    EXPECT_EQ(e.objeto->position(), kInicio);
    EXPECT_FALSE(e.Chispas().isPlaying());
    e.Subir();
    // Covers the 1 s wait and the 3 s of returns, after which a platform with a marker would set
    // off.
    h.RunSeconds(4);
    EXPECT_EQ(e.objeto->position(), kInicio);
    const double sale = e.Bajar();
    e.HastaElSegundo(sale + 4);
    EXPECT_EQ(e.objeto->position(), kInicio);
}

}  // namespace
}  // namespace lumbre::test
