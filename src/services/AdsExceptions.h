#pragma once
// The errors that the ads center raises with fixed messages.
#include <stdexcept>

namespace Brannock::Services::ExternalServices::Ads {

// An ad call on a platform where the ads are not active.
class InactivePlatformException : public std::runtime_error {
 public:
  InactivePlatformException() : std::runtime_error("THE CURRENT PLATFORM IS NOT ACTIVE") {}
};

// An ad load asked for while no ad network is set up.
class ProviderNotSetupException : public std::runtime_error {
 public:
  ProviderNotSetupException()
      : std::runtime_error("YOU DO NOT SETUP ANY PROVIDER, DON'T TRY TO USE SOMETHING THAT DOESN'T EXIST. IT'S BAD") {}
};

}  // namespace Brannock::Services::ExternalServices::Ads
