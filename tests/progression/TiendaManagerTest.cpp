// The shop: lives offers, character and double-jump object purchases, the result message and
// images, the counters and selection buttons of the screen, and the shipped shop screen from the
// menu through a purchase to the heroine who plays Nivel1.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "engine/presentation/FocusNavigator.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Ui.hpp"
#include "progression/TiendaManager.hpp"
#include "support/Harness.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

// Drives the shop's operations by name on a screen built in code, then by button presses in the
// shipped scenes. Coins, lives and bought flags live in the ObjetosNoDestruibles record, which the
// shop changes and the checks read back. Order matters: ReduccionPorCompra leaves a flag that
// CantidadDeVidasObtenidas consults, and EleccionNumeroLista picks the item that a later purchase
// call sells. The shipped-screen tests also depend on saving, because each scene load reads the
// record back from the save file.
constexpr const char* kAprobadaEsp = "Compra con éxito";
constexpr int kPrecioAmbar = 400;  // the shipped shop's prices
constexpr int kPrecioChispa = 250;
// Same words as kAprobadaEsp, but expected when no IdiomaManager exists; the other is expected
// from the Spanish table.
constexpr const char* kAprobadaFallback = "Compra con éxito";
constexpr const char* kRechazada = "Lo siento. No tiene suficientes monedas de oro";
// Put in the message label beforehand, so that a purchase which must leave the message alone can
// be told from one that rewrote it.
constexpr const char* kAntes = "mensaje anterior";

/// A shop screen built in code: the record (character 0 and object 0 bought), the counters, the
/// message, both images switched off, the notice panel hidden and three selection buttons per
/// list, none interactable.
struct Tienda {
    // No frame runs in here, so operations called straight after construction act before the
    // shop's first tick. A test that needs the tick runs a frame itself.
    explicit Tienda(Harness& h) {
        record = &h.Create("Registro").AddComponent<ObjetosNoDestruibles>();
        record->personajeCompradoCheck = {true, false, false};
        record->objetoDcompradoCheck = {true, false, false};
        monedas = &h.Create("Monedas").AddComponent<Label>();
        vidas = &h.Create("Vidas").AddComponent<Label>();
        mensaje = &h.Create("Mensaje").AddComponent<Label>();
        mensaje->text = kAntes;
        aprobada = &h.Create("Aprobada").AddComponent<Image>();
        rechazada = &h.Create("Rechazada").AddComponent<Image>();
        // Both images start off, so an image found on later was switched on by the operation under
        // test.
        aprobada->setEnabled(false);
        rechazada->setEnabled(false);
        aviso = &h.Create("Aviso");
        aviso->SetActive(false);
        // The loop index ties each button to the flag of the same position in the record; the
        // shop's lists must keep this order.
        for (int i = 0; i < 3; ++i) {
            personajes.push_back(&Boton(h, "Personaje" + std::to_string(i)));
            objetos.push_back(&Boton(h, "Objeto" + std::to_string(i)));
        }
        objeto = &h.Create("Tienda");
        tienda = &objeto->AddComponent<TiendaManager>();
        tienda->dineroDelJuegoEnMenu.reset(monedas);
        tienda->numeroDeVidasText.reset(vidas);
        tienda->avisoUsuarioConfirmacionText.reset(mensaje);
        tienda->imagenAprobada.reset(aprobada);
        tienda->imagenRechazada.reset(rechazada);
        tienda->avisoCompraActual.reset(aviso);
        for (Button* b : personajes) tienda->botonesPersonajes.emplace_back(b);
        for (Button* b : objetos) tienda->botonesObjetosD.emplace_back(b);
    }
    static Button& Boton(Harness& h, const std::string& name) {
        auto& b = h.Create(name).AddComponent<Button>();
        // Starts off even for item 0, which is already bought, so a button found on was opened by
        // the shop.
        b.interactable = false;
        return b;
    }
    /// Calls an operation by name, as the screen's buttons do.
    void Llamar(Harness& h, const char* operacion, int arg) { h.engine().SendMessage(*objeto, operacion, Arg{arg}); }
    // Keeps the list order, so one comparison with a literal shows which index differs.
    static std::vector<bool> Interactuables(const std::vector<Button*>& botones) {
        std::vector<bool> out;
        for (const Button* b : botones) out.push_back(b->interactable);
        return out;
    }

    // These point at what Harness::Create handed out, and the struct deletes none of it, so the
    // Harness must outlive the Tienda.
    ObjetosNoDestruibles* record = nullptr;
    Label *monedas = nullptr, *vidas = nullptr, *mensaje = nullptr;
    Image *aprobada = nullptr, *rechazada = nullptr;
    GameObject* aviso = nullptr;
    std::vector<Button*> personajes, objetos;
    GameObject* objeto = nullptr;
    TiendaManager* tienda = nullptr;
};

// --- lives offers ----------------------------------------------------------------------------

