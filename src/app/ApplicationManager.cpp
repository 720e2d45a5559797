#include "app/ApplicationManager.h"

#include <iomanip>
#include <sstream>
#include <vector>

#include "app/SceneAudioSources.h"
#include "channel/CoreManager.h"
#include "data/Constant.h"
#include "data/GameAssets.h"
#include "data/GameConfig.h"
#include "data/GameDatas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "platform/setup/DeviceServices.h"
#include "services/AdAvailability.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;

constexpr const char* kReminderChannel = "dailyMission";
constexpr int kReminderDays = 7;
constexpr int kReminderHour = 9;

// A stored time (whole UTC seconds since 1970) as the UTC date it stands for.
DateTime DateOf(uint32_t utcSeconds) { return DateTime(utcSeconds, DateTimeKind::Utc); }

ApplicationManager::TimeSpan Between(uint32_t later, uint32_t earlier) {
  return ApplicationManager::TimeSpan(static_cast<int64_t>(later) - static_cast<int64_t>(earlier));
}

// "43201" for whole seconds, "43200.5" otherwise.
std::string SecondsText(double seconds) {
  std::ostringstream text;
  text << std::setprecision(15) << seconds;
  return text.str();
}

platform::DeviceServices* Devices() { return platform::Engine::Find<platform::DeviceServices>(); }

}  // namespace

// ---- Class-wide accessors ----

ApplicationManager* ApplicationManager::singleton() { return m_singleton->get(); }
bool ApplicationManager::isInitialized() { return singleton() != nullptr; }
GameConfig* ApplicationManager::config() { return singleton() ? singleton()->m_gameConfig.get() : nullptr; }
GameAssets* ApplicationManager::assets() { return singleton() ? singleton()->m_gameAssets.get() : nullptr; }
GameDatas* ApplicationManager::datas() { return singleton() ? singleton()->m_gameDatas.get() : nullptr; }
ASceneManager* ApplicationManager::currentSceneManager() { return m_currentSceneManager->get(); }
std::string ApplicationManager::currentScene() { return platform::SceneManager::GetActiveScene().name(); }
std::string ApplicationManager::applicationVersion() { return config() ? config()->application.version : ""; }
bool ApplicationManager::isAdsEnabled() { return config() && config()->application.enableAds; }

bool ApplicationManager::networkReachable() {
  platform::DeviceServices* devices = Devices();
  return devices && devices->reachability &&
         devices->reachability->internetReachability() != platform::NetworkReachability::NotReachable;
}

bool ApplicationManager::canWatchInterstitial() {
  GameDatas* d = datas();
  return AdAvailability::canWatchInterstitial(isAdsEnabled(), d ? static_cast<int>(d->levelFinishedCount()) : 0);
}

bool ApplicationManager::canWatchRewardedVideo() {
  return AdAvailability::canWatchRewardedVideo(isAdsEnabled(), networkReachable());
}

uint32_t ApplicationManager::utcTime() { return static_cast<uint32_t>(DateTime::UtcNow().Seconds()); }

// ---- Creation and first start ----

// A second manager lives on until the end of the frame that destroys it; it does nothing.
bool ApplicationManager::IsTheManager() const { return singleton() == this; }

void ApplicationManager::Awake() {
  platform::Log::Info("ApplicationManager - Awake()" + std::to_string(platform::Time::frameCount()));
  if (singleton()) {
    // A scene holding a manager was loaded again: the first manager stays.
    platform::Object::Destroy(&gameObject());
    return;
  }
  m_singleton = platform::Ref<ApplicationManager>(this);
  DontDestroyOnLoad(gameObject());
  if (!m_gameConfig) m_gameConfig = std::make_shared<GameConfig>();
  if (!m_gameAssets) m_gameAssets = std::make_shared<GameAssets>();
  if (!m_gameDatas) m_gameDatas = std::make_shared<GameDatas>();
  if (!m_gameDatas->assets) m_gameDatas->assets = m_gameAssets.get();
  ConnectChannel();

  platform::SceneManager::sceneLoaded->Add(this, &ApplicationManager::OnSceneLoaded);
  ASceneManager::onSceneReady->Add(this, &ApplicationManager::OnSceneReady);
  CheckCulture();
  m_gameConfig->Inititialize();
}

void ApplicationManager::ConnectChannel() {
  // The case tables ask the publisher which store the game came from, and the activity whether
  // rewarded-video buttons must stay hidden.
  Constant::channelSource = [] {
    Qx::CoreManager* core = Qx::CoreManager::Instance();
    return core ? core->GetChannel() : std::string();
  };
  platform::DeviceServices* devices = Devices();
  Constant::publisherHost = devices ? devices->publisher.get() : nullptr;
}

