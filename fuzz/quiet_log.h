// Included by a fuzz target whose code notes refused input in the app's log:
// millions of runs would otherwise write gigabytes of warnings and spend
// most of their time doing it.
#pragma once
#include <string>

#include "platform/engine/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ostrel::log::setSink([](ostrel::log::Level, const std::string&) {});
    return 0;
}
