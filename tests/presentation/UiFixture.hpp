#pragma once
// A canvas with buttons that act on a receiver object, for the interface tests.

#include <string>
#include <vector>

#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

/// What the test buttons call: Receptor.Pulsado(n).
class Receiver final : public Component {
public:
    std::vector<int> calls;
    void Pulsado(int n) { calls.push_back(n); }
    static void Describe(ClassBuilder<Receiver>& c) { c.op("Pulsado", &Receiver::Pulsado); }
};

class UiFixture {
public:
    explicit UiFixture(Harness& h) : h_(h) {
        h.engine().mutableRegistry().Add<Receiver>("Receiver");
        receiver = &h.Create("Receptor").AddComponent<Receiver>();
    }

    GameObject& MakeCanvas(int order = 0) {
        GameObject& o = h_.Create("Canvas" + std::to_string(order));
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }

    /// A 200×100 button centred at `centre` (logical pixels) whose action calls Pulsado(arg).
    Button& MakeButton(GameObject& parent, Vec2 centre, int arg, const std::string& name = "Boton") {
        GameObject& o = h_.Create(name, {}, &parent);
        auto& rect = o.AddComponent<UiRect>();
        rect.anchor = {0, 0};
        rect.offset = centre;
        rect.size = {200, 100};
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.push_back(ButtonAction{Ref<GameObject>(&receiver->gameObject()), "Pulsado", Arg{arg}});
        return b;
    }

    Receiver* receiver = nullptr;

private:
    Harness& h_;
};

}  // namespace lumbre::test
