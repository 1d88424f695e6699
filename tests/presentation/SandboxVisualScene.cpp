/*
 * Creates the visual sandbox object by object through the engine, with small helpers that add one
 * component and fill in its fields. The world is built first and the interface second, because the
 * button's action looks up the spark object by name. Art is requested by name from the caller's
 * functions. SandboxVisualTest compares the result line by line with the scene file, so names,
 * creation order and field values here have to change together with that file.
 */
#include "presentation/SandboxVisualScene.hpp"

#include "platform/Animator.hpp"
#include "platform/Camera.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TileLayer.hpp"
#include "platform/Ui.hpp"

namespace lumbre::test {

namespace {

// Splits 0xRRGGBB into channels of 0..1: 0x2b3a55 gives 43/255, 58/255 and 85/255. Alpha is passed
// separately and is not part of the number.
constexpr Color Hex(unsigned rgb, float a = 1) {
    return {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, a};
}

// Position and scale are local, so for a child they are relative to `parent`.
GameObject& Object(engine::Engine& e, const char* name, Vec3 at = {}, GameObject* parent = nullptr, Vec3 scale = {1, 1, 1}) {
    GameObject& o = e.CreateObject(name, parent);
    o.setLocalPosition(at);
    o.setLocalScale(scale);
    return o;
}

void Background(engine::Engine& e, const SandboxArt& art, const char* name, Vec3 at, const char* sprite, Vec2 parallax,
                int order) {
    auto& layer = Object(e, name, at).AddComponent<BackgroundLayer>();
    // The caller may hand back an empty sprite: the render test does so for both backgrounds.
    layer.sprite = art.sprite(sprite);
    layer.parallax = parallax;
    layer.sortingOrder = order;
}

SpriteRenderer& Sprite(GameObject& o, const SandboxArt& art, const char* sprite) {
    auto& s = o.AddComponent<SpriteRenderer>();
    s.sprite = art.sprite(sprite);
    return s;
}

UiRect& Rect(GameObject& o, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size) {
    auto& r = o.AddComponent<UiRect>();
    r.anchor = anchor;
    r.pivot = pivot;
    r.offset = offset;
    r.size = size;
    return r;
}

Label& Text(GameObject& o, const char* text, int size, Color color) {
    auto& l = o.AddComponent<Label>();
    l.text = text;
    l.fontSize = size;
    l.color = color;
    return l;
}

void World(engine::Engine& e, const SandboxArt& art) {
    Object(e, "Camara", {0, 0, -10}).AddComponent<Camera>().background = Hex(0x2b3a55);
    Background(e, art, "Cielo", {}, "sprites/bg_outdoor_sky#layer", {0, 0}, -110);
    Background(e, art, "Colinas", {0, -1}, "sprites/bg_outdoor_hills_far#layer", {0.2f, 0.1f}, -100);

    GameObject& ground = Object(e, "Suelo", {0, -3.25f});
    const char* slabs[] = {"Losa1", "Losa2", "Losa3", "Losa4", "Losa5"};
    // The slabs stand at x = -6, -3, 0, 3 and 6 relative to the ground object, which puts them all
    // at height -3.25. The middle one is wood.
    for (int i = 0; i < 5; ++i)
        Sprite(Object(e, slabs[i], {-6.0f + 3.0f * i, 0}, &ground), art,
               i == 2 ? "sprites/platforms#platform_wood" : "sprites/platforms#platform_stone");

    GameObject& heroine = Object(e, "Heroina", {-4, -3}, nullptr, {2, 2, 1});
    Sprite(heroine, art, "sprites/heroine_lumi#idle_0").sortingOrder = 5;
    heroine.AddComponent<Animator>().controller = art.animation("anim/heroine_lumi.json");

    // The copy gets no Animator, so it stays on idle_0 while the heroine moves. Its order of 4
    // keeps it behind her 5.
    auto& mirrored = Sprite(Object(e, "Reflejo", {-1.5f, -3}, nullptr, {2, 2, 1}), art, "sprites/heroine_lumi#idle_0");
    mirrored.flipX = true;
    mirrored.color = Hex(0x9fd0ff);
    // This multiplies with the tint above: the colour channels stay as they are and alpha becomes
    // 0.8.
    mirrored.materialColor = {1, 1, 1, 0.8f};
    mirrored.sortingOrder = 4;

    GameObject& coin = Object(e, "Moneda", {1.5f, -1.5f}, nullptr, {2, 2, 1});
    Sprite(coin, art, "sprites/items#coin_0");
    coin.AddComponent<Animator>().controller = art.animation("anim/coin.json");

    GameObject& sparks = Object(e, "Chispas", {5, -0.5f});
    auto& burst = sparks.AddComponent<ParticleEmitter>();
    // With no rate and no loop, the 90 particles of the burst are all that one Play gives. They
    // live 2.5 seconds, far longer than the emitter's 0.1 second duration.
    burst.burst = 90;
    burst.rate = 0;
    burst.loop = false;
    burst.duration = 0.1f;
    burst.lifetime = 2.5f;
    burst.speed = 3.5f;
    burst.speedRandomness = 0.7f;
    burst.spread = 360;
    burst.gravity = 1.5f;
    burst.startColor = Hex(0xffd23a);
    // An alpha of 0 at the end fades each spark out while it turns from yellow to red.
    burst.endColor = Hex(0xff3a20, 0);
    burst.startSize = 0.3f;
    burst.endSize = 0.1f;
    burst.additive = false;
    auto& light = sparks.AddComponent<Light2D>();
    light.color = Hex(0xffcc66);
    light.intensity = 0.8f;
    light.radius = 3;
}

void Interface(engine::Engine& e, const SandboxArt& art) {
    GameObject& canvas = Object(e, "Interfaz");
    canvas.AddComponent<Canvas>();

    GameObject& title = Object(e, "Titulo", {}, &canvas);
    // Anchored and pivoted at the top centre, the title covers 90..1190 × 40..120. The subtitle's
    // offset of 120 starts exactly where it ends.
    Rect(title, {0.5f, 0}, {0.5f, 0}, {0, 40}, {1100, 80});
    Text(title, "¡Año de la canción, ñandú!", 52, Hex(0xfff3c4));

    GameObject& subtitle = Object(e, "Subtitulo", {}, &canvas);
    Rect(subtitle, {0.5f, 0}, {0.5f, 0}, {0, 120}, {1100, 40});
    Text(subtitle, "Sprites, animación, partículas y un botón", 26, {0.85f, 0.9f, 1, 0.9f}).bold = false;

    GameObject& again = Object(e, "BotonOtraVez", {}, &canvas);
    // With the pivot on the bottom edge, a negative offset lifts the button: it covers 480..800 ×
    // 580..680.
    Rect(again, {0.5f, 1}, {0.5f, 1}, {0, -40}, {320, 100});
    auto& image = again.AddComponent<Image>();
    image.sprite = art.sprite("sprites/ui#button_wide_normal");
    // Nine-slice keeps the 4-pixel border from being stretched along with the middle of the wide
    // button.
    image.fit = ImageFit::NineSlice;
    image.border = 4;
    auto& button = again.AddComponent<Button>();
    button.normalSprite = art.sprite("sprites/ui#button_wide_normal");
    button.pressedSprite = art.sprite("sprites/ui#button_wide_pressed");
    button.disabledSprite = art.sprite("sprites/ui#button_wide_disabled");
    // The target is looked up now, not at the click, so "Chispas" must already exist.
    button.onClick.push_back(ButtonAction{Ref<GameObject>(e.Find("Chispas")), "Play", Arg{true}});

    GameObject& label = Object(e, "Texto", {}, &again);
    // The same size as the button, so the text is laid out over its whole face.
    label.AddComponent<UiRect>().size = {320, 100};
    Text(label, "¡Otra vez!", 34, {1, 1, 1, 1});
}

}  // namespace

void BuildSandboxVisual(engine::Engine& engine, const SandboxArt& art) {
    // This order is required: Interface needs the spark object that World creates.
    World(engine, art);
    Interface(engine, art);
}

}  // namespace lumbre::test
