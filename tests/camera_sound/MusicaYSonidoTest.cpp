// The menu music across the menu scenes, and the level's second song and reward sound.

#include <gtest/gtest.h>

#include "camera_sound/MusicaMenuNoDestruible.hpp"
#include "camera_sound/SonidoManagerExtras.hpp"
#include "core/EscenasEnCodigo.hpp"
#include "platform/AudioSource.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

using test::EscenasEnCodigo;

// Loads menu scenes built in code one after another to check that a single looping music outlives
// them, then drives the level's second song by direct calls. Each menu scene brings its own music
// object, so a change of menu makes a new copy meet the one held in the shared instance. The level
// scene is empty, so the removal of the music can be seen on its own. Results are read from the
// shared instance, the audio sources and the log once frames have run.
AudioClipRef Clip(const char* path, bool stream) { return std::make_shared<AudioClip>(AudioClip{path, stream}); }

/// A sound source that plays its clip in a loop from the moment it exists, as the data sets it.
AudioSource& Musica(GameObject& o, const char* path) {
    auto& fuente = o.AddComponent<AudioSource>();
    fuente.clip = Clip(path, true);
    fuente.loop = true;
    fuente.playOnAwake = true;
    fuente.channel = AudioChannel::Music;
    return fuente;
}

// The returned builder holds its own copy of the name, since the scene source stores it and runs
// it again at each load. A different name per scene lets Find tell whose copy is still alive.
EscenasEnCodigo::Builder EscenaConMusicaDeMenu(std::string nombre) {
    return [nombre](engine::Engine& e) {
        GameObject& o = e.NewObject(nombre, nullptr);
        Musica(o, "music/menu_theme.ogg");
        o.AddComponent<MusicaMenuNoDestruible>();
        return std::vector<GameObject*>{&o};
    };
}

// Only whole lines equal to the text count; a line that merely contains it adds nothing.
int CountLines(test::Harness& h, const std::string& line) {
    int n = 0;
    for (const auto& l : h.log().lines()) n += l == line;
    return n;
}

class MusicaDeMenu : public ::testing::Test {
protected:
    void SetUp() override {
        auto escenas = std::make_unique<EscenasEnCodigo>();
        escenas->Add("Menu", EscenaConMusicaDeMenu("MusicaMenu"))
            .Add("Tienda", EscenaConMusicaDeMenu("MusicaTienda"))
            .Add("Nivel1", [](engine::Engine&) { return std::vector<GameObject*>{}; });
        h.engine().setSceneSource(std::move(escenas));
    }
    test::Harness h;
};

TEST_F(MusicaDeMenu, OneMusicKeepsPlayingBetweenMenuScenes) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(2);
    // Kept for its identity: the check further down passes only if this same component is still
    // the shared instance after two more loads.
    MusicaMenuNoDestruible* musica = MusicaMenuNoDestruible::sharedInstance.get();
    ASSERT_NE(musica, nullptr);
    AudioSource* fuente = musica->gameObject().GetComponent<AudioSource>();
    EXPECT_TRUE(fuente->isPlaying());

    ASSERT_TRUE(h.LoadScene("Tienda"));
    h.RunFrames(2);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(2);
    EXPECT_EQ(MusicaMenuNoDestruible::sharedInstance.get(), musica);
    EXPECT_TRUE(fuente->isPlaying());
    // Tienda's copy gave way to the one that came from Menu, so no object of that name is left.
    EXPECT_EQ(h.engine().Find("MusicaTienda"), nullptr);
    // Three menu loads but one line: the copies that gave way did not log it.
    EXPECT_EQ(CountLines(h, "Hemos conseguido el comportamiento de la musica wiiiii"), 1);
}

/// Counts, late in every frame (after the starts and the ticks, before the removals), the menu
/// musics that are playing.
class OyenteDeMusicas final : public Component {
public:
    // Counts frames with more than one music playing, not musics, so a single bad frame fails the
    // test.
    int masQueUnaALaVez = 0;
    void LateUpdate() override {
        int sonando = 0;
        // Looks at top-level objects only. A root with the menu component must also carry an
        // AudioSource, because its state is read directly.
        for (GameObject* o : world().Roots())
            if (o->GetComponent<MusicaMenuNoDestruible>() && o->GetComponent<AudioSource>()->isPlaying()) ++sonando;
        if (sonando > 1) ++masQueUnaALaVez;
    }
    static void Describe(ClassBuilder<OyenteDeMusicas>&) {}
};

