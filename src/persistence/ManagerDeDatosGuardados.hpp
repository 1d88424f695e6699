#pragma once
// Writes and reads "save.dat" in the application's private storage folder: lives, coins, the
// completed-level count, the chosen character and object and the first bought flags; every bought
// flag goes to a companion file beside it. Loads at its start, which runs before the components
// that read the record at theirs.

#include <string>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class ObjetosNoDestruibles;
struct DataSave;

class ManagerDeDatosGuardados final : public Component {
public:
    /// Set at wake, unconditionally (the last to wake wins).
    static Ref<ManagerDeDatosGuardados> sharedInstance;

    std::string filePath;  // <private storage>/save.dat, set at wake

    void Awake() override;
    void Start() override;

    /// Writes the file from the progress record and the completed-level count.
    void Guardar();
    /// Reads the file into the record, if it exists and is well formed.
    void Cargar();

    static void Describe(ClassBuilder<ManagerDeDatosGuardados>& c);

private:
    void CargarComprados(ObjetosNoDestruibles& registro);
    void Acotar(DataSave& data);
    /// The companion beside save.dat that keeps every bought flag.
    std::string RutaDeComprados() const;
};

}  // namespace lumbre
