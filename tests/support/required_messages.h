// Every test program fails the running test when a required message (such
// as "onTimeUp") finds no receiver, as a harness script does. A test that
// checks that very case holds an AllowMissingReceivers while it sends.
#pragma once

namespace ostrel::test {

struct AllowMissingReceivers {
    AllowMissingReceivers();
    ~AllowMissingReceivers();
    AllowMissingReceivers(const AllowMissingReceivers&) = delete;
    AllowMissingReceivers& operator=(const AllowMissingReceivers&) = delete;
};

}  // namespace ostrel::test