// Between the shipped menus one menu music plays in every frame: the next menu's copy removes
// itself at wake and never starts its sound.
TEST(MusicaDeMenuEnElJuego, OneMusicPlaysInEveryFrameFromMenuToMenu) {
    test::Harness h;
    h.settings().SetInt("Cambio", 1);
    ASSERT_TRUE(h.LoadScene("Menu"));
    GameObject& oyenteObj = h.Create("Oyente");
    // Without this the next scene load would remove the listener and leave the reference below
    // dangling.
    h.engine().DontDestroyOnLoad(oyenteObj);
    auto& oyente = oyenteObj.AddComponent<OyenteDeMusicas>();
    h.RunFrames(2);
    for (const char* escena : {"Tienda", "Menu", "MapaDeEcsenarios", "Creditos"}) {
        h.engine().LoadScene(escena);
        h.RunFrames(3);
    }
    EXPECT_EQ(oyente.masQueUnaALaVez, 0);
    EXPECT_TRUE(MusicaMenuNoDestruible::sharedInstance->gameObject().GetComponent<AudioSource>()->isPlaying());
}

TEST_F(MusicaDeMenu, ALevelRemovesItInItsFirstFrameAndTheNextMenuStartsAFreshOne) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    // Kept for its address alone: the level load below removes the object it points to.
    const MusicaMenuNoDestruible* primera = MusicaMenuNoDestruible::sharedInstance.get();

    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunFrames(1);
    EXPECT_FALSE(MusicaMenuNoDestruible::sharedInstance);
    EXPECT_EQ(h.engine().Find("MusicaMenu"), nullptr);

    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    ASSERT_TRUE(MusicaMenuNoDestruible::sharedInstance);
    EXPECT_NE(MusicaMenuNoDestruible::sharedInstance.get(), primera);
    EXPECT_TRUE(MusicaMenuNoDestruible::sharedInstance->gameObject().GetComponent<AudioSource>()->isPlaying());
}

class SegundaCancion : public ::testing::Test {
protected:
    // The reward source is built first because the manager refers to it, and that reference is set
    // before the first frame runs.
    void SetUp() override {
        GameObject& recompensa = h.Create("SonidoRecompensa");
        premio = &recompensa.AddComponent<AudioSource>();
        premio->clip = Clip("sounds/reward.wav", false);
        GameObject& o = h.Create("SonidoManagerExtras");
        cancion = &Musica(o, "music/level_theme_2.ogg");
        sonido = &o.AddComponent<SonidoManagerExtras>();
        sonido->audioEfectoRecompensaExtra.reset(premio);
        h.RunFrames(1);
    }
    test::Harness h;
    AudioSource* premio = nullptr;
    AudioSource* cancion = nullptr;
    SonidoManagerExtras* sonido = nullptr;
};

TEST_F(SegundaCancion, IsSilentUntilSwitchedOnAndRepeatedCallsChangeNothing) {
    EXPECT_EQ(SonidoManagerExtras::sharedInstance.get(), sonido);
    // The source was made with playOnAwake, yet after one frame with the manager beside it, it is
    // switched off.
    EXPECT_FALSE(cancion->enabled());
    EXPECT_FALSE(cancion->isPlaying());

    sonido->ActivarSonidoGeneralSegundaCancion();
    h.RunFrames(1);
    EXPECT_TRUE(cancion->isPlaying());
    // A volume below full shows that repeats do not reset it: ten more calls must leave 0.4.
    cancion->setVolume(0.4f);
    for (int i = 0; i < 10; ++i) sonido->ActivarSonidoGeneralSegundaCancion();
    EXPECT_TRUE(cancion->isPlaying());
    EXPECT_FLOAT_EQ(cancion->volume(), 0.4f);
}

TEST_F(SegundaCancion, OneSecondAtTheDoorHalvesItsVolumeAndLeavingStopsTheFade) {
    sonido->ActivarSonidoGeneralSegundaCancion();
    // Each call takes off one frame's share: 60 calls bring the volume from 1 to 0.5, about 1/120
    // each.
    for (int i = 0; i < 60; ++i) {
        h.RunFrames(1);
        sonido->DisminuirElSonidoGeneralSegundaCancion();
    }
    EXPECT_NEAR(cancion->volume(), 0.5f, 1e-3f);
    // A second of frames without calls changes nothing: the fade advances only when it is called.
    h.RunSeconds(1.0);
    EXPECT_NEAR(cancion->volume(), 0.5f, 1e-3f);
    // From 0.5, 60 more calls would reach zero; the other 30 check that it stops at exactly 0 and
    // does not go below.
    for (int i = 0; i < 90; ++i) {
        h.RunFrames(1);
        sonido->DisminuirElSonidoGeneralSegundaCancion();
    }
    EXPECT_EQ(cancion->volume(), 0.0f);
}

TEST_F(SegundaCancion, TheRewardSoundPlaysFromItsBeginning) {
    EXPECT_FALSE(premio->isPlaying());
    sonido->EfectoSonidoRecompensa();
    EXPECT_TRUE(premio->isPlaying());
}

}  // namespace
}  // namespace lumbre
