/*
 * Asks before coins are spent and charges the wallet in a separate call, so the caller can check
 * the answer in between.
 */
#include "games/puzzle/frame/help_purchase.h"

#include "core/wallet/flower_manager.h"
#include "platform/utility/dialogs.h"

namespace ostrel::puzzle {

std::string helpMessage(int price) {
    return "Would you like to spend " + std::to_string(price) + " coins for the solution?";
}

void askToBuyHelp(int price, std::function<void(int)> answer) {
    utility::Dialogs::show("Need help?", helpMessage(price), {"YES", "NO"}, std::move(answer));
}

// Without a wallet the test stops before SpendCash.
bool payForHelp(FlowerManager* wallet, int price) { return wallet && wallet->SpendCash(price); }

}  // namespace ostrel::puzzle
