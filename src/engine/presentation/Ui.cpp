/*
 * Holds the behaviour of buttons and the field lists of the interface components. A button action
 * is read from a map of target, call and arg, and written back the same way. When a button is
 * chosen, Choose picks the click or the locked list and Run sends each action's operation to its
 * target as a message. The look of a button is derived from its state each time it is asked for,
 * not stored.
 */
#include "platform/Ui.hpp"

#include "platform/AudioSource.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {

constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
// Lowers alpha as well, so a locked button turns see-through; the pressed tint only darkens.
constexpr Color kDisabledTint{0.6f, 0.6f, 0.6f, 0.6f};

// Returns an empty string on success and the error text otherwise, leaving out untouched on error.
// Whole numbers narrow to int and decimals to float.
std::string ReadArg(const Value& v, Arg& out) {
    if (auto* b = v.as<bool>()) out = *b;
    else if (auto* i = v.as<std::int64_t>()) out = static_cast<int>(*i);
    else if (auto* d = v.as<double>()) out = static_cast<float>(*d);
    else if (auto* s = v.as<std::string>()) out = *s;
    else if (v.isNull()) out = std::monostate{};
    else return std::string("\"arg\": expected a number, true/false or text, got ") + v.kindName();
    return {};
}

// The reverse of ReadArg: int and float widen again, and an empty argument becomes a null value.
Value WriteArg(const Arg& a) {
    struct Writer {
        Value operator()(std::monostate) const { return {}; }
        Value operator()(int i) const { return Value{std::int64_t{i}}; }
        Value operator()(float f) const { return Value{static_cast<double>(f)}; }
        Value operator()(bool b) const { return Value{b}; }
        Value operator()(const std::string& s) const { return Value{s}; }
    };
    return std::visit(Writer{}, a);
}

}  // namespace

// Follows the same convention as ReadArg: an empty string means success. The result is built in a
// local action and moved to out at the very end, so a failed read never leaves out half filled.
std::string FieldTraits<ButtonAction>::Read(const Value& v, LoadContext& ctx, ButtonAction& out) {
    auto* map = v.as<ValueMap>();
    if (!map) return std::string("expected {\"target\", \"call\", \"arg\"}, got ") + v.kindName();
    // Refusing unknown keys turns a misspelling such as "cal" into a message that names it.
    for (const auto& [key, _] : *map)
        if (key != "target" && key != "call" && key != "arg") return "unknown key \"" + key + "\" in a button action";
    ButtonAction action;
    auto target = map->find("target");
    if (target == map->end()) return "a button action needs a \"target\"";
    if (auto err = FieldTraits<Ref<GameObject>>::Read(target->second, ctx, action.target); !err.empty())
        return "\"target\": " + err;
    auto call = map->find("call");
    // A missing call, one that is not text and an empty one all give the same error.
    if (call == map->end() || !call->second.as<std::string>() || call->second.as<std::string>()->empty())
        return "a button action needs a \"call\" naming an operation";
    action.operation = *call->second.as<std::string>();
    if (auto arg = map->find("arg"); arg != map->end())
        if (auto err = ReadArg(arg->second, action.arg); !err.empty()) return err;
    out = std::move(action);
    return {};
}

Value FieldTraits<ButtonAction>::Write(const ButtonAction& a) {
    ValueMap map;
    map["target"] = FieldTraits<Ref<GameObject>>::Write(a.target);
    map["call"] = Value{a.operation};
    // An action read with a null arg is therefore written back without the key.
    if (!std::holds_alternative<std::monostate>(a.arg)) map["arg"] = WriteArg(a.arg);
    return Value{std::move(map)};
}

// Does not look at interactable; Choose is the entry that does. The sound needs an AudioSource on
// the same object, and without one the actions still run.
void Button::Press() {
    if (clickSound)
        if (auto* source = GetComponent<AudioSource>()) source->PlayOneShot(clickSound);
    Run(onClick);
}

// A locked button runs only its onLockedClick list and plays no clickSound.
void Button::Choose() {
    if (interactable) Press();
    else Run(onLockedClick);
}

void Button::Run(const std::vector<ButtonAction>& list) {
    // An action may change this list (a menu rebuilding itself): run a copy.
    const std::vector<ButtonAction> actions = list;
    // Each target is resolved at its own turn, so one that gives null by then is skipped and the
    // rest still run.
    for (const ButtonAction& action : actions)
        if (GameObject* target = action.target.get()) world().SendMessage(*target, action.operation, action.arg);
}

// Locked is tested before pressed, so a held locked button keeps its disabled look. A state with
// its own sprite is drawn untinted; one without falls back to the image's sprite with that state's
// tint.
Button::Look Button::look(const SpriteRef& imageSprite) const {
    if (!interactable) return disabledSprite ? Look{disabledSprite, {}} : Look{imageSprite, kDisabledTint};
    if (pressedLook) return pressedSprite ? Look{pressedSprite, {}} : Look{imageSprite, kPressedTint};
    return Look{normalSprite ? normalSprite : imageSprite, {}};
}

void Canvas::Describe(ClassBuilder<Canvas>& c) { c.field("sortingOrder", &Canvas::sortingOrder); }

// anchor is a fraction of the parent's size and pivot a fraction of the rectangle's own; Place in
// the layout code combines them.
void UiRect::Describe(ClassBuilder<UiRect>& c) {
    c.field("anchor", &UiRect::anchor)
        .field("pivot", &UiRect::pivot)
        .field("offset", &UiRect::offset)
        .field("size", &UiRect::size);
}

void Image::Describe(ClassBuilder<Image>& c) {
    c.field("sprite", &Image::sprite)
        .field("color", &Image::color)
        .field("fit", &Image::fit)
        .field("border", &Image::border)
        .field("fill", &Image::fill);
}

void Label::Describe(ClassBuilder<Label>& c) {
    c.field("text", &Label::text)
        .field("color", &Label::color)
        .field("fontSize", &Label::fontSize)
        .field("bold", &Label::bold)
        .field("align", &Label::align)
        .field("shadow", &Label::shadow);
}

// Both operations are offered by name, and they differ on a locked button: Press still runs
// onClick, Choose does not.
void Button::Describe(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable)
        .field("normalSprite", &Button::normalSprite)
        .field("pressedSprite", &Button::pressedSprite)
        .field("disabledSprite", &Button::disabledSprite)
        .field("onClick", &Button::onClick)
        .field("onLockedClick", &Button::onLockedClick)
        .field("onDecrease", &Button::onDecrease)
        .field("onIncrease", &Button::onIncrease)
        .field("clickSound", &Button::clickSound)
        .field("focusable", &Button::focusable)
        .field("cancel", &Button::cancel)
        .field("defaultFocus", &Button::defaultFocus)
        .op("Press", &Button::Press)
        .op("Choose", &Button::Choose);
}

}  // namespace lumbre
