#pragma once
// The shop: spends the record's gold coins on extra lives, characters and double-jump objects,
// shows the localized result with an approval or rejection image, and keeps the coin and lives
// counters and the selection buttons of the shop screen up to date. Prices, quantities and
// indices come from the buttons' arguments.

#include <vector>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Button;
class GameObject;
class Image;
class Label;
class ObjetosNoDestruibles;

class TiendaManager final : public Component {
public:
    /// The first live shop manager; later ones stay unpublished.
    static Ref<TiendaManager> sharedInstance;

    Ref<Label> dineroDelJuegoEnMenu;  // optional
    Ref<Label> numeroDeVidasText;     // optional
    /// The last ReduccionPorCompra found enough coins and took them.
    bool alcanzaElDinero = false;
    Ref<Label> avisoUsuarioConfirmacionText;
    Ref<Image> imagenAprobada;
    Ref<Image> imagenRechazada;
    /// The purchase notice panel, opened by the character and object purchases.
    Ref<GameObject> avisoCompraActual;
    /// Entry i selects the character whose bought flag is entry i of the record's list.
    std::vector<Ref<Button>> botonesPersonajes;
    std::vector<Ref<Button>> botonesObjetosD;
    /// The character or object about to be bought.
    int numBP = 0;

    void ReduccionPorCompra(int cantidadDeDineroAPagar);
    void CantidadDeVidasObtenidas(int cantidad);
    void EleccionNumeroLista(int num);
    void CompraDeItemsNoConsumibles(int cantidadDeDineroAPagar);
    void CompraDeItemsNoConsumiblesObjetos(int cantidadDeDineroAPagar);
    void DesbloquearPersonajes(int numB);
    void DesbloquearObjetosD(int numB);
    /// Makes the selection button of every bought item usable (every frame tick).
    void EjecucionDeGuardadoObjetosComprados();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<TiendaManager>& c);

private:
    /// Buys item `numBP` of the record's flag list `comprados` once; `desbloquear` opens its button.
    void CompraNoConsumible(std::vector<bool> ObjetosNoDestruibles::*comprados, int precio,
                            void (TiendaManager::*desbloquear)(int));
    /// The localized success or rejection text and the matching image.
    void MostrarResultado(bool aprobada);
};

}  // namespace lumbre
