// Alert dialogs: a title, a message, one or two buttons and a completion
// call with the index of the pressed button. Modal over the scene: while one
// is open, taps reach only the dialog. The UI side draws the open dialog; the
// harness presses its buttons through press().
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrel::utility {

struct AlertDialog {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // one or two
    std::function<void(int button)> done;
    uint64_t id = 0;
};

class Dialogs {
public:
    // Opens a dialog; if one is already open the new one waits behind it.
    static uint64_t show(const std::string& title, const std::string& message,
                         std::vector<std::string> buttons, std::function<void(int)> done = nullptr);
    static uint64_t alert(const std::string& title, const std::string& message,
                          const std::string& ok = "OK", std::function<void(int)> done = nullptr);
    static const AlertDialog* current();
    // Presses button i of the open dialog: closes it, then calls its
    // completion. False when none is open or it has no such button.
    static bool press(int button);
    static void closeAll();  // no completion calls (scene loads)
    static size_t openCount();
};

}  // namespace ostrel::utility
