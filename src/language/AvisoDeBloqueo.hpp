#pragma once
// Tells the player why a locked button does not open yet ("Finish level 2 first"): bound to the
// button's locked action, it shows the text of `clave` from both tables as an on-screen notice.

#include <string>

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class AvisoDeBloqueo final : public Component {
public:
    std::string clave;  // text key of the reason

    void Avisar();
    static void Describe(ClassBuilder<AvisoDeBloqueo>& c);
};

}  // namespace lumbre
