#pragma once
// Weak handles to scene objects and components: they test empty once the target is removed.

#include <memory>

namespace lumbre {

/// Token owned by every scene object and component; handles watch it to know the target lives.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<char> watch() const { return token_; }
    /// Marks the owner as removed: every handle to it tests empty from now on.
    void end() { token_.reset(); }
    bool ended() const { return !token_; }

private:
    std::shared_ptr<char> token_;
};

/// A reference that can outlive its target. `get()` is null once the target is removed.
/// T must expose `const Lifetime& refLifetime() const`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
    Ref(const Ref<U>& other) { reset(other.get()); }

    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? target->refLifetime().watch() : std::weak_ptr<char>{};
    }
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

}  // namespace lumbre
