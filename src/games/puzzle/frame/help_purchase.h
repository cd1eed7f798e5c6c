// Help bought with coins. A confirmed help first asks "Need help?" (YES is
// button 0, the controller's ConfirmBuySolution takes the answer); then, or
// at once for a help sold without a dialog, the wallet is asked to pay. A
// short balance gets the wallet's own alert and the help is not applied.
//
//   void XXControl::ClickHelp() {
//       puzzle::askToBuyHelp(_PriceOfHelping, [self](int b) { if (self) self->ConfirmBuySolution(b); });
//   }
//   void XXControl::ConfirmBuySolution(int b) {
//       if (b == 0 && puzzle::payForHelp(_FlowerManager.get(), _PriceOfHelping)) MakeTheHelp();
//   }
#pragma once
#include <functional>
#include <string>

namespace ostrel {
class FlowerManager;
}

namespace ostrel::puzzle {

// "Would you like to spend " + price + " coins for the solution?"
std::string helpMessage(int price);
void askToBuyHelp(int price, std::function<void(int button)> answer);
// True when the wallet paid; false (nothing charged) when it is short or
// there is no wallet.
bool payForHelp(FlowerManager* wallet, int price);

}  // namespace ostrel::puzzle
