#include "minigames/mugshot/MugshotMinigameManager.h"

#include <algorithm>
#include <cmath>

#include <glm/vec3.hpp>

#include "app/ApplicationManager.h"
#include "audio/AudioClipPath.h"
#include "audio/AudioMrg.h"
#include "game/FXManager.h"
#include "game/InputManager.h"
#include "platform/anim/TransformTweens.h"
#include "platform/core/Coroutine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/io/Localization.h"
#include "platform/physics/Physics2D.h"
#include "ui/Vibration.h"

namespace {

void PlaySound(const char* name) {
  if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(name, false);
}

platform::Transform& QuadTransform(MugshotMinigameManager::PartNode* node) { return node->Value()->transform(); }

}  // namespace

std::string MugshotMinigameManager::GetMinigameType() {
  return MiniGameTypeName(MiniGameType::Mugshot) + "_" + MugshotTypeName(m_mugshotType);
}

void MugshotMinigameManager::Init(int32_t stepIndex) {
  AMinigameManager::Init(stepIndex);
  m_isInAnimation = true;
  m_inTuto = true;
  StartCoroutine(StartUpBlock());
  if (MugshotMinigamePanel* panel = attachedUI->get()) {
    panel->Init(m_targetSprite, ObjectiveText(), m_activeParts, m_mugshotType);
  }
  if (m_finalFaceSprite && m_finalFaceRenderer) {
    m_finalFaceRenderer->material().SetMainTexture(m_finalFaceSprite->texture);
  }
  CollectParts();
  TintStrips();
  GenerateMugshot();
  ApplyMaterials();
  SwitchOffTutoHand();
  StartCoroutine(GuideSequence());
}

void MugshotMinigameManager::OnDisable() {
  if (platform::GameObject* tutorial = guide.get()) tutorial->SetActive(false);
}

std::string MugshotMinigameManager::ObjectiveText() const {
  switch (m_mugshotType) {
    case MugshotType::Fingerprint:
      return platform::Localization::Get("mugshot_objective_fingerprint");
    case MugshotType::DNA:
      return platform::Localization::Get("mugshot_objective_dna");
    case MugshotType::Face:
      return platform::Localization::Get("mugshot_objective_face");
    case MugshotType::Weapon:
      break;
  }
  return "";
}

MugshotMinigameManager::Strip MugshotMinigameManager::StripAt(int strip) {
  switch (strip) {
    case 0:
      return {m_topCollider, m_topSprites, m_currentTopSprite, m_topPartsList, m_currentTopPart};
    case 1:
      return {m_middleTopCollider, m_middleTopSprites, m_currentMiddleTopSprite, m_middleTopPartsList,
              m_currentMiddleTopPart};
    case 2:
      return {m_middleCollider, m_middleSprites, m_currentMiddleSprite, m_middlePartsList, m_currentMiddlePart};
    case 3:
      return {m_middleBottomCollider, m_middleBottomSprites, m_currentMiddleBottomSprite, m_middleBottomPartsList,
              m_currentMiddleBottomPart};
    default:
      return {m_bottomCollider, m_bottomSprites, m_currentBottomSprite, m_bottomPartsList, m_currentBottomPart};
  }
}

int MugshotMinigameManager::SelectedStrip() const {
  for (int i = 0; i < kStripCount; ++i) {
    if (m_selectedNode && StripAt(i).currentPart == m_selectedNode) return i;
  }
  return -1;
}

// Each strip's quads, left to right as the content places them; the middle one is the centre.
void MugshotMinigameManager::CollectParts() {
  for (int i = 0; i < kStripCount; ++i) {
    Strip strip = StripAt(i);
    if (!strip.collider) continue;
    for (platform::MeshRenderer* quad : strip.collider->GetComponentsInChildren<platform::MeshRenderer>()) {
      strip.parts.AddLast(platform::Ref<platform::MeshRenderer>(quad));
    }
    strip.currentPart = strip.parts.First() ? strip.parts.First()->Next() : nullptr;
  }
  if (m_currentTopPart) {
    m_spaceBetweenSlides = QuadTransform(m_currentTopPart).localPosition().x -
                           QuadTransform(m_currentTopPart->Previous()).localPosition().x;
  }
}

void MugshotMinigameManager::TintStrips() {
  const auto type = static_cast<size_t>(m_mugshotType);
  if (type >= m_mugShotColors.size()) return;
  for (int i = 0; i < kStripCount; ++i) {
    if (PartNode* centre = StripAt(i).currentPart) centre->Value()->sharedMaterial()->SetColor(m_mugShotColors[type]);
  }
}

