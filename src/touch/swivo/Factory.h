#pragma once

#include "runtime/skins/ClassSpace.h"

#include <typeinfo>

namespace oru::touch {

class SwivoComponent;

/// What a component's constructor asks for. Only `make` can give it, so no component misses its construction steps.
class ComponentKey {
    ComponentKey() = default;

    template <class T, class... Args>
    friend std::shared_ptr<T> make(Args&&... args);
};

/// Makes a component and then runs its construction steps, which so reach the most derived overrides.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args)
{
    auto component = std::make_shared<T>(ComponentKey(), std::forward<Args>(args)...);
    component->construct(ComponentKey());
    return component;
}

/// The name under which the class space makes instances of a type. Asking for it registers the type.
template <class T>
const QString& qualifiedName()
{
    static const QString name = [] {
        QString typeName = typeid(T).name();
        ClassSpace::instance().define(typeName, []() -> std::shared_ptr<Object> {
            if constexpr (std::is_base_of_v<SwivoComponent, T>)
                return make<T>();
            else
                return std::make_shared<T>();
        });
        return typeName;
    }();
    return name;
}

}
