/*
 * Holds the process-wide store in one function-local slot; replacing it destroys the old store,
 * ending references from current().
 */
#include "platform/prefs/store.h"

namespace ostrel::prefs {
namespace {

std::unique_ptr<Store>& slot() {
    static std::unique_ptr<Store> s;
    return s;
}

}  // namespace

Store& current() {
    if (!slot()) slot() = inMemory();
    return *slot();
}

void setCurrent(std::unique_ptr<Store> store) { slot() = std::move(store); }

}  // namespace ostrel::prefs