void MugshotMinigameManager::GenerateMugshot() {
  ShowBackground();
  FillRings();
  ChooseStartingParts();
}

void MugshotMinigameManager::ShowBackground() {
  auto activate = [](platform::Ref<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  };
  switch (m_mugshotType) {
    case MugshotType::Face:
      activate(m_faceBackground, true);
      activate(m_mugBack, false);
      break;
    case MugshotType::Weapon:
      activate(m_defaultBackground, true);
      break;
    case MugshotType::DNA:
      activate(m_adnBackground, true);
      activate(m_mugBack, false);
      break;
    case MugshotType::Fingerprint:
      activate(m_fingerprintBackground, true);
      break;
  }
}

// The target is the first candidate of every strip; the others are distinct pictures drawn
// from the catalogue, one per strip in turn.
void MugshotMinigameManager::FillRings() {
  const int32_t n = GetSpritesLength();
  for (int i = 0; i < kStripCount; ++i) StripAt(i).sprites.AddLast(m_targetSprite);
  const int32_t draws = std::min(m_otherPartCount, n);
  for (int32_t draw = 0; draw < draws; ++draw) {
    for (int i = 0; i < kStripCount; ++i) {
      if (!AppendOtherPart(StripAt(i).sprites, n)) {
        platform::Log::Error("Mugshot: the catalogue holds too few pictures for " + std::to_string(m_otherPartCount) +
                             " other parts");
        return;
      }
    }
  }
}

// Draws until it finds a picture the ring does not hold yet. A catalogue with nothing left
// to offer would draw for ever, so once every index has been turned down it gives up.
bool MugshotMinigameManager::AppendOtherPart(SpriteRing& ring, int32_t n) {
  std::vector<bool> turnedDown(static_cast<size_t>(n), false);
  int32_t left = n;
  while (left > 0) {
    const int32_t index = platform::Random::Range(0, n);
    Picture picture = GetSprite(index);
    if (picture && !ring.Contains(picture)) {
      ring.AddLast(std::move(picture));
      return true;
    }
    if (!turnedDown[static_cast<size_t>(index)]) {
      turnedDown[static_cast<size_t>(index)] = true;
      --left;
    }
  }
  return false;
}

// The middle strip may start on the target; the others never do.
void MugshotMinigameManager::ChooseStartingParts() {
  for (int i = 0; i < kStripCount; ++i) {
    Strip strip = StripAt(i);
    const int count = strip.sprites.Count();
    const int first = (i == 2 || count < 2) ? 0 : 1;
    strip.currentSprite = strip.sprites[platform::Random::Range(first, count)];
  }
}

void MugshotMinigameManager::ApplyMaterials() {
  for (int i = 0; i < kStripCount; ++i) {
    Strip strip = StripAt(i);
    if (!strip.currentPart || !strip.currentSprite) continue;
    ApplyMaterial(strip.currentPart->Previous()->Value().get(), strip.currentSprite->Previous()->Value());
    ApplyMaterial(strip.currentPart->Value().get(), strip.currentSprite->Value());
    ApplyMaterial(strip.currentPart->Next()->Value().get(), strip.currentSprite->Next()->Value());
  }
}

void MugshotMinigameManager::ApplyMaterial(platform::MeshRenderer* quad, const Picture& picture) {
  if (!quad) return;
  platform::Material& material = quad->material();
  material.SetMainTexture(picture ? picture->texture : nullptr);
  if (m_mugshotType != MugshotType::Fingerprint) return;
  const auto type = static_cast<size_t>(m_mugshotType);
  if (picture == m_targetSprite) {
    material.SetColor(m_fingerprintGoodColor);
  } else if (type < m_mugShotColors.size()) {
    material.SetColor(m_mugShotColors[type]);
  }
}

