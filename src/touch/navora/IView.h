#pragma once

#include <any>

namespace oru::touch {

class ViewNavigator;

/// With AUTO a view is dropped when it leaves the top of the stack, and made anew when it is needed again.
enum class ViewDestructionPolicy { AUTO, NEVER };

/// What a view may implement to be resized, to know its navigator and context, and to hand a value back.
class IView {
public:
    virtual ~IView() = default;

    virtual void resize() = 0;
    virtual ViewNavigator* navigator() const = 0;
    virtual void setNavigator(ViewNavigator* navigator) = 0;
    virtual std::any context() const = 0;
    virtual void setContext(const std::any& context) = 0;
    virtual std::any viewReturnObject() const = 0;
    virtual ViewDestructionPolicy destructionPolicy() const = 0;
    virtual void setDestructionPolicy(ViewDestructionPolicy policy) = 0;
};

}