struct OfertaDeVidas {
    std::string name;
    // Coins held before the payment, the price asked and the lives granted if the payment
    // succeeds.
    int monedas, precio, cantidad;
    // Written by hand in each case rather than worked out from monedas and precio, so the test
    // does not repeat the rule it checks.
    bool alcanza;
};

void PrintTo(const OfertaDeVidas& c, std::ostream* os) { *os << c.name; }

class TiendaManagerVidas : public testing::TestWithParam<OfertaDeVidas> {};

// The payment reports its outcome only through alcanzaElDinero, which the grant then reads. With
// 100 coins and a price of 100 the coins drop to 0 and the lives rise from 3 to 6; with 99 coins
// both stay as they were.
TEST_P(TiendaManagerVidas, PaysThenGrantsTheLivesOnlyWhenTheCoinsSuffice) {
    const OfertaDeVidas& c = GetParam();
    Harness h;
    Tienda t(h);
    t.record->dineroDelJuego = c.monedas;
    // Drops whatever the setup logged, since the log is later compared as a whole.
    h.log().Clear();
    t.Llamar(h, "ReduccionPorCompra", c.precio);
    t.Llamar(h, "CantidadDeVidasObtenidas", c.cantidad);

    EXPECT_EQ(t.tienda->alcanzaElDinero, c.alcanza);
    EXPECT_EQ(t.record->dineroDelJuego, c.alcanza ? c.monedas - c.precio : c.monedas);
    // 3 is the number of lives a new record starts with.
    EXPECT_EQ(t.record->numeroDeVIdas, c.alcanza ? 3 + c.cantidad : 3);
    EXPECT_EQ(t.mensaje->text, c.alcanza ? kAprobadaFallback : kRechazada);
    EXPECT_EQ(t.aprobada->enabled(), c.alcanza);
    EXPECT_EQ(t.rechazada->enabled(), !c.alcanza);
    // One entry for two calls: the payment logs its outcome and the grant adds nothing, whether or
    // not it gives lives.
    EXPECT_EQ(h.log().lines(), std::vector<std::string>{c.alcanza ? "Haz comprado este Elemento con Exito!"
                                                                   : "No tiene dinero suficiente para comprar este elemento"});
    EXPECT_FALSE(t.aviso->activeSelf()) << "a lives offer does not open the notice panel";
}

// The first two cases sit on either side of the limit: 100 coins buy at a price of 100 and 99 do
// not. GoogleTest accepts no spaces in parameter names, so CamelName converts the readable ones.
INSTANTIATE_TEST_SUITE_P(Ofertas, TiendaManagerVidas,
                         testing::Values(OfertaDeVidas{"coins equal to the price suffice", 100, 100, 3, true},
                                         OfertaDeVidas{"one coin short", 99, 100, 3, false},
                                         OfertaDeVidas{"a single life with coins to spare", 250, 50, 1, true},
                                         OfertaDeVidas{"no coins at all", 0, 50, 1, false}),
                         [](const auto& info) { return CamelName(info.param.name); });

TEST(TiendaManager, TheLastPaymentDecidesEveryLaterGrantOfLives) {
    Harness h;
    Tienda t(h);
    t.record->dineroDelJuego = 60;
    t.Llamar(h, "ReduccionPorCompra", 50);
    t.Llamar(h, "CantidadDeVidasObtenidas", 1);
    t.Llamar(h, "CantidadDeVidasObtenidas", 1);  // pressed again without paying: the flag stays true
    EXPECT_EQ(t.record->numeroDeVIdas, 5);
    EXPECT_EQ(t.record->dineroDelJuego, 10);

    // Only 10 coins are left of the 60, so this payment fails and sets the flag back to false; the
    // grant after it then leaves the lives at 5.
    t.Llamar(h, "ReduccionPorCompra", 50);
    t.Llamar(h, "CantidadDeVidasObtenidas", 1);
    EXPECT_EQ(t.record->numeroDeVIdas, 5);
    EXPECT_EQ(t.record->dineroDelJuego, 10);
}

// --- characters and double-jump objects ------------------------------------------------------

/// One of the two lists of goods bought once.
struct Lista {
    const char* compra;  // the purchase operation
    const char* desbloqueo;
    // Pointers to members: the test applies them to its own record and screen, so one body serves
    // both lists.
    std::vector<bool> ObjetosNoDestruibles::*comprados;
    std::vector<Button*> Tienda::*botones;
};
// Pairs the purchase operation with the flags and the buttons it must change; mixing the two lists
// here would check the wrong ones.
const Lista kPersonajes{"CompraDeItemsNoConsumibles", "DesbloquearPersonajes",
                        &ObjetosNoDestruibles::personajeCompradoCheck, &Tienda::personajes};
const Lista kObjetos{"CompraDeItemsNoConsumiblesObjetos", "DesbloquearObjetosD",
                     &ObjetosNoDestruibles::objetoDcompradoCheck, &Tienda::objetos};