void MugshotMinigameManager::SwitchOffTutoHand() {
  platform::Transform* hand = transform().Find("MugshotParent/Tuto/Swipe");
  if (!hand) return;
  if (auto* renderer = hand->GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(false);
}

void MugshotMinigameManager::UpdateManager() {
  if (*FXManager::IsFading || m_isInAnimation) return;
  const bool held = InputManager::isMoving();
  if (!m_isSliding) {
    if (held) OnTouchStart();
  } else if (held) {
    Drag();
  } else {
    Release();
  }
}

void MugshotMinigameManager::OnTouchStart() {
  if (m_inTuto) {
    m_inTuto = false;
    if (m_tutoAnimator) m_tutoAnimator->SetTrigger("Hide");
    if (MugshotMinigamePanel* panel = attachedUI->get()) panel->ShowGuide(false);
  }
  m_isSliding = true;
  tmpCountTutoTime = 0.0f;
  const platform::RaycastHit2D hit =
      platform::Physics2D::Raycast(InputManager::cursorPosition(), glm::vec2(0.0f), INFINITY);
  m_selectedNode = nullptr;
  for (int i = 0; i < kStripCount && hit; ++i) {
    Strip strip = StripAt(i);
    if (strip.collider && hit.collider == strip.collider) {
      m_selectedNode = strip.currentPart;
      break;
    }
  }
}

void MugshotMinigameManager::Drag() {
  if (!m_selectedNode) return;
  const float s = m_spaceBetweenSlides;
  m_currentDeltaX = std::clamp(m_currentDeltaX + InputManager::moveDelta().x, -s, s);
  PlaceSelectedStrip(m_currentDeltaX);
}

void MugshotMinigameManager::PlaceSelectedStrip(float d) {
  const float s = m_spaceBetweenSlides;
  QuadTransform(m_selectedNode->Previous()).SetLocalPosition({d - s, 0.0f, 0.0f});
  QuadTransform(m_selectedNode).SetLocalPosition({d, 0.0f, 0.0f});
  QuadTransform(m_selectedNode->Next()).SetLocalPosition({d + s, 0.0f, 0.0f});
}

// Let go: past a fifth of the spacing the strip slides on by one candidate, otherwise back.
void MugshotMinigameManager::Release() {
  if (m_selectedNode) {
    m_isInAnimation = true;
    const float d = m_currentDeltaX;
    const float s = m_spaceBetweenSlides;
    platform::Transform& left = QuadTransform(m_selectedNode->Previous());
    platform::Transform& centre = QuadTransform(m_selectedNode);
    platform::Transform& right = QuadTransform(m_selectedNode->Next());
    const platform::Ref<MugshotMinigameManager> self(this);
    if (d > s / 5.0f) {
      platform::DOLocalMoveX(left, 0.0f, kSlideSeconds);
      platform::DOLocalMoveX(centre, s, kSlideSeconds).OnComplete([self] {
        if (self) self->PreviousPart();
      });
      platform::DOLocalMoveX(right, 2.0f * s, kSlideSeconds);
    } else if (d < -s / 5.0f) {
      platform::DOLocalMoveX(left, -2.0f * s, kSlideSeconds);
      platform::DOLocalMoveX(centre, -s, kSlideSeconds).OnComplete([self] {
        if (self) self->NextPart();
      });
      platform::DOLocalMoveX(right, 0.0f, kSlideSeconds);
    } else {
      platform::DOLocalMoveX(left, -s, kSlideSeconds);
      platform::DOLocalMoveX(centre, 0.0f, kSlideSeconds).OnComplete([self] {
        if (self) self->m_isInAnimation = false;
      });
      platform::DOLocalMoveX(right, s, kSlideSeconds);
      m_selectedNode = nullptr;
    }
  }
  m_currentDeltaX = 0.0f;
  m_isSliding = false;
}

// The candidate before the current one has slid in from the left.
void MugshotMinigameManager::PreviousPart() {
  const int selected = SelectedStrip();
  if (selected < 0) return;
  Strip strip = StripAt(selected);
  platform::Transform& right = QuadTransform(m_selectedNode->Next());
  platform::DOComplete(right);  // its slide may end in the same frame as the centre's
  right.SetLocalPosition({-m_spaceBetweenSlides, right.localPosition().y, 0.0f});
  strip.currentPart = m_selectedNode->Previous();
  strip.currentSprite = strip.currentSprite->Previous();
  EndSlide();
}

// The candidate after the current one has slid in from the right.
void MugshotMinigameManager::NextPart() {
  const int selected = SelectedStrip();
  if (selected < 0) return;
  Strip strip = StripAt(selected);
  platform::Transform& left = QuadTransform(m_selectedNode->Previous());
  platform::DOComplete(left);  // its slide may end in the same frame as the centre's
  left.SetLocalPosition({m_spaceBetweenSlides, left.localPosition().y, 0.0f});
  strip.currentPart = m_selectedNode->Next();
  strip.currentSprite = strip.currentSprite->Next();
  EndSlide();
}

void MugshotMinigameManager::EndSlide() {
  ApplyMaterials();
  m_isInAnimation = false;
  m_selectedNode = nullptr;
  Vibration::Play(platform::HapticImpact::Light);
  PlaySound(AudioClipPath::stitching);
  CheckFinished();
}

void MugshotMinigameManager::CheckFinished() {
  for (int i = 0; i < kStripCount; ++i) {
    const SpriteNode* current = StripAt(i).currentSprite;
    if (!current || current->Value() != m_targetSprite) return;
  }
  if (m_faceFoundFX) m_faceFoundFX->SetActive(true);
  if (m_finalFaceAnimator) m_finalFaceAnimator->SetTrigger("Bounce");
  m_isInAnimation = true;
  if (!m_finalFaceSprite) {
    Finish(true, 0.0f);
    PlaySound(AudioClipPath::stitchSuccess);
    return;
  }
  Finish(true, kFlipFinishDelay);
  PlaySound(AudioClipPath::stitchSuccess);
  Flip();
}

// The final picture and the five centre quads turn half a turn about their own up axis.
void MugshotMinigameManager::Flip() {
  const glm::vec3 halfTurn(0.0f, 180.0f, 0.0f);
  if (m_finalFaceRenderer) {
    platform::DOLocalRotate(m_finalFaceRenderer->transform(), halfTurn, kFlipSeconds,
                            platform::RotateMode::LocalAxisAdd);
  }
  for (int i = 0; i < kStripCount; ++i) {
    if (PartNode* centre = StripAt(i).currentPart) {
      platform::DOLocalRotate(QuadTransform(centre), halfTurn, kFlipSeconds, platform::RotateMode::LocalAxisAdd);
    }
  }
}

MugshotMinigameManager::Picture MugshotMinigameManager::GetSprite(int32_t index) const {
  return CatalogueSprite(m_mugshotType, index);
}

MugshotMinigameManager::Picture MugshotMinigameManager::CatalogueSprite(MugshotType type, int32_t index) {
  switch (type) {
    case MugshotType::Face:
      return ApplicationManager::GetFaceSprites(index);
    case MugshotType::Weapon:
      return ApplicationManager::GetWeaponSprites(index);
    case MugshotType::DNA:
      return ApplicationManager::GetDNASprites(index);
    case MugshotType::Fingerprint:
      return ApplicationManager::GetFingerPrintSprites(index);
  }
  return nullptr;
}

int32_t MugshotMinigameManager::GetSpritesLength() const {
  switch (m_mugshotType) {
    case MugshotType::Face:
      return 45;
    case MugshotType::Weapon:
      return 59;
    case MugshotType::DNA:
      return 10;
    case MugshotType::Fingerprint:
      return 10;
  }
  return 10;
}

const platform::Collider2D* MugshotMinigameManager::StripCollider(int strip) const {
  return StripAt(strip).collider.get();
}
const MugshotMinigameManager::SpriteRing& MugshotMinigameManager::StripSprites(int strip) const {
  return StripAt(strip).sprites;
}
const MugshotMinigameManager::Picture& MugshotMinigameManager::CurrentSprite(int strip) const {
  static const Picture none;
  const SpriteNode* node = StripAt(strip).currentSprite;
  return node ? node->Value() : none;
}
platform::MeshRenderer* MugshotMinigameManager::CentrePart(int strip) const {
  const PartNode* node = StripAt(strip).currentPart;
  return node ? node->Value().get() : nullptr;
}

platform::Coroutine MugshotMinigameManager::StartUpBlock() {
  co_await platform::WaitForSeconds{kStartUpBlockSeconds};
  m_isInAnimation = false;
}

platform::Coroutine MugshotMinigameManager::GuideSequence() {
  MugshotMinigamePanel* panel = attachedUI->get();
  if (panel) panel->ShowGuide(false);
  co_await platform::WaitForSeconds{kGuideDelaySeconds};
  if ((panel = attachedUI->get())) panel->ShowGuide(true);
  while (true) {
    if (m_inTuto) {
      tmpCountTutoTime = 0.0f;
    } else {
      tmpCountTutoTime += platform::Time::deltaTime();
      if (tmpCountTutoTime >= tmpTargetTutoTime) {
        if ((panel = attachedUI->get())) panel->ShowGuide(true);
        if (m_tutoAnimator) m_tutoAnimator->SetTrigger("Show");
        m_inTuto = true;
      }
    }
    co_await platform::NextFrame{};
  }
}
