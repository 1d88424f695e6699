/*
 * Names the kind of content a Value holds, in words fit for a message to a person.
 */
#include "platform/Value.hpp"

namespace lumbre {

const char* Value::kindName() const {
    struct Name {
        const char* operator()(std::monostate) const { return "nothing"; }
        const char* operator()(bool) const { return "true/false"; }
        const char* operator()(std::int64_t) const { return "a whole number"; }
        const char* operator()(double) const { return "a decimal number"; }
        const char* operator()(const std::string&) const { return "text"; }
        const char* operator()(const ValueList&) const { return "a list"; }
        const char* operator()(const ValueMap&) const { return "a map"; }
        const char* operator()(const ObjectRefValue&) const { return "an object reference"; }
    };
    // The visitor needs an overload for each alternative of the variant; all return string
    // literals, so the pointer stays valid after the Value is gone.
    return std::visit(Name{}, v);
}

}  // namespace lumbre
