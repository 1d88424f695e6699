#include "backends/desktop/OverlayUi.hpp"

#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre::desktop {

namespace {
GameObject& MakePlaced(World& world, GameObject& parent, std::string name, const OverlayPlace& place) {
    GameObject& o = world.CreateObject(std::move(name), &parent);
    auto& rect = o.AddComponent<UiRect>();
    rect.anchor = place.anchor;
    rect.pivot = place.pivot;
    rect.offset = place.offset;
    rect.size = place.size;
    return o;
}
}  // namespace

GameObject& MakeOverlayCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& o = world.CreateObject(std::move(name));
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    world.DontDestroyOnLoad(o);
    return o;
}

GameObject& MakeOverlayBox(World& world, GameObject& parent, std::string name, const OverlayPlace& place, Color color) {
    GameObject& o = MakePlaced(world, parent, std::move(name), place);
    o.AddComponent<Image>().color = color;
    return o;
}

Label& MakeOverlayText(World& world, GameObject& parent, std::string name, const OverlayPlace& place,
                       std::string text, int fontSize, Color color, bool bold) {
    auto& label = MakePlaced(world, parent, std::move(name), place).AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

}  // namespace lumbre::desktop
