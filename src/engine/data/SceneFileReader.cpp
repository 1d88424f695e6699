/*
 * Reads scene and template files into object descriptions by one recursive routine. For each
 * object the order is fixed: copy the template, lay the object's own keys over it, append its
 * children, then apply the overrides. Overrides come last so that they can reach components and
 * children from both the template and the instance. A template is itself read as a single object,
 * so templates can place other templates.
 */
#include "engine/data/SceneFileReader.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/AssetCatalog.hpp"
#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"
#include "engine/data/Overrides.hpp"
#include "platform/FieldTraits.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

Vec3 ReadVector(JsonFields& f, std::string_view key, Vec3 fallback) {
    const json* j = f.Find(key);
    if (!j) return fallback;
    static const char* const keys[] = {"x", "y", "z"};
    Vec3 v = fallback;
    // ReadFloats fills three floats starting at `v.x`, so x, y and z must lie next to each other
    // in Vec3.
    if (auto err = ReadFloats(ToValue(*j), &v.x, 3, keys); !err.empty()) f.Fail(key, err);
    return v;
}

ComponentDesc ReadComponent(const json& j, const DataPlace& place, const std::string& where) {
    JsonFields f(j, place, where);
    ComponentDesc c;
    c.type = f.String("type");
    if (c.type.empty()) f.Fail("type", "missing: a component names its class in \"type\"");
    c.enabled = f.Bool("enabled", true);
    for (const auto& [key, value] : j.items()) {
        // Any other key is taken as a field, which is why this function does not end with
        // RejectOthers as the object reader does. Whether the class has such a field is not known
        // here.
        if (key == "type" || key == "enabled") continue;
        c.fields[key == "type_" ? "type" : key] = ToValue(value);
    }
    return c;
}

/// The object's own keys, over what a template gave it.
void ReadOwnKeys(JsonFields& f, ObjectDesc& d, bool fromTemplate) {
    // The template's value is the fallback for each key, so a key left out of the instance keeps
    // what the template set.
    d.name = f.String("name", d.name);
    if (d.name.empty() && !fromTemplate) f.Fail("name", "missing");
    d.tag = f.String("tag", d.tag);
    d.active = f.Bool("active", d.active);
    d.position = ReadVector(f, "position", d.position);
    d.scale = ReadVector(f, "scale", d.scale);
    d.rotation = static_cast<float>(f.Number("rotation", d.rotation));
    const json& components = f.Array("components");
    // Components are appended to the template's, never merged with them. An override reaches the
    // first of a class, so the template's comes before one added here.
    for (std::size_t i = 0; i < components.size(); ++i)
        d.components.push_back(
            ReadComponent(components[i], f.place(), "components[" + std::to_string(i) + "]."));
}

}  // namespace

ObjectDesc SceneFileReader::ReadObject(const json& j, const std::string& file, const std::string& where) {
    // Messages name the object once its name is known; until then they point at its place in the file.
    std::string label = where.substr(0, where.size() - 1);
    // Looked up by hand because the label is needed to construct the JsonFields; the type checks
    // keep a non-object or a non-text name from throwing here.
    if (j.is_object() && j.contains("name") && j["name"].is_string()) label = j["name"].get<std::string>();
    JsonFields f(j, ObjectPlace(file, label));

    ObjectDesc d;
    const std::string prefab = f.String("prefab");
    if (!prefab.empty()) {
        try {
            // Copied, so the instance's changes stay out of the loaded template.
            d = *catalog_.LoadTemplate(prefab);
        } catch (const DataError& e) {
            // Reported again under this object's "prefab" key, so the message shows the placing
            // object as well as the fault inside the template.
            f.Fail("prefab", e.what());
        }
    }
    // Only the top object takes the placing file as its source; children copied from the template
    // keep theirs.
    d.source = file;
    ReadOwnKeys(f, d, !prefab.empty());
    const json& children = f.Array("children");
    for (std::size_t i = 0; i < children.size(); ++i)
        d.children.push_back(ReadObject(children[i], file, where + "children[" + std::to_string(i) + "]."));
    const json& overrides = f.Object("override");
    if (!overrides.empty() && prefab.empty()) f.Fail("override", "only a placed template (\"prefab\") has overrides");
    for (const auto& [key, value] : overrides.items())
        if (auto err = ApplyOverride(d, key, ToValue(value), catalog_.registry()); !err.empty())
            f.Fail("override." + key, err);
    f.RejectOthers();
    return d;
}

SceneDesc SceneFileReader::ReadScene(const std::string& path) {
    const json root = ParseJson(path, catalog_.files().Read(path));
    JsonFields top(root, FilePlace(path));
    SceneDesc scene;
    scene.name = std::filesystem::path(path).stem().string();
    scene.source = path;
    const json& objects = top.Array("objects");
    for (std::size_t i = 0; i < objects.size(); ++i)
        scene.objects.push_back(ReadObject(objects[i], path, "objects[" + std::to_string(i) + "]."));
    top.RejectOthers();
    return scene;
}

ObjectDesc SceneFileReader::ReadTemplate(const std::string& path) {
    const json root = ParseJson(path, catalog_.files().Read(path));
    // The final dot is needed: ReadObject cuts one character off for its label, and a child's
    // place becomes "(template).children[0].".
    return ReadObject(root, path, "(template).");
}

}  // namespace lumbre::data
