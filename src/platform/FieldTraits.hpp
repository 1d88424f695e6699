/*
 * Turns level data into the values of component fields and back, with one specialisation of
 * FieldTraits for each supported C++ type. Read takes a Value and fills the field through its out
 * parameter, reporting trouble as text instead of throwing on a mismatch; Write builds the Value
 * for a field. Plain numbers, text and vectors are converted on the spot, while objects,
 * templates, sprites, sounds and animations are looked up through the LoadContext. Component
 * references go through the object reference first, and lists call the traits of their item type,
 * adding the item's index to its error.
 */
#pragma once
// How each kind of component field is read from a data value and written back.
// Read returns an empty string on success, otherwise what is wrong with the value.

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/GameObject.hpp"
#include "platform/LoadContext.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"
#include "platform/Value.hpp"

namespace lumbre {

/// Specialise with `static constexpr std::array<std::string_view, N> names` (index = value)
/// to make an enum a field type; data names the values.
template <class E> struct EnumNames;

// Declared without a body, so a field of a type that has no specialisation fails to compile
// instead of being skipped at load.
template <class T, class = void> struct FieldTraits;

// EnumNames has no general definition, so an enum satisfies this only once its own specialisation
// is visible; without one it has no FieldTraits.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

std::string ReadNumber(const Value& v, double& out);
// Writes through `out` as consecutive floats, so callers pass the address of the first member and
// list the keys in member order.
std::string ReadFloats(const Value& v, float* out, int count, const char* const* keys);
std::string EnumError(std::string_view got, const std::string_view* names, std::size_t count);

template <> struct FieldTraits<bool> {
    static constexpr const char* kind = "bool";
    static std::string Read(const Value& v, LoadContext&, bool& out) {
        if (auto* b = v.as<bool>()) { out = *b; return {}; }
        return std::string("expected true or false, got ") + v.kindName();
    }
    static Value Write(bool b) { return Value{b}; }
};

template <> struct FieldTraits<int> {
    static constexpr const char* kind = "int";
    static std::string Read(const Value& v, LoadContext&, int& out) {
        auto* i = v.as<std::int64_t>();
        if (!i) return std::string("expected a whole number, got ") + v.kindName();
        // The range is checked before narrowing: 3000000000 fits the 64-bit value but not a 32-bit
        // int, so it is refused and `out` keeps its old value.
        if (*i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) return "number out of range";
        out = static_cast<int>(*i);
        return {};
    }
    static Value Write(int i) { return Value{std::int64_t{i}}; }
};

template <> struct FieldTraits<float> {
    static constexpr const char* kind = "float";
    static std::string Read(const Value& v, LoadContext&, float& out) {
        double d = 0;
        auto err = ReadNumber(v, d);
        // Assigned even when ReadNumber reports an error, so the caller must look at the returned
        // text before relying on the field.
        out = static_cast<float>(d);
        return err;
    }
    static Value Write(float f) { return Value{static_cast<double>(f)}; }
};

template <> struct FieldTraits<std::string> {
    static constexpr const char* kind = "string";
    static std::string Read(const Value& v, LoadContext&, std::string& out) {
        if (auto* s = v.as<std::string>()) { out = *s; return {}; }
        return std::string("expected text, got ") + v.kindName();
    }
    static Value Write(const std::string& s) { return Value{s}; }
};

template <> struct FieldTraits<Vec2> {
    static constexpr const char* kind = "vec2";
    static std::string Read(const Value& v, LoadContext&, Vec2& out) {
        static const char* const keys[] = {"x", "y"};
        return ReadFloats(v, &out.x, 2, keys);
    }
    static Value Write(Vec2 p) { return Value{ValueList{Value{double(p.x)}, Value{double(p.y)}}}; }
};

template <> struct FieldTraits<Vec3> {
    static constexpr const char* kind = "vec3";
    static std::string Read(const Value& v, LoadContext&, Vec3& out) {
        static const char* const keys[] = {"x", "y", "z"};
        // Puts back the default first, so a component that ReadFloats leaves unwritten does not
        // keep the field's earlier value. Vec2 has no such reset.
        out = {};
        return ReadFloats(v, &out.x, 3, keys);
    }
    static Value Write(Vec3 p) {
        return Value{ValueList{Value{double(p.x)}, Value{double(p.y)}, Value{double(p.z)}}};
    }
};

/// Colours: [r, g, b] or [r, g, b, a] in 0..1, {"r":..,"g":..,"b":..,"a":..}, or "#RRGGBB[AA]".
template <> struct FieldTraits<Color> {
    static constexpr const char* kind = "color";
    static std::string Read(const Value& v, LoadContext&, Color& out);
    static Value Write(Color c);
};

template <NamedEnum E> struct FieldTraits<E> {
    static constexpr const char* kind = "enum";
    static std::string Read(const Value& v, LoadContext&, E& out) {
        const auto& names = EnumNames<E>::names;
        auto* s = v.as<std::string>();
        if (!s) return std::string("expected a value name, got ") + v.kindName();
        // The position of the matching name becomes the enum value, so enumerators must count up
        // from 0 in the order of `names`. For BodyType, "kinematic" is found at index 1 and gives
        // BodyType::Kinematic. The match is exact, including case.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == *s) { out = static_cast<E>(i); return {}; }
        return EnumError(*s, names.data(), names.size());
    }
    static Value Write(E e) {
        const auto i = static_cast<std::size_t>(e);
        const auto& names = EnumNames<E>::names;
        // The bound check keeps a value without a name from indexing past the array; a negative
        // one turns into a huge unsigned index and fails it too. Such a value is written as its
        // number.
        return i < names.size() ? Value{std::string(names[i])} : Value{std::int64_t(i)};
    }
};

template <> struct FieldTraits<Ref<GameObject>> {
    static constexpr const char* kind = "object";
    static std::string Read(const Value& v, LoadContext& ctx, Ref<GameObject>& out) {
        // Null is valid data here and clears the reference; it is not an error.
        if (v.isNull()) { out.reset(); return {}; }
        auto* r = v.as<ObjectRefValue>();
        if (!r) return std::string("expected an object reference, got ") + v.kindName();
        std::string err;
        out.reset(ctx.ResolveObject(*r, err));
        return err;
    }
    static Value Write(const Ref<GameObject>& r) {
        // Only the name is written, so two objects that share a name produce the same data. An
        // empty reference becomes null.
        return r ? Value{ObjectRefValue{r->name()}} : Value{};
    }
};

/// A reference to a component: the data names the object, which must carry a T.
template <class T>
    requires std::is_base_of_v<Component, T>
struct FieldTraits<Ref<T>> {
    static constexpr const char* kind = "component";
    static std::string Read(const Value& v, LoadContext& ctx, Ref<T>& out) {
        Ref<GameObject> obj;
        auto err = FieldTraits<Ref<GameObject>>::Read(v, ctx, obj);
        // Covers two outcomes: a failed lookup returns its error, and null data returns the empty
        // text, which means success. Both leave the reference cleared.
        if (!err.empty() || !obj) { out.reset(); return err; }
        // Takes the first T on the object. With a base class such as Collider any derived shape
        // matches, so the order of the components decides which one is referenced.
        T* c = obj->template GetComponent<T>();
        if (!c) return "object '" + obj->name() + "' has no " + ComponentName(ctx, typeid(T));
        out.reset(c);
        return {};
    }
    // Names the owning object, not the component, because Read finds the component again from the
    // object.
    static Value Write(const Ref<T>& r) { return r ? Value{ObjectRefValue{r->gameObject().name()}} : Value{}; }
    static std::string ComponentName(LoadContext& ctx, const std::type_info& type);
};

template <> struct FieldTraits<Prefab> {
    static constexpr const char* kind = "template";
    static std::string Read(const Value& v, LoadContext& ctx, Prefab& out) {
        if (v.isNull()) { out = {}; return {}; }
        auto* s = v.as<std::string>();
        if (!s) return std::string("expected a template path, got ") + v.kindName();
        std::string err;
        out = ctx.ResolvePrefab(*s, err);
        return err;
    }
    // Tests `desc`, not the path: a Prefab that has a path but no loaded template is written as
    // null.
    static Value Write(const Prefab& p) { return p ? Value{p.path} : Value{}; }
};

template <> struct FieldTraits<SpriteRef> {
    static constexpr const char* kind = "sprite";
    static std::string Read(const Value& v, LoadContext& ctx, SpriteRef& out) {
        if (v.isNull()) { out.reset(); return {}; }
        auto* s = v.as<std::string>();
        if (!s) return std::string("expected a sprite name, got ") + v.kindName();
        std::string err;
        out = ctx.ResolveSprite(*s, err);
        return err;
    }
    // Joins sheet and frame with "#", for example "sprites/heroine_lumi#idle_0".
    static Value Write(const SpriteRef& s) { return s ? Value{s->sheet + "#" + s->frame} : Value{}; }
};

template <> struct FieldTraits<AudioClipRef> {
    static constexpr const char* kind = "clip";
    static std::string Read(const Value& v, LoadContext& ctx, AudioClipRef& out) {
        if (v.isNull()) { out.reset(); return {}; }
        auto* s = v.as<std::string>();
        if (!s) return std::string("expected a sound path, got ") + v.kindName();
        std::string err;
        out = ctx.ResolveClip(*s, err);
        return err;
    }
    // Only the path is written; the clip's `stream` flag is not part of the data.
    static Value Write(const AudioClipRef& c) { return c ? Value{c->path} : Value{}; }
};

template <> struct FieldTraits<AnimationRef> {
    static constexpr const char* kind = "animation";
    static std::string Read(const Value& v, LoadContext& ctx, AnimationRef& out) {
        if (v.isNull()) { out.reset(); return {}; }
        auto* s = v.as<std::string>();
        if (!s) return std::string("expected an animation path, got ") + v.kindName();
        std::string err;
        out = ctx.ResolveAnimation(*s, err);
        return err;
    }
    // AnimationData is an incomplete type in this header, so a body that reads its members has to
    // be defined where the full type is known.
    static Value Write(const AnimationRef&);
};

template <class T> struct FieldTraits<std::vector<T>> {
    static constexpr const char* kind = "list";
    static std::string Read(const Value& v, LoadContext& ctx, std::vector<T>& out) {
        auto* list = v.as<ValueList>();
        if (!list) return std::string("expected a list, got ") + v.kindName();
        // Items are read into a separate vector that replaces `out` only after the last one
        // succeeds, so one bad item leaves the field's earlier list whole. An empty list gives an
        // empty vector.
        std::vector<T> items(list->size());
        for (std::size_t i = 0; i < list->size(); ++i) {
            // std::vector<bool> packs its items into bits, and its operator[] returns a proxy that
            // cannot bind to the bool& Read expects, so each item goes through a local bool.
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                auto err = FieldTraits<bool>::Read((*list)[i], ctx, b);
                if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
                items[i] = b;
            } else {
                auto err = FieldTraits<T>::Read((*list)[i], ctx, items[i]);
                // The index counts from 0, so a fault in the third entry is reported as "item 2:
                // ...". Nested lists put one such prefix in front for each level.
                if (!err.empty()) return "item " + std::to_string(i) + ": " + err;
            }
        }
        out = std::move(items);
        return {};
    }
    static Value Write(const std::vector<T>& items) {
        ValueList list;
        for (const auto& item : items) list.push_back(FieldTraits<T>::Write(item));
        return Value{std::move(list)};
    }
};

}  // namespace lumbre
