#pragma once
// The attribution SDK for tests: the same lines as on a desktop, kept in memory.
#include <memory>
#include <vector>

#include "platform/device/AttributionSdkEndpoint.h"
#include "platform/io/JsonLineRecorder.h"

namespace platform {

class RecordingAttributionSdk : public AttributionSdkEndpoint {
 public:
  RecordingAttributionSdk() : RecordingAttributionSdk(std::make_shared<JsonLineRecorder>()) {}

  std::vector<Json> Lines() const { return m_recorder->Lines(); }
  void Clear() { m_recorder->Clear(); }

 private:
  explicit RecordingAttributionSdk(std::shared_ptr<JsonLineRecorder> recorder)
      : AttributionSdkEndpoint(recorder), m_recorder(std::move(recorder)) {}

  std::shared_ptr<JsonLineRecorder> m_recorder;
};

}  // namespace platform
