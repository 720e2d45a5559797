#include "services/AnalyticsCenter.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "services/GameAnalyticsProvider.h"
#include "services/MainThreadExecutor.h"
#include "services/TenjinProvider.h"
#include "services/UserDataInfos.h"

namespace Brannock::Services::ExternalServices::Analytics {

using platform::ClassRegistry;
using platform::Log;

namespace {
constexpr double kNotReadyRecheckSeconds = 0.05;
}

// ---------------------------------------------------------------------------------------------
// Sending

void AnalyticsCenter::SendEvent(const std::string& key, int providersMask) {
  SendEvent(key, 1.0f, std::nullopt, providersMask);
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, int providersMask) {
  SendEvent(key, value, std::nullopt, providersMask);
}

void AnalyticsCenter::SendEvent(const std::string& key, const Parameters& parameters, int providersMask) {
  SendEvent(key, 1.0f, parameters, providersMask);
}

void AnalyticsCenter::SendEvent(const std::string& key, float value, const std::optional<Parameters>& parameters,
                                int providersMask) {
  Parameters withValue = parameters.value_or(Parameters{});
  withValue["value"] = value;
  Init();
  for (const auto& [id, provider] : (*_instance)->_providers) {
    if (!Selects(providersMask, id)) continue;
    // Each provider gets its own copy, so one provider's handling never shows in another's.
    MainThreadExecutor::ExecuteRoutine(DeliverWhenReady(key, withValue, provider));
  }
}

void AnalyticsCenter::SendShowPage(const std::string& page) {
  SendEvent("SHOW_PAGE", Parameters{{"Page", page}}, DEFAULT_PROVIDERS_MASK);
}

void AnalyticsCenter::SendTransaction(const std::string& productId, const std::string& currencyCode, int /*quantity*/,
                                      float /*unitPrice*/, const std::string& /*transactionId*/,
                                      const std::string& /*receipt*/, const std::string& /*signature*/,
                                      int providersMask) {
  SendEvent("IAP", Parameters{{"ID", productId}, {"CurrencyCode", currencyCode}}, providersMask);
}

platform::Coroutine AnalyticsCenter::DeliverWhenReady(std::string key, Parameters parameters,
                                                      std::shared_ptr<IAnalyticsProvider> provider) {
  while (true) {
    if (!*_instance) {
      Init();
      co_await platform::WaitForEndOfFrame{};
      continue;
    }
    if (!provider->IsReady()) {
      NoteNotReady(*provider);
      // Real time, so that events still leave while the game clock stands still.
      co_await platform::WaitForSecondsRealtime{kNotReadyRecheckSeconds};
      continue;
    }
    provider->SendEvent(key, parameters);
    co_return;
  }
}

void AnalyticsCenter::NoteNotReady(const IAnalyticsProvider& provider) {
  const int id = static_cast<int>(provider.provider());
  if (!_reportedNotReady->insert(id).second) return;
  Log::Warning("AnalyticsCenter - provider " + std::to_string(id) + " is not ready; its events wait for it");
}

// ---------------------------------------------------------------------------------------------
// Creation

void AnalyticsCenter::Init() {
  if (*_instance) return;
  _instance = std::shared_ptr<AnalyticsCenter>(new AnalyticsCenter());
}

AnalyticsCenter::AnalyticsCenter() {
  // The install record exists from the very first start on.
  MetaGame::UserDataInfos::UserDataInfos::Instance();
  DefineProviders();
}

void AnalyticsCenter::RegisterProviderClasses() {
  if (!ClassRegistry::IsRegistered<IAnalyticsProvider>("GameAnalyticsProvider")) {
    ClassRegistry::Register<IAnalyticsProvider, GameAnalyticsProvider>("GameAnalyticsProvider");
  }
  if (!ClassRegistry::IsRegistered<IAnalyticsProvider>("TenjinProvider")) {
    ClassRegistry::Register<IAnalyticsProvider, TenjinProvider>("TenjinProvider");
  }
}

void AnalyticsCenter::DefineProviders() {
  RegisterProviderClasses();
  for (const std::string& className : ClassRegistry::Implementations<IAnalyticsProvider>()) {
    std::shared_ptr<IAnalyticsProvider> provider = ClassRegistry::Create<IAnalyticsProvider>(className);
    if (!provider) continue;  // the registry has logged why
    const PROVIDERS id = provider->provider();
    if (_providers.count(id)) {
      Log::Error("AnalyticsCenter - " + className + " answers for provider " + std::to_string(static_cast<int>(id)) +
                 ", which another provider already has; it is left out");
      continue;
    }
    _providers[id] = std::move(provider);
  }
  for (const auto& [id, provider] : _providers) provider->Init();
}

const Brannock::Services::Dictionary<PROVIDERS, std::shared_ptr<IAnalyticsProvider>>& AnalyticsCenter::Providers() {
  Init();
  return (*_instance)->_providers;
}

}  // namespace Brannock::Services::ExternalServices::Analytics
