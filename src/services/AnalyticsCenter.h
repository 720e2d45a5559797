#pragma once
// The single way out of the device for every analytics event of the game. A caller names the
// event, an optional value, optional parameters and a mask of providers; every registered
// provider that the mask selects gets its own copy of the parameters, through the main-thread
// executor, once it is ready: never before the next frame, each event once per provider, and
// for one provider in the order the events were sent.
//
//   AnalyticsCenter::SendEvent("open menu", {{"name", "panel_MainPanel"}},
//                              AnalyticsCenter::DEFAULT_PROVIDERS_MASK);
//
// The center is made by the first send (or Init): it touches the install record, then makes
// and starts every analytics provider class that the game registers.
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/Coroutine.h"
#include "platform/core/StaticState.h"
#include "services/AnalyticsParameters.h"
#include "services/IAnalyticsProvider.h"
#include "services/PROVIDERS.h"

namespace Brannock::Services::ExternalServices::Analytics {

class AnalyticsCenter {
 public:
  // What the game sends with: every provider but the attribution one (ALL ^ TENJIN = 11).
  static constexpr int DEFAULT_PROVIDERS_MASK = static_cast<int>(PROVIDERS::ALL) ^ static_cast<int>(PROVIDERS::TENJIN);

  static void SendEvent(const std::string& key, int providersMask);
  static void SendEvent(const std::string& key, float value, int providersMask);
  static void SendEvent(const std::string& key, const Parameters& parameters, int providersMask);
  // The general form; "value" among the parameters becomes `value`.
  static void SendEvent(const std::string& key, float value, const std::optional<Parameters>& parameters,
                        int providersMask);

  // "SHOW_PAGE" with "Page".
  static void SendShowPage(const std::string& page);
  // "IAP" with only "ID" and "CurrencyCode"; the other arguments are not sent.
  static void SendTransaction(const std::string& productId, const std::string& currencyCode, int quantity,
                              float unitPrice, const std::string& transactionId, const std::string& receipt,
                              const std::string& signature, int providersMask);

  // Makes the center when there is none.
  static void Init();

  // Puts the game's provider classes in the class registry (once); the center does it before
  // it looks for them, so the start-up may call it or not.
  static void RegisterProviderClasses();

  // The registered providers, in registry order (tests read it).
  static const Brannock::Services::Dictionary<PROVIDERS, std::shared_ptr<IAnalyticsProvider>>& Providers();

  static inline platform::Static<std::shared_ptr<AnalyticsCenter>> _instance;

 private:
  AnalyticsCenter();
  void DefineProviders();
  // Waits for the center and the provider, then hands the event over once.
  static platform::Coroutine DeliverWhenReady(std::string key, Parameters parameters,
                                              std::shared_ptr<IAnalyticsProvider> provider);
  static void NoteNotReady(const IAnalyticsProvider& provider);

  Brannock::Services::Dictionary<PROVIDERS, std::shared_ptr<IAnalyticsProvider>> _providers;

  // Providers already reported as not ready, so a waiting event logs once per provider.
  static inline platform::Static<std::set<int>> _reportedNotReady;
};

}  // namespace Brannock::Services::ExternalServices::Analytics
