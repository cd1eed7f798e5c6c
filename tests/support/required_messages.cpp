#include "required_messages.h"

#include <gtest/gtest.h>

#include "platform/engine/component.h"

namespace ostrel::test {
namespace {
int g_allowed = 0;

// Installed before main: linked into every test program as an object file.
const bool g_installed = [] {
    setMissingReceiverHook([](const std::string& message, const std::string& target) {
        if (g_allowed == 0) ADD_FAILURE() << "required message '" << message << "' found no receiver on '" << target << "'";
    });
    return true;
}();
}  // namespace

AllowMissingReceivers::AllowMissingReceivers() { ++g_allowed; }
AllowMissingReceivers::~AllowMissingReceivers() { --g_allowed; }

}  // namespace ostrel::test
