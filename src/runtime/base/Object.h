#pragma once

#include <chrono>
#include <memory>

// The runtime's namespace is inline, so every other layer uses its names without a prefix.
namespace oru::inline runtime {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

/// The base of everything that can own a callback or be pointed to weakly.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Keeps a shared object alive while the result is held; null for an object that is not shared.
    [[nodiscard]] std::shared_ptr<Object> keepAlive() { return weak_from_this().lock(); }

private:
    template <class T>
    friend class Weak;

    std::weak_ptr<void> life();
    bool isDying() const;

    std::shared_ptr<void> _life;
};

/// A pointer that turns null when its object goes. Unlike std::weak_ptr it can be taken in a constructor,
/// and of an object that no shared_ptr holds.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _life(object ? object->Object::life() : std::weak_ptr<void>()) {}

    T* get() const { return _life.expired() || _object->Object::isDying() ? nullptr : _object; }
    explicit operator bool() const { return get() != nullptr; }

    /// The object or null; a shared object stays alive while the result is held.
    std::shared_ptr<T> lock() const
    {
        T* object = get();
        return object ? std::shared_ptr<T>(object->keepAlive(), object) : nullptr;
    }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

/// Another owning pointer to an object that a shared_ptr already holds.
template <class T>
std::shared_ptr<T> shared(T* object)
{
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

}
