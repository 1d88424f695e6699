/*
 * Gives loader tests a private folder on disk and an engine that reads from it. A test writes its
 * files through `assets`, then `LoadScene` writes the scene, starts the harness if there is none
 * yet, and loads it; `Object` then finds the results by name. The harness is built on the folder's
 * path and registers both test components before a scene is read, so JSON that names them can be
 * resolved. `engine()` and `Object` use the harness directly, so `Start` or `LoadScene` must have
 * run first.
 */
#pragma once
// Loader tests: a temporary assets folder filled with small inline files, a harness whose scene
// source reads it, and two test components whose fields cover every kind of value.

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/FieldTraits.hpp"
#include "platform/Registry.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

// The names listed in `EnumNames` below follow this order, so "pera" stands for value 1. Change
// both together.
enum class Fruta { manzana, pera, corazon };

}  // namespace lumbre::test

// A specialization can't be declared inside `lumbre::test`, so that namespace is closed around it.
// It has to come before the code that uses the enum as a field.
template <> struct lumbre::EnumNames<lumbre::test::Fruta> {
    static constexpr std::array<std::string_view, 3> names = {"manzana", "pera", "corazon"};
};

namespace lumbre::test {

class ProbeTarget final : public Component {
public:
    int value = 0;
    static void Describe(ClassBuilder<ProbeTarget>& c) { c.field("value", &ProbeTarget::value); }
};

class FieldProbe final : public Component {
public:
    int entero = 0;
    float real = 0;
    bool flag = false;
    std::string texto;
    Vec2 v2{};
    Vec3 v3{};
    Color color{};
    Fruta fruta = Fruta::manzana;
    // Inside a component's JSON the key "type" already names the class, so scene files set this
    // field with the key "type_".
    int type = 0;
    Ref<GameObject> objeto;
    Ref<ProbeTarget> objetivo;
    Prefab plantilla;
    SpriteRef sprite;
    AudioClipRef sonido;
    AnimationRef animacion;
    std::vector<int> enteros;
    std::vector<Ref<GameObject>> objetos;

    static void Describe(ClassBuilder<FieldProbe>& c) {
        c.field("entero", &FieldProbe::entero)
            .field("real", &FieldProbe::real)
            .field("flag", &FieldProbe::flag)
            .field("texto", &FieldProbe::texto)
            .field("v2", &FieldProbe::v2)
            .field("v3", &FieldProbe::v3)
            .field("color", &FieldProbe::color)
            .field("fruta", &FieldProbe::fruta)
            .field("type", &FieldProbe::type)
            .field("objeto", &FieldProbe::objeto)
            .field("objetivo", &FieldProbe::objetivo)
            .field("plantilla", &FieldProbe::plantilla)
            .field("sprite", &FieldProbe::sprite)
            .field("sonido", &FieldProbe::sonido)
            .field("animacion", &FieldProbe::animacion)
            .field("enteros", &FieldProbe::enteros)
            .field("objetos", &FieldProbe::objetos);
    }
};

/// A PNG header of the given size: the loaders read no further than that.
inline std::string PngHeader(int w, int h) {
    // The lengths are given because the second literal starts with zero bytes, where a plain C
    // string would end. It holds the chunk length 13 and the chunk name.
    std::string s = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8);
    // PNG stores sizes as four bytes, highest first: a width of 300 becomes 00 00 01 2C.
    for (int v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
    return s;
}

class TempAssets {
public:
    TempAssets() {
        static std::atomic<int> counter{0};
        // The process id keeps test programs running at the same time apart, and the counter keeps
        // folders within one process apart.
        root_ = std::filesystem::temp_directory_path() /
                ("lumbre-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by a run that died could have this name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        // The overload with an error code reports a failed removal without throwing, as an
        // exception leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would own the same folder, and whichever was destroyed first would delete it under
    // the other.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& path, const std::string& text) const {
        const auto file = root_ / path;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a loader reads it. Writing a path again replaces its content.
        std::ofstream(file, std::ios::binary) << text;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// Files first, then `Start()` makes the harness whose scene source reads them.
class DataTest : public ::testing::Test {
protected:
    Harness& Start() {
        HarnessOptions options;
        options.assets = assets.root();
        harness = std::make_unique<Harness>(options);
        harness->engine().mutableRegistry().Add<FieldProbe>("FieldProbe");
        harness->engine().mutableRegistry().Add<ProbeTarget>("ProbeTarget");
        return *harness;
    }
    engine::Engine& engine() { return harness->engine(); }

    /// Loads `scenes/<name>.json` (written from `text`), expecting success.
    Harness& LoadScene(const std::string& text, const std::string& name = "Prueba") {
        assets.Write("scenes/" + name + ".json", text);
        // A harness that already exists is kept, so one test can load several scenes into the same
        // engine.
        Harness& h = harness ? *harness : Start();
        EXPECT_TRUE(h.LoadScene(name)) << (h.log().lines().empty() ? "" : h.log().lines().back());
        return h;
    }

    /// Any object of that name, active or not; null when there is none.
    GameObject* Object(std::string_view name) {
        for (GameObject* o : engine().AllObjects())
            if (o->name() == name) return o;
        return nullptr;
    }

    // Declared before `harness` so that it is destroyed after it: the engine is gone before its
    // folder is deleted.
    TempAssets assets;
    std::unique_ptr<Harness> harness;
};

}  // namespace lumbre::test
