#pragma once
// The analytics SDK for tests: the same lines as on a desktop, kept in memory.
#include <memory>
#include <vector>

#include "platform/device/AnalyticsSdkEndpoint.h"
#include "platform/io/JsonLineRecorder.h"

namespace platform {

class RecordingAnalyticsSdk : public AnalyticsSdkEndpoint {
 public:
  RecordingAnalyticsSdk() : RecordingAnalyticsSdk(std::make_shared<JsonLineRecorder>()) {}

  std::vector<Json> Lines() const { return m_recorder->Lines(); }
  void Clear() { m_recorder->Clear(); }

 private:
  explicit RecordingAnalyticsSdk(std::shared_ptr<JsonLineRecorder> recorder)
      : AnalyticsSdkEndpoint(recorder), m_recorder(std::move(recorder)) {}

  std::shared_ptr<JsonLineRecorder> m_recorder;
};

}  // namespace platform
