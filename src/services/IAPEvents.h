#pragma once
// The analytics event of in-app purchases this game knows.
class IAPEvents {
 public:
  // "buy no ads".
  static void BuyNoAds();
};
