#include "services/UserDataInfos.h"

#include "services/DataCache.h"

namespace Brannock::Services::MetaGame::UserDataInfos {

using Brannock::Services::DevTools::Cache::DataCache;

UserDataInfos& UserDataInfos::Instance() {
  if (!*_instance) {
    _instance = std::shared_ptr<UserDataInfos>(new UserDataInfos());
    (*_instance)->SaveFirstVersionPlayed();
  }
  return **_instance;
}

void UserDataInfos::SaveFirstVersionPlayed() {
  if (DataCache::HasDataKey(FIRST_VERSION_PLAYED)) return;
  IsFirstSession = true;
  DataCache::CacheValue(FIRST_VERSION_PLAYED, *applicationVersion);
}

}  // namespace Brannock::Services::MetaGame::UserDataInfos
