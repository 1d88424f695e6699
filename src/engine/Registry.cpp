/*
 * Looks up component classes, their fields and operations by name, and converts call arguments to
 * the kind an operation expects. Lookups that find nothing return null, so callers must check.
 */
#include "platform/Registry.hpp"

#include <cassert>
#include <cmath>

namespace lumbre {

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::operation(std::string_view n) const {
    for (const auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

// Returns false and leaves out untouched when the value does not fit. Numbers convert only without
// losing a fraction: 3.0 becomes the int 3, while 2.5 is refused. Bools and strings must match
// exactly, and None accepts anything and drops it.
bool ConvertArg(const Arg& in, ArgKind kind, Arg& out) {
    switch (kind) {
        case ArgKind::None: out = std::monostate{}; return true;
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) { out = *i; return true; }
            if (auto* f = std::get_if<float>(&in); f && std::floor(*f) == *f) { out = static_cast<int>(*f); return true; }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            if (auto* i = std::get_if<int>(&in)) { out = static_cast<float>(*i); return true; }
            return false;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            return false;
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            return false;
    }
    return false;
}

ClassInfo& Registry::Insert(std::unique_ptr<ClassInfo> info) {
    assert(!byName_.count(info->name) && "component class registered twice");
    // classes_ owns the entry while both maps hold plain pointers to it. They stay valid as
    // classes_ grows, because the ClassInfo itself never moves.
    ClassInfo& ref = *info;
    byName_[ref.name] = &ref;
    byType_[ref.type] = &ref;
    classes_.push_back(std::move(info));
    return ref;
}

const ClassInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

}  // namespace lumbre
