#include "data/GameConfig.h"

#include "platform/core/Log.h"
#include "platform/io/JsonFieldReader.h"

namespace {

void ReadApplication(JsonFieldReader& r, ApplicationConfig& a) {
  r.Field("version", a.version);
  r.Field("targetFrameRate", a.targetFrameRate);
  r.Field("splashScreenDuration", a.splashScreenDuration);
  r.Field("enableRemoteSettings", a.enableRemoteSettings);
  r.Field("enableAds", a.enableAds);
  r.Field("enableOfflineEarning", a.enableOfflineEarning);
  r.Field("amplitudeAPIKey", a.amplitudeAPIKey);
  r.RejectUnknownKeys();
}

void ReadAds(JsonFieldReader& r, AdsSettings& a) {
  r.Field("lifetimeCollectBeforeInterstitial", a.lifetimeCollectBeforeInterstitial);
  r.Field("delayBetweenInterstitials", a.delayBetweenInterstitials);
  r.Field("delayFirstInterstitial", a.delayFirstInterstitial);
  r.Name("banner", a.banner, &AdsSettings::BannerFromName, "a banner position");
  r.Field("useSmartBanner", a.useSmartBanner);
  r.Field("isFirstInterstitial", a.isFirstInterstitial);
  r.RejectUnknownKeys();
}

void ReadGame(JsonFieldReader& r, GameSettings& g) {
  r.Field("unlockMissionAtLvl4", g.unlockMissionAtLvl4);
  r.Field("minimumCaseRewardGap", g.minimumCaseRewardGap);
  r.Field("worstCaseMaxReward", g.worstCaseMaxReward);
  r.Field("midCaseMaxReward", g.midCaseMaxReward);
  r.Field("bestCaseMaxReward", g.bestCaseMaxReward);
  r.Field("coldCaseReward", g.coldCaseReward);
  r.Field("rewardMultiplier", g.rewardMultiplier);
  r.Field("freeMoneyRVReward", g.freeMoneyRVReward);
  r.Field("famousReward", g.famousReward);
  r.Field("famousHardPrice", g.famousHardPrice);
  r.Field("vipReward", g.vipReward);
  r.Field("secretReward", g.secretReward);
  r.Field("hapticTimer", g.hapticTimer);
  r.Field("rewardRankSteps", g.rewardRankSteps);
  r.Field("startUpgradeCost", g.startUpgradeCost);
  r.Field("maxUpgradeCost", g.maxUpgradeCost);
  r.Field("changeOfBadgeLevels", g.changeOfBadgeLevels);
  r.Field("useOldLevel", g.useOldLevel);
  r.Field("snappingDistance", g.snappingDistance);
  r.Field("revealBrushTime", g.revealBrushTime);
  r.Field("detectionRadius", g.detectionRadius);
  r.Field("revealGPEBrushStartPos", g.revealGPEBrushStartPos);
  r.Field("photoGPECamStartPos", g.photoGPECamStartPos);
  r.Field("scanGPEScannerStartPos", g.scanGPEScannerStartPos);
  r.RejectUnknownKeys();
}

}  // namespace

GameConfig& GameConfig::operator=(const GameConfig& other) {
  application = other.application;
  ads = other.ads;
  game = other.game;
  remoteSettings = other.remoteSettings;
  return *this;
}

void GameConfig::Inititialize() {
  if (!application.enableRemoteSettings || !remoteSettings || m_remoteSettingsToken != 0) return;
  m_remoteSettingsToken = remoteSettings->onUpdated.Add([this] { OnRemoteSettingsUpdate(); });
}

void GameConfig::OnDisable() {
  if (m_remoteSettingsToken == 0 || !remoteSettings) return;
  remoteSettings->onUpdated.Remove(m_remoteSettingsToken);
  m_remoteSettingsToken = 0;
}

void GameConfig::OnRemoteSettingsUpdate() { platform::Log::Info("GameConfig - OnRemoteSettingsUpdate()"); }

bool GameConfig::FromJson(const platform::Json& json, std::string& error) {
  GameConfig read = *this;
  JsonFieldReader reader(json, "");
  reader.Object("application", [&](JsonFieldReader& r) { ReadApplication(r, read.application); });
  reader.Object("ads", [&](JsonFieldReader& r) { ReadAds(r, read.ads); });
  reader.Object("game", [&](JsonFieldReader& r) { ReadGame(r, read.game); });
  reader.RejectUnknownKeys();
  if (!reader.ok()) {
    error = reader.error();
    return false;
  }
  application = read.application;
  ads = read.ads;
  game = read.game;
  return true;
}
