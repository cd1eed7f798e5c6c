/*
 * Keeps alerts in a first-in, first-out queue whose front is the open dialog; the others wait
 * until press() removes it. closeAll() drops the whole queue along with its completions.
 */
#include "platform/utility/dialogs.h"

#include <deque>

#include "platform/engine/log.h"

namespace ostrel::utility {
namespace {
std::deque<AlertDialog>& queue() {
    static std::deque<AlertDialog> q;
    return q;
}
// Starts at 1, so a shown dialog's id differs from the 0 of a default AlertDialog.
uint64_t g_nextId = 1;
}  // namespace

uint64_t Dialogs::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                       std::function<void(int)> done) {
    if (buttons.empty()) buttons.push_back("OK");
    if (buttons.size() > 2) buttons.resize(2);
    AlertDialog d{title, message, std::move(buttons), std::move(done), g_nextId++};
    log::info("dialog: " + title + " - " + message);
    queue().push_back(std::move(d));
    return queue().back().id;
}

uint64_t Dialogs::alert(const std::string& title, const std::string& message, const std::string& ok,
                        std::function<void(int)> done) {
    return show(title, message, {ok}, std::move(done));
}

const AlertDialog* Dialogs::current() { return queue().empty() ? nullptr : &queue().front(); }

bool Dialogs::press(int button) {
    if (queue().empty()) return false;
    if (button < 0 || static_cast<size_t>(button) >= queue().front().buttons.size()) return false;
    // Taken out of the queue before its completion runs, so the completion can call show(),
    // press() or closeAll() without touching the dialog being finished, and current() already
    // gives the next one.
    AlertDialog d = std::move(queue().front());
    queue().pop_front();
    // The completion may open the next dialog (a "Try again" that fails again).
    if (d.done) d.done(button);
    return true;
}

void Dialogs::closeAll() { queue().clear(); }
size_t Dialogs::openCount() { return queue().size(); }

}  // namespace ostrel::utility
