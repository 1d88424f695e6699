/*
 * Applies one override key to an object description before any object is made from it. The key is
 * split into a child path, a class and a field, which are checked before the value is stored, so a
 * returned error leaves the tree as it was. The value itself is not compared with the field's type
 * here.
 */
#include "engine/data/Overrides.hpp"

#include "engine/data/ComponentFields.hpp"

namespace lumbre::data {

namespace {

// An empty path gives back `from` itself. Names are matched one level at a time, and among
// siblings of the same name the first wins.
ObjectDesc* FindChild(ObjectDesc& from, std::string_view path, std::string& error) {
    ObjectDesc* at = &from;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        ObjectDesc* next = nullptr;
        for (auto& child : at->children)
            if (child.name == name) {
                next = &child;
                break;
            }
        if (!next) {
            error = "\"" + at->name + "\" has no child \"" + std::string(name) + "\"";
            return nullptr;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

}  // namespace

bool IsOverrideKey(std::string_view key) { return key.find('.') != std::string_view::npos; }

std::string ApplyOverride(ObjectDesc& root, std::string_view key, Value value, const Registry& registry) {
    // The last colon splits the key, so a child's name may hold one: "Arm/Hand:Light.color" gives
    // path "Arm/Hand" and member "Light.color".
    const auto colon = key.rfind(':');
    const std::string_view path = colon == std::string_view::npos ? std::string_view() : key.substr(0, colon);
    const std::string_view member = colon == std::string_view::npos ? key : key.substr(colon + 1);
    const auto dot = member.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == member.size())
        return "an override is named \"Component.field\" or \"Child/Path:Component.field\"";
    const std::string type(member.substr(0, dot));
    std::string field(member.substr(dot + 1));
    // Data writes "type_" because "type" already names a component's class.
    if (field == "type_") field = "type";

    std::string error;
    const ClassInfo* info = FindClass(registry, type, error);
    if (!info) return error;
    if (auto err = CheckField(*info, field); !err.empty()) return err;
    ObjectDesc* target = FindChild(root, path, error);
    if (!target) return error;

    for (auto& c : target->components)
        if (c.type == type) {
            c.fields[field] = std::move(value);
            return {};
        }
    ComponentDesc added{type, {}};
    added.fields.emplace(std::move(field), std::move(value));
    target->components.push_back(std::move(added));
    return {};
}

}  // namespace lumbre::data