// ignorado covers an item already bought and an index outside the list; in both cases the shop
// changes nothing and says nothing.
enum class Resultado { comprado, rechazado, ignorado };

/// What the screen shows after each outcome of a purchase.
struct Esperado {
    std::string mensaje;
    bool aprobada, rechazada, aviso;
    std::vector<std::string> log;
};

// A rejected purchase opens the notice panel just as a completed one does. The ignored outcome is
// the screen exactly as Tienda built it, with an empty log. The static objects outlive the call,
// so returning a reference to them is valid.
const Esperado& EsperadoDe(Resultado r) {
    static const Esperado comprado{kAprobadaFallback, true, false, true, {"Haz comprado con Exito!"}};
    static const Esperado rechazado{kRechazada, false, true, true,
                                    {"No tiene dinero suficiente para comprar este elemento"}};
    static const Esperado ignorado{kAntes, false, false, false, {}};
    return r == Resultado::comprado ? comprado : r == Resultado::rechazado ? rechazado : ignorado;
}

struct CompraUnica {
    std::string name;
    // Points at kPersonajes or kObjetos, which last as long as the program, so the stored test
    // parameters can keep the address.
    const Lista* lista;
    // The index may lie outside the list, as 3 and -1 do, but only together with
    // Resultado::ignorado.
    int indice, monedas;
    Resultado resultado;
};

void PrintTo(const CompraUnica& c, std::ostream* os) { *os << c.name; }

class TiendaManagerNoConsumibles : public testing::TestWithParam<CompraUnica> {};

// The purchase call carries only a price; the item comes from the earlier EleccionNumeroLista. The
// test starts from the old flags and changes just the bought index, so a purchase that touched a
// neighbour would fail too.
TEST_P(TiendaManagerNoConsumibles, BuysOnceAndOpensTheSelectionButtonAtOnce) {
    constexpr int kPrecio = 300;
    const CompraUnica& c = GetParam();
    Harness h;
    Tienda t(h);
    t.record->dineroDelJuego = c.monedas;
    t.tienda->alcanzaElDinero = true;  // left over from a lives offer; these purchases leave it alone
    // A copy, taken before the purchase changes the record.
    const std::vector<bool> antes = t.record->*c.lista->comprados;
    h.log().Clear();
    t.Llamar(h, "EleccionNumeroLista", c.indice);
    t.Llamar(h, c.lista->compra, kPrecio);

    // The choice is stored as given, even 3 or -1; it is the purchase that then ignores an index
    // outside the list.
    EXPECT_EQ(t.tienda->numBP, c.indice);
    EXPECT_TRUE(t.tienda->alcanzaElDinero);
    const Esperado& e = EsperadoDe(c.resultado);
    std::vector<bool> comprados = antes;
    // Item 0 is bought from the start, yet its button is expected off: no frame has run, and
    // restoring the buttons of bought items is the tick's work. A button that is on was therefore
    // opened by the purchase itself.
    std::vector<bool> interactuables(3, false);
    // The casts stay inside this branch because a completed purchase has a valid index; -1 cast to
    // size_t would be a huge subscript.
    if (c.resultado == Resultado::comprado) {
        comprados[static_cast<std::size_t>(c.indice)] = true;
        interactuables[static_cast<std::size_t>(c.indice)] = true;
    }
    EXPECT_EQ(t.record->dineroDelJuego, c.resultado == Resultado::comprado ? c.monedas - kPrecio : c.monedas);
    EXPECT_EQ(t.mensaje->text, e.mensaje);
    EXPECT_EQ(t.aprobada->enabled(), e.aprobada);
    EXPECT_EQ(t.rechazada->enabled(), e.rechazada);
    EXPECT_EQ(t.aviso->activeSelf(), e.aviso);
    EXPECT_EQ(h.log().lines(), e.log);
    EXPECT_EQ(t.record->*c.lista->comprados, comprados);
    EXPECT_EQ(Tienda::Interactuables(t.*c.lista->botones), interactuables);
}

