// Cloning for components that derive from another component class
// (Image from Graphic): the copy takes over the fields.
#pragma once
#include <memory>

#include "platform/engine/component.h"

namespace ostrel::ui {

template <class D, class Base>
class Cloneable : public Base {
public:
    std::unique_ptr<Component> cloneComponent() const override {
        return std::make_unique<D>(static_cast<const D&>(*this));
    }
};

}  // namespace ostrel::ui
