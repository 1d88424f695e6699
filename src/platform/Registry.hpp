#pragma once
// The class registry: each component class with its factory, its data fields by name and its
// named operations. One table serves the scene loader, delayed calls, messages by name, button
// actions and animation events.
//
// A class describes itself next to its own code:
//   static void Describe(ClassBuilder<GameMaster>& c) {
//       c.field("maxHp", &GameMaster::maxHp).op("ObtenerDano", &GameMaster::ObtenerDano);
//   }
// and each subsystem lists its classes once: registry.Add<GameMaster>("GameMaster");

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"

namespace lumbre {

enum class ArgKind { None, Int, Float, Bool, String };

struct FieldInfo {
    std::string name;
    std::string kind;  // "int", "float", "enum", "object", "list", ...
    /// Sets the field from a data value; returns what is wrong, or an empty string.
    std::function<std::string(Component&, const Value&, LoadContext&)> read;
    std::function<Value(const Component&)> write;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    /// Calls the operation; the argument is converted to the operation's kind where numbers allow.
    /// Returns false when the argument cannot be converted.
    std::function<bool(Component&, const Arg&)> call;
};

struct ClassInfo {
    std::string name;
    std::type_index type = typeid(void);
    /// Lower values wake and start first among the components of one scene load.
    int executionOrder = 0;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    /// Whether the class has per-frame hooks of its own; the update passes skip the others.
    bool hasFixedUpdate = true, hasUpdate = true, hasLateUpdate = true;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
};

/// Converts an argument to the kind an operation takes (int ↔ float allowed).
bool ConvertArg(const Arg& in, ArgKind kind, Arg& out);

template <class C>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    /// A data field; `member` may belong to a base class of C.
    template <class T, class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& field(std::string name, T B::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.kind = FieldTraits<T>::kind;
        f.read = [member](Component& c, const Value& v, LoadContext& ctx) {
            return FieldTraits<T>::Read(v, ctx, static_cast<C&>(c).*member);
        };
        f.write = [member](const Component& c) { return FieldTraits<T>::Write(static_cast<const C&>(c).*member); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& op(std::string name, void (B::*fn)()) {
        return add(std::move(name), ArgKind::None, [fn](C& c, const Arg&) { (c.*fn)(); });
    }
    template <class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& op(std::string name, void (B::*fn)(int)) {
        return add(std::move(name), ArgKind::Int, [fn](C& c, const Arg& a) { (c.*fn)(std::get<int>(a)); });
    }
    template <class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& op(std::string name, void (B::*fn)(float)) {
        return add(std::move(name), ArgKind::Float, [fn](C& c, const Arg& a) { (c.*fn)(std::get<float>(a)); });
    }
    template <class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& op(std::string name, void (B::*fn)(bool)) {
        return add(std::move(name), ArgKind::Bool, [fn](C& c, const Arg& a) { (c.*fn)(std::get<bool>(a)); });
    }
    template <class B>
        requires std::is_base_of_v<B, C>
    ClassBuilder& op(std::string name, void (B::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String,
                   [fn](C& c, const Arg& a) { (c.*fn)(std::get<std::string>(a)); });
    }
    ClassBuilder& order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }

private:
    template <class F>
    ClassBuilder& add(std::string name, ArgKind kind, F fn) {
        OperationInfo o;
        o.name = std::move(name);
        o.arg = kind;
        o.call = [kind, fn](Component& c, const Arg& a) {
            Arg converted;
            if (!ConvertArg(a, kind, converted)) return false;
            fn(static_cast<C&>(c), converted);
            return true;
        };
        info_.operations.push_back(std::move(o));
        return *this;
    }
    ClassInfo& info_;
};

class Registry {
public:
    /// Registers C under `name`; calls C::Describe when C has one. Registering a name twice is a bug.
    template <class C>
    ClassBuilder<C> Add(std::string name) {
        auto info = std::make_unique<ClassInfo>();
        info->name = std::move(name);
        info->type = typeid(C);
        if constexpr (std::is_default_constructible_v<C>)
            info->create = [] { return std::unique_ptr<Component>(std::make_unique<C>()); };
        // A hook C never declares is still named as Component's own.
        using Hook = void (Component::*)();
        info->hasFixedUpdate = !std::is_same_v<decltype(&C::FixedUpdate), Hook>;
        info->hasUpdate = !std::is_same_v<decltype(&C::Update), Hook>;
        info->hasLateUpdate = !std::is_same_v<decltype(&C::LateUpdate), Hook>;
        ClassInfo& ref = Insert(std::move(info));
        ClassBuilder<C> builder(ref);
        if constexpr (requires { C::Describe(builder); }) C::Describe(builder);
        return builder;
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(std::type_index type) const;
    template <class C> const ClassInfo* Find() const { return Find(typeid(C)); }
    const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }

private:
    ClassInfo& Insert(std::unique_ptr<ClassInfo> info);
    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::unordered_map<std::string, ClassInfo*> byName_;
    std::unordered_map<std::type_index, ClassInfo*> byType_;
};

template <class T>
    requires std::is_base_of_v<Component, T>
std::string FieldTraits<Ref<T>>::ComponentName(LoadContext& ctx, const std::type_info& type) {
    const ClassInfo* info = ctx.registry().Find(std::type_index(type));
    return info ? info->name : std::string("component of the needed kind");
}

}  // namespace lumbre
