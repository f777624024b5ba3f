#pragma once

#include "touch/swivo/Factory.h"
#include "touch/swivo/IDisposable.h"

namespace oru::touch {

/// A stack of free instances of a type that is made by name.
template <class T>
class ObjectPool final : public IDisposable {
public:
    explicit ObjectPool(QString typeName = qualifiedName<T>(), int count = 0) : _typeName(std::move(typeName))
    {
        while (length() < count)
            grow();
    }

    /// An error in `fill` leaves the instance as far as it was filled.
    std::shared_ptr<T> getInstance(const std::function<void(T&)>& fill = {})
    {
        if (_free.empty())
            grow();
        auto instance = std::move(_free.back());
        _free.pop_back();
        try {
            if (fill)
                fill(*instance);
        } catch (const std::exception&) {
        }
        return instance;
    }

    void returnInstance(std::shared_ptr<T> instance) { _free.push_back(std::move(instance)); }
    int length() const { return int(_free.size()); }
    void flush() { _free.clear(); }
    void dispose() override { flush(); }

private:
    void grow() { _free.push_back(ClassSpace::instance().create<T>(_typeName)); }

    QString _typeName;
    std::vector<std::shared_ptr<T>> _free;
};

}
