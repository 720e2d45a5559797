#pragma once
// The event names that the analytics providers know by heart; each reads as its text.
#include <string>
#include <string_view>

namespace Brannock::Services::ExternalServices::Analytics {

class CommonEventName {
 public:
  constexpr explicit CommonEventName(std::string_view text) : m_text(text) {}
  constexpr operator std::string_view() const { return m_text; }
  operator std::string() const { return std::string(m_text); }
  constexpr std::string_view text() const { return m_text; }

  static const CommonEventName StartGame;
  static const CommonEventName EndGame;
  static const CommonEventName ShowInterstitial;
  static const CommonEventName ShowRewarded;
  static const CommonEventName BuyProduct;
  static const CommonEventName InAppTransactionLaunched;
  static const CommonEventName InAppTransactionSucceeded;
  static const CommonEventName InAppTransactionFailed;
  static const CommonEventName EarnedExperience;
  static const CommonEventName EarnedResources;
  static const CommonEventName SpentResources;

 private:
  std::string_view m_text;
};

inline constexpr CommonEventName CommonEventName::StartGame{"START_GAME"};
inline constexpr CommonEventName CommonEventName::EndGame{"END_GAME"};
inline constexpr CommonEventName CommonEventName::ShowInterstitial{"SHOW_INTERSTITIAL"};
inline constexpr CommonEventName CommonEventName::ShowRewarded{"SHOW_REWARDED"};
inline constexpr CommonEventName CommonEventName::BuyProduct{"BUY_PRODUCT"};
inline constexpr CommonEventName CommonEventName::InAppTransactionLaunched{"IAP_LAUNCHED"};
inline constexpr CommonEventName CommonEventName::InAppTransactionSucceeded{"IAP_SUCCEEDED"};
inline constexpr CommonEventName CommonEventName::InAppTransactionFailed{"IAP_FAILED"};
inline constexpr CommonEventName CommonEventName::EarnedExperience{"EARNED_EXPERIENCE"};
inline constexpr CommonEventName CommonEventName::EarnedResources{"EARNED_RESOURCES"};
inline constexpr CommonEventName CommonEventName::SpentResources{"SPENT_RESOURCES"};

}  // namespace Brannock::Services::ExternalServices::Analytics
