#pragma once
// The rate-us package on a desktop and in tests: every call is a log line and is remembered.
#include <vector>

#include "platform/device/RateUs.h"

namespace platform {

class RecordingRateUs : public RateUs {
 public:
  void Configure(const RateUsSettings& settings) override;
  void Initialize() override;
  void RequestDialog() override;
  void InvokeButton(RateUsButton button) override;
  void SetPresenter(std::function<void()> presenter) override { m_presenter = std::move(presenter); }

  const RateUsSettings& Settings() const { return m_settings; }
  bool Initialized() const { return m_initialized; }
  int DialogRequests() const { return m_requests; }
  const std::vector<RateUsButton>& Buttons() const { return m_buttons; }

 private:
  RateUsSettings m_settings;
  bool m_initialized = false;
  int m_requests = 0;
  std::vector<RateUsButton> m_buttons;
  std::function<void()> m_presenter;
};

}  // namespace platform