void ApplicationManager::Start() {
  if (!IsTheManager()) return;
  GameDatas::onLoadComplete->Add(this, &ApplicationManager::OnGameDatasLoaded);
  // The load completes inside LoadDatas, so OnGameDatasLoaded has run when it returns; the
  // load sequence it starts waits a frame, so the case tables are built before its main step.
  m_gameDatas->LoadDatas();
  Constant::Init();
}

void ApplicationManager::OnGameDatasLoaded() {
  if (Constant::IsCommonChannel()) {
    m_gameDatas->hardCurrencies(100000);
    m_gameDatas->coins(100000000);
  }
  StartCoroutine(LoadSequence());
}

platform::Coroutine ApplicationManager::LoadSequence() {
  co_await platform::NextFrame{};
  ConfigureRateUs();
  m_gameDatas->sessionCount(m_gameDatas->sessionCount() + 1);
  m_gameDatas->LoadSettings();
  ApplyFrameRate();
  CheckAppLaunchTimes();
  InitializeNotifications();
}

void ApplicationManager::ConfigureRateUs() {
  platform::DeviceServices* devices = Devices();
  if (!devices || !devices->rateUs) return;
  platform::RateUsSettings settings;
  settings.minimumCustomEvents = 0;
  settings.postponeCooldownHours = 8.0f;
  settings.delayAfterLaunchHours = 0.033333335f;  // two minutes
  devices->rateUs->Configure(settings);
  devices->rateUs->Initialize();
}

void ApplicationManager::ApplyFrameRate() {
  platform::Application::SetTargetFrameRate(m_gameConfig->application.targetFrameRate);
  platform::QualitySettings::SetVSyncCount(1);
  // A rate of 0 or less leaves the choice to the platform; the physics step then stays as it is.
  const int rate = platform::Application::targetFrameRate();
  if (rate > 0) platform::Time::SetFixedDeltaTime(1.0f / static_cast<float>(rate));
}

void ApplicationManager::InitializeNotifications() {
  platform::DeviceServices* devices = Devices();
  if (!devices || !devices->notifications) return;
  platform::NotificationChannel channel;
  channel.id = kReminderChannel;
  channel.name = "Daily Missions";
  channel.description = "Daily missions ";
  devices->notifications->RegisterChannel(channel);
}

void ApplicationManager::CheckCulture() {
  const CultureInfo* culture = CultureInfo::FindByEnglishName(CultureInfo::SystemLanguageName());
  if (!culture) culture = CultureInfo::FindByEnglishName("English");
  if (culture) m_currentCulture = *culture;
}

void ApplicationManager::OnSceneLoaded(platform::Scene& scene, platform::LoadSceneMode) {
  platform::Log::Info("ApplicationManager - Scene changed to '" + scene.name() + "'");
}

// ---- Days ----

void ApplicationManager::CheckAppLaunchTimes() {
  GameDatas& d = *m_gameDatas;
  const uint32_t now = utcTime();
  const DateTime lastLaunch = DateOf(d.lastApplicationLaunchTime());
  const DateTime lastQuit = DateOf(d.lastApplicationQuitTime());
  const DateTime today = DateOf(now);

  if (d.firstApplicationLaunchTime() == 0) d.firstApplicationLaunchTime(now);
  m_timeSinceFirstLaunch = Between(now, d.firstApplicationLaunchTime());
  m_utcLaunchTime = now;

  if (lastQuit.DayOfYear() != today.DayOfYear()) SetNewDayValues();

  // Only the resume check writes the launch time; a negative gap (a year end) counts nothing.
  const int days = today.DayOfYear() - lastLaunch.DayOfYear();
  if (days == 1) {
    d.consecutiveDaysLaunches(d.consecutiveDaysLaunches() + 1);
  } else if (days > 1) {
    d.consecutiveDaysLaunches(1);
  }

  if (d.lastApplicationQuitTime() != 0) m_timeSinceLastAppQuit = Between(now, d.lastApplicationQuitTime());
  m_utcInitialized = true;
  onUTCTimeUpdated->Invoke();
  StartNextDayTimer();
}

void ApplicationManager::CheckAppFocusTimes() {
  GameDatas& d = *m_gameDatas;
  const uint32_t now = utcTime();
  d.lastApplicationLaunchTime(now);
  if (DateOf(d.lastApplicationQuitTime()).DayOfYear() != DateOf(now).DayOfYear()) SetNewDayValues();
  m_timeSinceLastAppQuit = Between(now, d.lastApplicationQuitTime());
  onUTCTimeUpdated->Invoke();
  StartNextDayTimer();
}