// Five cases for each of the two lists. The prices behind 300 and 299 are kPrecio in the test
// body, so these numbers must change with it. The ignored cases hold 1000 coins, so lack of money
// cannot be what stopped them.
std::vector<CompraUnica> ComprasUnicas() {
    std::vector<CompraUnica> out;
    for (const auto& [nombre, lista] : {std::pair{"character", &kPersonajes}, std::pair{"object", &kObjetos}}) {
        // A std::string is needed because nombre is a const char*, and two character pointers
        // cannot be joined with +.
        const std::string n = nombre;
        out.push_back({n + " 2 with coins equal to the price", lista, 2, 300, Resultado::comprado});
        out.push_back({n + " 1 one coin short", lista, 1, 299, Resultado::rechazado});
        out.push_back({n + " 0 already bought", lista, 0, 1000, Resultado::ignorado});
        out.push_back({n + " 3 beyond the list", lista, 3, 1000, Resultado::ignorado});
        out.push_back({n + " minus 1 before the list", lista, -1, 1000, Resultado::ignorado});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Compras, TiendaManagerNoConsumibles, testing::ValuesIn(ComprasUnicas()),
                         [](const auto& info) { return CamelName(info.param.name); });

// After the first purchase 300 of the 500 coins remain, enough for another 200, and item 1 is
// still the chosen one. Only the bought flag can stop the second sale.
TEST(TiendaManager, ABoughtCharacterIsNotSoldTwice) {
    Harness h;
    Tienda t(h);
    t.record->dineroDelJuego = 500;
    t.Llamar(h, "EleccionNumeroLista", 1);
    t.Llamar(h, "CompraDeItemsNoConsumibles", 200);
    // The panel and the message go back to their earlier state, so any change seen below comes
    // from the second call.
    t.aviso->SetActive(false);
    t.mensaje->text = kAntes;
    t.Llamar(h, "CompraDeItemsNoConsumibles", 200);
    EXPECT_EQ(t.record->dineroDelJuego, 300);
    EXPECT_EQ(t.mensaje->text, kAntes);
    EXPECT_FALSE(t.aviso->activeSelf());
}

TEST(TiendaManager, AnItemWithoutItsButtonIsStillBought) {
    Harness h;
    Tienda t(h);
    // Shortens the shop's list only; t.objetos still holds all three buttons, so the check below
    // can see that the third was left off.
    t.tienda->botonesObjetosD.pop_back();  // the screen shows two object buttons for three flags
    t.record->dineroDelJuego = 100;
    t.Llamar(h, "EleccionNumeroLista", 2);
    t.Llamar(h, "CompraDeItemsNoConsumiblesObjetos", 100);
    EXPECT_EQ(t.record->objetoDcompradoCheck, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(t.record->dineroDelJuego, 0);
    EXPECT_EQ(Tienda::Interactuables(t.objetos), (std::vector<bool>{false, false, false}));
    // Unlocking past either end of the list must do nothing, which the unchanged buttons show.
    t.Llamar(h, "DesbloquearPersonajes", 7);
    t.Llamar(h, "DesbloquearPersonajes", -1);
    EXPECT_EQ(Tienda::Interactuables(t.personajes), (std::vector<bool>{false, false, false}));
}

// --- the frame tick ----------------------------------------------------------------------------

TEST(TiendaManager, TheFrameTickShowsTheCountersAndRestoresEveryBoughtButton) {
    Harness h;
    Tienda t(h);
    // Object 0 is not bought here, unlike in the fixture, so the expected pattern differs between
    // the lists and a mix-up would show.
    t.record->objetoDcompradoCheck = {false, true, true};
    t.record->personajeCompradoCheck = {true, true, true};
    h.RunFrames(1);
    EXPECT_EQ(t.monedas->text, "0");
    EXPECT_EQ(t.vidas->text, "3");
    EXPECT_EQ(Tienda::Interactuables(t.personajes), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Tienda::Interactuables(t.objetos), (std::vector<bool>{false, true, true}));

    t.record->dineroDelJuego = 75;
    t.record->numeroDeVIdas = 6;
    // Set directly in the record with no purchase call: the button opens on the next frame because
    // the tick reads the flags again.
    t.record->objetoDcompradoCheck[0] = true;
    h.RunFrames(1);
    EXPECT_EQ(t.monedas->text, "75");
    EXPECT_EQ(t.vidas->text, "6");
    EXPECT_EQ(Tienda::Interactuables(t.objetos), (std::vector<bool>{true, true, true}));
}

// The fields of the shop stay unassigned throughout. The 80 coins pay 50 for a life, which takes
// the lives from 3 to 4, and then 30 for character 1, which leaves 0.
TEST(TiendaManager, WithoutItsLabelsAndImagesItStillSellsAndNamesWhatIsMissing) {
    Harness h;
    auto& record = h.Create("Registro").AddComponent<ObjetosNoDestruibles>();
    record.personajeCompradoCheck = {true, false};
    record.objetoDcompradoCheck = {true};
    record.dineroDelJuego = 80;
    GameObject& o = h.Create("TiendaVacia");
    auto& tienda = o.AddComponent<TiendaManager>();
    h.RunFrames(1);
    for (const char* campo : {"avisoUsuarioConfirmacionText", "imagenAprobada", "imagenRechazada", "avisoCompraActual"})
        EXPECT_TRUE(h.log().Contains("TiendaManager TiendaVacia: falta " + std::string(campo))) << campo;
    tienda.ReduccionPorCompra(50);
    tienda.CantidadDeVidasObtenidas(1);
    tienda.EleccionNumeroLista(1);
    tienda.CompraDeItemsNoConsumibles(30);
    // One more tick after the sales, which has to get through without counters or buttons to
    // update.
    h.RunFrames(1);
    EXPECT_EQ(record.dineroDelJuego, 0);
    EXPECT_EQ(record.numeroDeVIdas, 4);
    EXPECT_EQ(record.personajeCompradoCheck, (std::vector<bool>{true, true}));
}

TEST(TiendaManager, WithoutARecordNothingIsSoldAndTheLogSaysSo) {
    Harness h;
    auto& tienda = h.Create("Tienda").AddComponent<TiendaManager>();
    h.RunFrames(1);
    EXPECT_TRUE(h.log().Contains("TiendaManager Tienda: falta el registro ObjetosNoDestruibles"));
    // With no record there are no coins to compare, so the payment must leave alcanzaElDinero
    // false, and the other calls must simply return.
    tienda.ReduccionPorCompra(10);
    tienda.CantidadDeVidasObtenidas(1);
    tienda.CompraDeItemsNoConsumiblesObjetos(10);
    h.RunFrames(1);
    EXPECT_FALSE(tienda.alcanzaElDinero);
}

TEST(TiendaManager, TheFirstLiveShopStaysRegistered) {
    Harness h;
    GameObject& primera = h.Create("Primera");
    auto& a = primera.AddComponent<TiendaManager>();
    auto& b = h.Create("Segunda").AddComponent<TiendaManager>();
    EXPECT_EQ(TiendaManager::sharedInstance.get(), &a);
    h.engine().Destroy(primera);
    h.RunFrames(1);
    // The second shop is still alive, yet the place is empty: an existing shop does not move up
    // when the first one goes. Only a shop created afterwards takes it.
    EXPECT_EQ(TiendaManager::sharedInstance.get(), nullptr);
    auto& c = h.Create("Tercera").AddComponent<TiendaManager>();
    EXPECT_EQ(TiendaManager::sharedInstance.get(), &c);
    EXPECT_NE(&b, &c);
}

// --- the messages in both languages -------------------------------------------------------------

struct Mensajes {
    std::string name;
    // When false, no IdiomaManager is created and idioma has no effect.
    bool conManager;
    IdiomaManager::Idioma idioma;
    std::string aprobada, rechazada;
};

void PrintTo(const Mensajes& c, std::ostream* os) { *os << c.name; }

class TiendaManagerMensajes : public testing::TestWithParam<Mensajes> {};

TEST_P(TiendaManagerMensajes, TheResultTextComesFromTheTextTable) {
    const Mensajes& c = GetParam();
    Harness h;
    if (c.conManager) {
        auto& idiomas = h.Create("Idiomas").AddComponent<IdiomaManager>();
        // The language is set before LeyendoTextos, so the texts are read for the language under
        // test.
        idiomas.idiomaActual = c.idioma;
        idiomas.LeyendoTextos();
    }
    Tienda t(h);
    // Exactly one payment's worth: the first call spends the 40 coins and is approved, and the
    // purchase of character 1 then finds 0 and is rejected. One run thus shows both messages.
    t.record->dineroDelJuego = 40;
    t.Llamar(h, "ReduccionPorCompra", 40);
    EXPECT_EQ(t.mensaje->text, c.aprobada);
    t.Llamar(h, "EleccionNumeroLista", 1);
    t.Llamar(h, "CompraDeItemsNoConsumibles", 40);
    EXPECT_EQ(t.mensaje->text, c.rechazada);
}

// The Spanish table and the fallback give the same words, so the English case is the one that
// proves the text follows the table.
INSTANTIATE_TEST_SUITE_P(
    Idiomas, TiendaManagerMensajes,
    testing::Values(Mensajes{"Spanish table", true, IdiomaManager::Idioma::esp, kAprobadaEsp, kRechazada},
                    Mensajes{"English table", true, IdiomaManager::Idioma::eng, "Purchase successful",
                             "Sorry. You don't have enough Gold Coins"},
                    Mensajes{"no language manager", false, IdiomaManager::Idioma::esp, kAprobadaFallback, kRechazada}),
    [](const auto& info) { return CamelName(info.param.name); });

// --- the shipped screens ---------------------------------------------------------------------------

/// The shipped game from its menu, for a player whose save file holds `monedas` coins and 3 lives.
struct Juego {
    // The language goes into the settings before the menu loads, so the screens start in it. The
    // coins are set after the load, since loading fills the record from the save file, and then
    // saved; otherwise the next scene load would undo them.
    explicit Juego(int monedas, int idIdioma = 1) {
        h.settings().SetInt("idIdioma", idIdioma);
        // EXPECT rather than ASSERT, because a fatal GoogleTest assertion returns from the
        // function and cannot be used in a constructor.
        EXPECT_TRUE(h.LoadScene("Menu"));
        h.RunFrames(2);
        Registro().dineroDelJuego = monedas;
        ManagerDeDatosGuardados::sharedInstance->Guardar();
    }
    Button& Boton(const std::string& name) {
        GameObject* o = h.engine().Find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->GetComponent<Button>();
    }
    /// Presses a button as a player can: only when it is interactable.
    void Pulsar(const std::string& name) {
        Button& b = Boton(name);
        // A failure here leaves only Pulsar; the calling test goes on with its next line.
        ASSERT_TRUE(b.interactable) << name;
        b.Press();
        // Frames for the press to take effect, a change of scene included, before the caller looks
        // at the result.
        h.RunFrames(2);
    }
    // Looks the record up on each call instead of keeping a pointer across scene changes.
    ObjetosNoDestruibles& Registro() { return *ObjetosNoDestruibles::sharedInstance; }
    std::string Texto(const std::string& name) { return h.engine().Find(name)->GetComponent<Label>()->text; }
    bool Mostrada(const std::string& name) { return h.engine().Find(name)->GetComponent<Image>()->enabled(); }

    Harness h;
};

// Of the 350 coins Noa takes 300, and the 50 left cannot pay the 400 for Ambar. That rejection
// must swap the two result images without undoing the choice of Noa, which is then followed to the
// sprite sheet the level's player uses.
TEST(TiendaManagerEnElJuego, AHeroineBoughtAndChosenInTheShopPlaysNivel1) {
    Juego j(350);
    j.Pulsar("BotonTienda");
    ASSERT_EQ(j.h.engine().activeSceneName(), "Tienda");
    EXPECT_FALSE(j.Mostrada("ImagenAprobada"));
    EXPECT_FALSE(j.Mostrada("ImagenRechazada"));
    EXPECT_FALSE(j.Boton("BotonPersonajeNoa").interactable);
    // Lumi can be chosen without a purchase, since the first character is bought from the start.
    EXPECT_TRUE(j.Boton("BotonPersonajeLumi").interactable);

    j.Pulsar("BotonComprarNoa");
    EXPECT_EQ(j.Texto("MensajeCompra"), kAprobadaEsp);
    EXPECT_TRUE(j.Mostrada("ImagenAprobada"));
    EXPECT_EQ(j.Texto("DineroText"), "50");
    j.Pulsar("BotonPersonajeNoa");
    j.Pulsar("BotonSinObjeto");
    j.Pulsar("BotonComprarAmbar");
    EXPECT_EQ(j.Texto("MensajeCompra"), kRechazada);
    EXPECT_TRUE(j.Mostrada("ImagenRechazada"));
    EXPECT_FALSE(j.Mostrada("ImagenAprobada"));

    // Every scene on the way reloads the save file: the purchase and the choice were saved.
    j.Pulsar("BotonMenu");
    j.Pulsar("BotonJugar");
    j.Pulsar("BotonNivel1");
    ASSERT_EQ(j.h.engine().activeSceneName(), "Nivel1");
    EXPECT_EQ(j.Registro().dineroDelJuego, 50);
    const PlayerController* player = PlayerController::sharedInstance.get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->spr.get(), nullptr);
    EXPECT_EQ(player->spr->sprite->sheet, "sprites/heroine_noa");
    EXPECT_EQ(player->ObjetoDobleSalto.get(), nullptr) << "no double-jump object was chosen";
}

// The package takes 120 of the 130 coins and adds 3 lives. The single life costs more than the 10
// left, so it is rejected and the lives stay at 6.
TEST(TiendaManagerEnElJuego, LivesBoughtInTheShopOutlastTheWayBackToTheMenu) {
    Juego j(130);
    j.Pulsar("BotonTienda");
    j.Pulsar("BotonComprarPaquete");
    j.Pulsar("BotonComprarVida");
    EXPECT_EQ(j.Texto("MensajeCompra"), kRechazada);
    EXPECT_EQ(j.Texto("VidasText"), "6");
    j.Pulsar("BotonMenu");
    ASSERT_EQ(j.h.engine().activeSceneName(), "Menu");
    EXPECT_EQ(j.Registro().dineroDelJuego, 10);
    EXPECT_EQ(j.Registro().numeroDeVIdas, 6);
}

TEST(TiendaManagerEnElJuego, BackInTheShopEveryBoughtItemCanBeChosenAgain) {
    Juego j(1000);
    j.Pulsar("BotonTienda");
    j.Pulsar("BotonComprarAmbar");
    j.Pulsar("BotonComprarChispa");
    EXPECT_TRUE(j.Boton("BotonPersonajeAmbar").interactable);
    EXPECT_TRUE(j.Boton("BotonObjetoChispa").interactable);
    // Going to the menu and back loads the shop afresh, so its buttons can only be on because the
    // saved flags say so.
    j.Pulsar("BotonMenu");
    j.Pulsar("BotonTienda");
    EXPECT_EQ(j.Registro().personajeCompradoCheck, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(j.Boton("BotonPersonajeAmbar").interactable);
    EXPECT_TRUE(j.Boton("BotonObjetoChispa").interactable);
    EXPECT_FALSE(j.Boton("BotonPersonajeNoa").interactable);
    EXPECT_TRUE(j.Boton("BotonPersonajeLumi").interactable);
    EXPECT_TRUE(j.Boton("BotonObjetoAlas").interactable);
    j.Pulsar("BotonPersonajeAmbar");
    // 2 is Ambar's place in the character list, the same index as her bought flag.
    EXPECT_EQ(j.Registro().numListaPlayer, 2);
}

// Each row of offers has its heading over it, and until the first purchase the message bar says
// what the screen is for, in the chosen language.
TEST(TiendaManagerEnElJuego, EveryRowHasItsHeadingAndTheBarSaysWhatToDoUntilAPurchase) {
    struct Caso {
        int idIdioma;
        const char* personajes;
        const char* objetos;
        const char* ayuda;
    };
    for (const Caso& c : {Caso{1, "Personajes", "Doble salto", "Elige personaje y objeto, o compra con tus monedas de oro"},
                          Caso{2, "Skins", "Double jump", "Choose a character and an object, or buy with your gold coins"}}) {
        // A new game for each language, so the first round's purchase cannot affect the second.
        Juego j(1000, c.idIdioma);
        j.Pulsar("BotonTienda");
        EXPECT_EQ(j.Texto("TituloPersonajes"), c.personajes);
        EXPECT_EQ(j.Texto("TituloObjetos"), c.objetos);
        EXPECT_EQ(j.Texto("AyudaTienda"), c.ayuda);
        // Each heading between the row above it and its own row, over the middle offer.
        const auto cajas = engine::LayoutUi(j.h.engine());
        const auto caja = [&](const char* nombre) {
            for (const engine::UiElement& e : cajas)
                if (e.object->name() == nombre) return e.box;
            // A lambda that returns a value cannot use a fatal assertion, so a missing name
            // records a failure and yields an empty box.
            ADD_FAILURE() << nombre << " is not shown";
            return engine::UiBox{};
        };
        for (const auto& [titulo, encima, fila] : {std::tuple{"TituloPersonajes", "PanelPersonajes", "BotonPersonajeNoa"},
                                                  std::tuple{"TituloObjetos", "BotonComprarNoa", "BotonObjetoNube"}}) {
            const engine::UiBox t = caja(titulo), a = caja(encima), f = caja(fila);
            // y grows downwards. The characters' heading lies inside its panel, so it is measured
            // from the panel's top edge; the objects' heading must start below the bottom edge of
            // the buy button above it. Wrapping the name in std::string makes this compare text,
            // not pointers.
            EXPECT_GE(t.y, encima == std::string("PanelPersonajes") ? a.y : a.y + a.h) << titulo;
            EXPECT_LE(t.y + t.h, f.y) << titulo;
            // Compares the horizontal centres, allowing a difference of 1 for rounding.
            EXPECT_NEAR(t.x + t.w / 2, f.x + f.w / 2, 1) << titulo;
        }
        j.Pulsar("BotonComprarNube");
        EXPECT_EQ(j.h.engine().Find("AyudaTienda"), nullptr) << "the bar shows the purchase's result";
        EXPECT_TRUE(j.Mostrada("ImagenAprobada"));
    }
}

// The window shows what is the player's: a mark on the chosen character and object, and no price
// or buy button left on what is bought.
TEST(TiendaManagerEnElJuego, TheWindowMarksTheChosenOnesAndRetiresWhatIsBought) {
    Juego j(1000);
    j.Pulsar("BotonTienda");
    // Find gives null for an object that is switched off, though FindAnywhere still reaches it, so
    // a result other than null means the object is in the window.
    const auto mostrado = [&](const char* nombre) { return j.h.engine().Find(nombre) != nullptr; };
    const char* marcas[] = {"ElegidoLumi", "ElegidoNoa", "ElegidoAmbar", "ElegidoAlas", "ElegidoNube",
                            "ElegidoChispa", "ElegidoSinObjeto"};
    // Joins the visible marks in the order of marcas, characters before objects, so a single
    // comparison catches both a missing mark and an extra one.
    const auto marcadas = [&] {
        std::string out;
        for (const char* m : marcas)
            if (mostrado(m)) out += std::string(out.empty() ? "" : " ") + m;
        return out;
    };
    EXPECT_EQ(marcadas(), "ElegidoLumi ElegidoAlas");
    // Confirms the offers are in the window first; otherwise their absence after the purchase
    // would prove nothing.
    for (const char* oferta : {"BotonComprarNoa", "PrecioNoa", "BotonComprarNube", "PrecioNube"})
        EXPECT_TRUE(mostrado(oferta)) << oferta;

    j.Pulsar("BotonComprarNoa");
    j.Pulsar("BotonComprarNube");
    for (const char* oferta : {"BotonComprarNoa", "PrecioNoa", "IconoPrecioNoa", "BotonComprarNube", "PrecioNube"})
        EXPECT_FALSE(mostrado(oferta)) << oferta << " is still for sale";
    EXPECT_TRUE(mostrado("BotonComprarAmbar"));
    EXPECT_EQ(marcadas(), "ElegidoLumi ElegidoAlas") << "buying does not choose";

    j.Pulsar("BotonPersonajeNoa");
    j.Pulsar("BotonSinObjeto");
    // A new choice replaces the old mark of its own kind and leaves the other kind alone. Having
    // no object counts as a choice with its own mark.
    EXPECT_EQ(marcadas(), "ElegidoNoa ElegidoSinObjeto");
    j.Pulsar("BotonObjetoNube");
    EXPECT_EQ(marcadas(), "ElegidoNoa ElegidoNube");
}

// By keyboard: once an offer is bought its button leaves, and the focus moves onto the heroine just
// bought, not back to the first offer, where a second Enter would buy a life unasked.
TEST(TiendaManagerEnElJuego, AfterAPurchaseByKeyboardTheFocusStaysByTheOffer) {
    Juego j(1000);
    j.Pulsar("BotonTienda");
    j.h.RunSeconds(0.5);
    Input& in = j.h.engine().mutableInput();
    // Press and release each get a frame, so that every call counts as a separate press.
    const auto tocar = [&](std::string_view boton) {
        in.SetButton(boton, "test", true);
        j.h.RunFrames(1);
        in.SetButton(boton, "test", false);
        j.h.RunFrames(1);
    };
    const auto enfocado = [&] {
        const Button* b = j.h.engine().focus().focused();
        // Gives an empty name when nothing has the focus, which matches no button.
        return b ? b->gameObject().name() : std::string();
    };
    // At most ten steps, so an offer that the focus cannot reach fails the next assertion instead
    // of looping for ever.
    for (int i = 0; i < 10 && enfocado() != "BotonComprarAmbar"; ++i) tocar(engine::ui_nav::kNext);
    ASSERT_EQ(enfocado(), "BotonComprarAmbar");
    tocar(engine::ui_nav::kSubmit);
    EXPECT_TRUE(j.Registro().personajeCompradoCheck[2]);
    EXPECT_EQ(enfocado(), "BotonPersonajeAmbar");
    // Read after the purchase: the second Enter must choose Ambar, number 2 in the list, and leave
    // this count alone.
    const int vidas = j.Registro().numeroDeVIdas;
    j.h.RunSeconds(0.5);
    tocar(engine::ui_nav::kSubmit);
    EXPECT_EQ(j.Registro().numListaPlayer, 2);
    EXPECT_EQ(j.Registro().numeroDeVIdas, vidas);
}

// Two purchases beyond the first items, then the game is closed and started again from the same
// data folder: both are still bought, the shop sells neither again and the coins stay spent.
TEST(TiendaManagerEnElJuego, EveryPurchaseOutlastsARestart) {
    const std::filesystem::path guardado = std::filesystem::path(::testing::TempDir()) / "tienda_reinicio";
    // Clears what an interrupted earlier run may have left behind, so old files cannot mix with
    // this run's.
    std::filesystem::remove_all(guardado);
    {
        Juego j(700);
        j.Pulsar("BotonTienda");
        j.Pulsar("BotonComprarAmbar");
        j.Pulsar("BotonComprarChispa");
        EXPECT_EQ(j.Registro().dineroDelJuego, 700 - kPrecioAmbar - kPrecioChispa);
        // Copied while the first game still exists. That game ends with this block, before the
        // second Harness is created, so the two never share the static instances.
        std::filesystem::copy(j.h.dataDir(), guardado);
    }
    Harness h;
    // Has to happen before the first scene load, which reads the save file. Overwriting is allowed
    // because the new data folder already exists and may hold files of the same name.
    std::filesystem::copy(guardado, h.dataDir(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(h.LoadScene("Tienda"));
    h.RunFrames(2);
    const ObjetosNoDestruibles& registro = *ObjetosNoDestruibles::sharedInstance;
    // 700 less 400 and 250 leaves 50.
    EXPECT_EQ(registro.dineroDelJuego, 700 - kPrecioAmbar - kPrecioChispa);
    EXPECT_EQ(registro.personajeCompradoCheck, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(registro.objetoDcompradoCheck, (std::vector<bool>{true, false, true}));
    for (const char* boton : {"BotonPersonajeAmbar", "BotonObjetoChispa"})
        EXPECT_TRUE(h.engine().Find(boton)->GetComponent<Button>()->interactable) << boton;
    EXPECT_EQ(h.engine().Find("BotonComprarAmbar"), nullptr) << "the bought offer is still in the window";
    // The offer is switched off, so Find no longer returns it; FindAnywhere does, and Press calls
    // it directly, which no player could do from the window.
    h.FindAnywhere("BotonComprarAmbar")->GetComponent<Button>()->Press();
    h.RunFrames(2);
    EXPECT_EQ(registro.dineroDelJuego, 700 - kPrecioAmbar - kPrecioChispa) << "sold twice";
    std::filesystem::remove_all(guardado);
}

}  // namespace
}  // namespace lumbre::test
