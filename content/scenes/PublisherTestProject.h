#pragma once
// The publisher's project id of test builds: their crash reports are marked as debug ones,
// and the currency bar offers testers a button that adds gems.

namespace content {

struct PublisherTestProject {
  static constexpr const char* kProjectId = "100001";
};

}  // namespace content
