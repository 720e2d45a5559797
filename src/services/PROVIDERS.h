#pragma once
// The analytics services an event can go to, as bits of a mask. ALL is 15 and leaves
// AMPLITUDE out.
namespace Brannock::Services::ExternalServices::Analytics {

enum class PROVIDERS : int {
  NONE = 0,
  FACEBOOK = 2,
  TENJIN = 4,
  GAME_ANALYTICS = 8,
  AMPLITUDE = 16,
  ALL = 15,
};

// Whether a mask selects the provider.
constexpr bool Selects(int providersMask, PROVIDERS provider) {
  return (providersMask & static_cast<int>(provider)) != 0;
}

}  // namespace Brannock::Services::ExternalServices::Analytics
