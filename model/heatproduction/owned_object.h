// An object that its holder owns but may hand out and replace by a shared reference (a unit's fuel
// and price, the model's units). Copying the holder copies the object itself, so two copies of a
// record never share mutable data; replacing it shares the object passed, as the set operations ask.
#pragma once

#include "core/base/errors.h"

#include <QString>

#include <memory>

namespace kr7 {

template <typename T>
class OwnedObject {
public:
    OwnedObject() : p_(std::make_shared<T>()) {}
    OwnedObject(const OwnedObject& other) : p_(std::make_shared<T>(*other.p_)) {}
    OwnedObject& operator=(const OwnedObject& other)
    {
        if (this != &other)
            p_ = std::make_shared<T>(*other.p_);
        return *this;
    }

    T& operator*() const { return *p_; }
    T* operator->() const { return p_.get(); }
    const std::shared_ptr<T>& ptr() const { return p_; }
    // Shares the object passed; an empty reference raises the object-not-set error.
    void share(std::shared_ptr<T> p, const char* what)
    {
        if (!p)
            throw ObjectNotSetError(QString::fromUtf8(what));
        p_ = std::move(p);
    }

private:
    std::shared_ptr<T> p_;
};

}  // namespace kr7