void ApplicationManager::StartNextDayTimer() {
  if (m_nextDayTimer) StopCoroutine(m_nextDayTimer);
  m_nextDayTimer = StartCoroutine(NextDayTimer());
}

platform::Coroutine ApplicationManager::NextDayTimer() {
  for (;;) {
    // The day turns at local midnight; one more second makes sure it has turned.
    const DateTime now = DateTime::Now();
    const double span = now.AddDays(1).Date().SecondsSince(now);
    platform::Log::Info("NextDayIn : " + SecondsText(span + 1) + " seconds");
    co_await platform::WaitForSecondsRealtime{span + 1};
    SetNewDayValues();
  }
}

void ApplicationManager::SetNewDayValues() {
  GameDatas* d = datas();
  if (!d) return;
  d->ResetDailySessionValues();
  d->dayCount(d->dayCount() + 1);
  m_newDay = true;
  onDayChange->Invoke();
}

// ---- Saving, pause and quit ----

void ApplicationManager::SaveGameDatas() { m_timeBeforeSave = 1.0f; }

void ApplicationManager::Update() {
  if (!IsTheManager() || *m_timeBeforeSave <= 0) return;
  *m_timeBeforeSave -= platform::Time::unscaledDeltaTime();
  if (*m_timeBeforeSave <= 0) SaveLoadedDatas();
}

void ApplicationManager::SaveLoadedDatas() {
  // Before the first start has loaded the progress, the record in memory is a blank one:
  // saving it would replace the player's progress.
  if (*GameDatas::isInitialized) m_gameDatas->SaveDatas();
}

void ApplicationManager::OnApplicationPause(bool paused) {
  if (!IsTheManager()) return;
  if (paused) {
    SaveBeforeLeaving();
  } else if (utcInitialized()) {
    CheckAppFocusTimes();
  }
}

void ApplicationManager::OnApplicationQuit() {
  if (IsTheManager()) SaveBeforeLeaving();
}

void ApplicationManager::SaveBeforeLeaving() {
  SetupDailyMissionNotification();
  m_gameDatas->lastApplicationQuitTime(utcTime());
  SaveLoadedDatas();
}

void ApplicationManager::OnDestroy() {
  if (!IsTheManager()) return;
  SaveLoadedDatas();
  // The device services may already be gone at shutdown; the subscription went with them.
  if (Devices()) {
    m_gameConfig->OnDisable();
  } else {
    m_gameConfig->remoteSettings = nullptr;
  }
  Constant::publisherHost = nullptr;
}

void ApplicationManager::SetupDailyMissionNotification() {
  if (!utcInitialized()) return;
  SaveLoadedDatas();
  platform::DeviceServices* devices = Devices();
  if (!devices || !devices->notifications) return;
  std::vector<platform::ScheduledNotification> week;
  const DateTime now = DateTime::Now();
  for (int k = 1; k <= kReminderDays; ++k) {
    const DateTime day = now.AddDays(k);
    const DateTime delivery =
        DateTime::FromCalendar(day.Year(), day.Month(), day.Day(), kReminderHour, 0, 0, DateTimeKind::Local);
    const std::string term = "notification_" + std::to_string(day.DayOfYear() % 4 + 1);
    platform::ScheduledNotification notification;
    notification.channel = kReminderChannel;
    notification.title = platform::Localization::Get(term + "_title");
    notification.body = platform::Localization::Get(term + "_body");
    notification.largeIcon = "icon";
    notification.deliveryTime = delivery.ToUniversalTime().Seconds();
    week.push_back(std::move(notification));
  }
  // The new week of reminders replaces the one scheduled last time, in one change: quitting
  // writes the desktop's schedule file once, and not at all on the day it already holds.
  devices->notifications->ReplaceAll(week);
}

// ---- Scenes and sound ----

void ApplicationManager::LoadScene(ASceneManager::Scene scene) { LoadScene(ASceneManager::SceneName(scene)); }

void ApplicationManager::LoadScene(const std::string& name) {
  SaveGameDatas();
  platform::SceneManager::LoadSceneAsync(name);
}

void ApplicationManager::SetCurrentSceneManager(ASceneManager* current) {
  m_currentSceneManager = platform::Ref<ASceneManager>(current);
}

void ApplicationManager::Quit() { platform::Application::Quit(); }
void ApplicationManager::MuteSound() { SceneAudioSources::SetAllMuted(true); }
void ApplicationManager::UnMuteSound() { SceneAudioSources::SetAllMuted(false); }
