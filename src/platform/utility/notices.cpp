/*
 * Remembers the last clipboard text, the last toast and a count of vibrations, then passes each
 * call to the front-end's hook if one is set. Recording comes first, so the getters already give
 * the new value while a hook runs.
 */
#include "platform/utility/notices.h"

#include "platform/engine/log.h"

namespace ostrel::utility {
namespace {
NoticeHooks g_hooks;
std::string g_clip, g_toast;
int g_vibrations = 0;
}  // namespace

void setClipboard(const std::string& text) {
    g_clip = text;
    if (g_hooks.clipboard) g_hooks.clipboard(text);
}
const std::string& clipboard() { return g_clip; }

void toast(const std::string& text) {
    g_toast = text;
    log::info("toast: " + text);
    if (g_hooks.toast) g_hooks.toast(text);
}
const std::string& lastToast() { return g_toast; }

void vibrate() {
    ++g_vibrations;
    if (g_hooks.vibrate) g_hooks.vibrate();
}
int vibrations() { return g_vibrations; }

void setNoticeHooks(NoticeHooks hooks) { g_hooks = std::move(hooks); }

}  // namespace ostrel::utility
