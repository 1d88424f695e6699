// A caption of the shipped final cinematic as the player sees it while it is typed: every letter
// appears where it stays once the sentence is complete, so no word jumps to the next line.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/presentation/UiLayout.hpp"
#include "language/DialogosCinematicas.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "presentation/DrawingPresenter.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr int kBrillo = 150;   // the caption's cream letters on the dark panel
constexpr int kHolguraPx = 1;  // anti-aliased edges may differ by a pixel
constexpr int kPixelesSueltosPermitidos = 4;
constexpr int kAltoDeUnaLineaPx = 40;  // the caption's letters and their descenders on one line
constexpr int kMargenDeLetraPx = 4;    // letters stand a little in from their start, each its own way

/// Which pixels of a rectangle of the drawn frame are lit by letters.
using Mascara = std::vector<bool>;

class DialogosCinematicasEnPantalla : public ::testing::Test {
protected:
    void SetUp() override {
        presenter = DrawWithSdl(h);
        ASSERT_NE(presenter, nullptr);
    }

    Mascara Captura(const engine::UiBox& caja) {
        const auto archivo = h.dataDir() / "captura.png";
        EXPECT_TRUE(presenter->SaveScreenshot(h.engine(), archivo.string()));
        SDL_Surface* cargada = IMG_Load(archivo.string().c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(cargada, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(cargada);
        Mascara m(std::size_t(caja.w * caja.h), false);
        for (int y = 0; y < int(caja.h); ++y)
            for (int x = 0; x < int(caja.w); ++x) {
                const auto* fila = static_cast<const Uint8*>(rgba->pixels) + (int(caja.y) + y) * rgba->pitch;
                m[std::size_t(y * int(caja.w) + x)] = fila[(int(caja.x) + x) * 4 + 1] > kBrillo;
            }
        SDL_FreeSurface(rgba);
        return m;
    }

    Harness h;
    SdlPresenter* presenter = nullptr;
};

/// Lit pixels of `parcial` with no lit pixel of `completa` within the tolerance.
int PixelesFueraDeSitio(const Mascara& parcial, const Mascara& completa, int ancho) {
    const int alto = int(parcial.size()) / ancho;
    int fuera = 0;
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) {
            if (!parcial[std::size_t(y * ancho + x)]) continue;
            bool cerca = false;
            for (int dy = -kHolguraPx; dy <= kHolguraPx && !cerca; ++dy)
                for (int dx = -kHolguraPx; dx <= kHolguraPx && !cerca; ++dx) {
                    const int cx = x + dx, cy = y + dy;
                    cerca = cx >= 0 && cy >= 0 && cx < ancho && cy < alto && completa[std::size_t(cy * ancho + cx)];
                }
            fuera += !cerca;
        }
    return fuera;
}

TEST_F(DialogosCinematicasEnPantalla, ALongEnglishSentenceIsTypedWithinTheLinesItEndsIn) {
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("CinematicaFinal"));
    h.RunFrames(1);
    // The English sentence that runs over one line of the caption.
    GameObject* toma = h.FindAnywhere("Toma11");
    ASSERT_NE(toma, nullptr);
    DialogosCinematicas* leyenda = toma->GetComponent<DialogosCinematicas>();
    ASSERT_NE(leyenda, nullptr);
    ASSERT_EQ(leyenda->key, "UI_DIALOGO11_FINAL");
    ASSERT_NE(leyenda->oracionTexto.get(), nullptr);
    const Label& oracion = *leyenda->oracionTexto.get();
    // Coarse frames up to that shot: the earlier ones are not looked at.
    for (int i = 0; i < 10 * 120 && !oracion.gameObject().activeInHierarchy(); ++i) h.RunFrames(1, 0.1);
    ASSERT_TRUE(oracion.gameObject().activeInHierarchy());
    h.RunFrames(1);  // the caption starts and looks its sentence up

    engine::UiBox caja{};
    for (const engine::UiElement& e : engine::LayoutUi(h.engine()))
        if (e.object == &oracion.gameObject()) caja = e.box;
    ASSERT_GT(caja.w, 0);
    const std::string completa = " " + leyenda->oracionActivaDelDialogo;

    std::vector<Mascara> mientras;
    for (int letra = 0; letra < 200 && oracion.text.size() < completa.size(); ++letra) {
        h.RunSeconds(leyenda->velocidadDeLasLetras);
        // Every third letter of the second half, where the sentence reaches the line's end.
        if (oracion.text.size() * 2 > completa.size() && letra % 3 == 0) mientras.push_back(Captura(caja));
    }
    ASSERT_EQ(oracion.text, completa);
    const Mascara alFinal = Captura(caja);
    // The sentence does run over two lines, or the test would show nothing.
    int arriba = int(caja.h), abajo = -1;
    for (int y = 0; y < int(caja.h); ++y)
        for (int x = 0; x < int(caja.w); ++x)
            if (alFinal[std::size_t(y * int(caja.w) + x)]) {
                arriba = std::min(arriba, y);
                abajo = std::max(abajo, y);
            }
    ASSERT_GT(abajo - arriba, kAltoDeUnaLineaPx) << "the sentence fits on one line";
    // Both lines start at the caption's left edge: the space the caption opens with indents nothing.
    const int mitad = (arriba + abajo) / 2;
    int izquierdaArriba = int(caja.w), izquierdaAbajo = int(caja.w);
    for (int y = arriba; y <= abajo; ++y)
        for (int x = 0; x < int(caja.w); ++x)
            if (alFinal[std::size_t(y * int(caja.w) + x)]) {
                int& izquierda = y < mitad ? izquierdaArriba : izquierdaAbajo;
                izquierda = std::min(izquierda, x);
            }
    EXPECT_NEAR(izquierdaArriba, izquierdaAbajo, kMargenDeLetraPx);
    ASSERT_FALSE(mientras.empty());
    for (std::size_t i = 0; i < mientras.size(); ++i)
        EXPECT_LE(PixelesFueraDeSitio(mientras[i], alFinal, int(caja.w)), kPixelesSueltosPermitidos) << "sample " << i;
}

}  // namespace
}  // namespace lumbre::test
