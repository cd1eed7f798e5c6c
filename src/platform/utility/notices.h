// Small device services: the clipboard, short toasts and vibration. The
// front-end registers how each is done; headless runs keep them in memory.
#pragma once
#include <functional>
#include <string>

namespace ostrel::utility {

void setClipboard(const std::string& text);
const std::string& clipboard();
void toast(const std::string& text);
const std::string& lastToast();
void vibrate();
int vibrations();  // how many since start (tests and the harness)

struct NoticeHooks {
    std::function<void(const std::string&)> clipboard;
    std::function<void(const std::string&)> toast;
    std::function<void()> vibrate;
};
void setNoticeHooks(NoticeHooks hooks);

}  // namespace ostrel::utility
