#pragma once

#include "runtime/base/Object.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <tuple>

namespace oru::inline runtime {

/// Stands in for the owner of a function that touches nothing that could go away.
inline constexpr struct Unowned {
} unowned;

namespace detail {

/// The parameter types of a member function or lambda, as a tuple.
template <class F>
struct Parameters : Parameters<decltype(&F::operator())> {};
template <class R, class C, class... P>
struct Parameters<R (C::*)(P...)> : std::type_identity<std::tuple<P...>> {};
template <class R, class C, class... P>
struct Parameters<R (C::*)(P...) const> : std::type_identity<std::tuple<P...>> {};

/// Passes an argument on, as the derived class when the parameter asks for one.
template <class Parameter, class Argument>
decltype(auto) narrow(Argument& argument)
{
    if constexpr (std::is_polymorphic_v<Argument> && !std::is_convertible_v<Argument&, Parameter>)
        return dynamic_cast<Parameter>(argument);
    else
        return argument;
}

/// Calls a function with as many of the arguments as its signature takes.
template <class Signature, class Arguments, class... Target>
void callWithLeading(const Arguments& arguments, Target&&... target)
{
    using Wanted = typename Parameters<Signature>::type;
    const auto call = [&]<size_t... i>(std::index_sequence<i...>)
    {
        std::invoke(target..., narrow<std::tuple_element_t<i, Wanted>>(std::get<i>(arguments))...);
    };
    call(std::make_index_sequence<std::tuple_size_v<Wanted>>());
}

}

/// A function with a weak owner: written {this, &Class::method} or {this, [this] {...}}, it does nothing once
/// the owner is gone and keeps the owner alive while it runs. The function may leave trailing arguments out.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// Two callbacks made from the same owner and method are equal.
    template <std::derived_from<Object> T, class Method>
    Callback(T* owner, Method method) requires std::is_member_function_pointer_v<Method>
        : _owner(owner), _self(owner), _call([](const Callback& callback, Args... args) {
            Method stored;
            std::memcpy(&stored, callback._method.data(), sizeof stored);
            detail::callWithLeading<Method>(std::tie(args...), stored, static_cast<T*>(callback._self));
        })
    {
        static_assert(sizeof method <= sizeof _method);
        std::memcpy(_method.data(), &method, sizeof method);
    }

    /// A callback made from a lambda equals only its own copies.
    template <class Lambda>
    Callback(Object* owner, Lambda lambda) requires std::is_class_v<Lambda> : Callback(unowned, std::move(lambda))
    {
        _owner = owner;
        _self = owner;
    }

    template <class Lambda>
    Callback(Unowned, Lambda lambda)
        : _lambda(std::make_shared<Lambda>(std::move(lambda))), _call([](const Callback& callback, Args... args) {
              const auto running = std::static_pointer_cast<Lambda>(callback._lambda);
              detail::callWithLeading<Lambda>(std::tie(args...), *running);
          })
    {}

    /// False when empty or when the owner is gone.
    explicit operator bool() const { return _call && (!_self || _owner); }

    bool operator==(const Callback& other) const
    {
        return _owner.get() == other._owner.get() && _method == other._method && _lambda == other._lambda;
    }

    void operator()(Args... args) const
    {
        const auto owner = _owner.lock();
        if (*this)
            _call(*this, args...);
    }

private:
    Weak<Object> _owner;
    void* _self = nullptr;
    std::array<std::byte, 3 * sizeof(void*)> _method{};
    std::shared_ptr<void> _lambda;
    void (*_call)(const Callback&, Args...) = nullptr;
};

}
