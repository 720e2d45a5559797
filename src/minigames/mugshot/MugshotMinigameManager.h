#pragma once
// The mugshot: a picture (a suspect's face, a weapon, a DNA print or a fingerprint) is cut
// into five horizontal strips, and each strip is a carousel of candidate pictures cut the
// same way. The player swipes each strip left or right until all five show the target;
// then the step is won, with a card flip when a final picture is set. No timer, no loss.
//
// Each strip is three quads (left, centre, right) under its collider, kept in a ring so the
// quad that slides out on one side comes back on the other; the candidates of a strip are
// a ring too (the target first, then the others drawn from the type's catalogue). A drag
// moves the three quads by at most one spacing; let go past a fifth of it and the strip
// moves on by one candidate, otherwise it snaps back.
//
// The strips are found under the cursor of the case's pointer service taken as world
// coordinates, so the level puts this step where camera-local pointer coordinates point.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/AMinigameManager.h"
#include "minigames/mugshot/MugshotMinigamePanel.h"
#include "minigames/mugshot/MugshotType.h"
#include "platform/anim/Animator.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/StaticState.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "services/CircularLinkedList.h"

class MugshotMinigameManager : public AMinigameManager {
 public:
  using Picture = std::shared_ptr<platform::Sprite>;
  using SpriteRing = Brannock::Services::CircularLinkedList<Picture>;
  using SpriteNode = SpriteRing::Node;
  using PartRing = Brannock::Services::CircularLinkedList<platform::Ref<platform::MeshRenderer>>;
  using PartNode = PartRing::Node;

  static constexpr int kStripCount = 5;
  static constexpr float kStartUpBlockSeconds = 0.6f;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kGuideDelaySeconds = 2.0f;
  static constexpr float kFlipSeconds = 1.0f;
  static constexpr float kFlipFinishDelay = 1.2f;

  // Set by the main panel at start.
  static inline platform::Static<platform::Ref<MugshotMinigamePanel>> attachedUI{};

  // set by content
  MugshotType m_mugshotType = MugshotType::Face;
  Picture m_targetSprite;
  int32_t m_otherPartCount = 4;
  std::vector<bool> m_activeParts;  // top to bottom: which strips the preview shows
  Picture m_finalFaceSprite;        // may be empty: no flip at the end
  platform::Ref<platform::MeshRenderer> m_finalFaceRenderer;
  platform::Ref<platform::Animator> m_finalFaceAnimator;  // trigger "Bounce"
  platform::Ref<platform::Animator> m_tutoAnimator;       // triggers "Hide", "Show"
  platform::Ref<platform::GameObject> m_faceFoundFX;
  platform::Ref<platform::GameObject> guide;
  platform::Ref<platform::GameObject> m_defaultBackground;
  platform::Ref<platform::GameObject> m_faceBackground;
  platform::Ref<platform::GameObject> m_adnBackground;
  platform::Ref<platform::GameObject> m_fingerprintBackground;
  platform::Ref<platform::GameObject> m_mugBack;
  std::vector<platform::Color> m_mugShotColors;  // by MugshotType
  platform::Color m_fingerprintGoodColor = platform::Color::White();
  platform::Ref<platform::Collider2D> m_topCollider;
  platform::Ref<platform::Collider2D> m_middleTopCollider;
  platform::Ref<platform::Collider2D> m_middleCollider;
  platform::Ref<platform::Collider2D> m_middleBottomCollider;
  platform::Ref<platform::Collider2D> m_bottomCollider;
  float tmpTargetTutoTime = 10.0f;

  Tarvel::UI::TypeKey GetSubmenuType() override { return Tarvel::UI::TypeKey::Of<MugshotMinigamePanel>(); }
  std::string GetMinigameType() override;
  Picture GetSuspectSprite() override { return m_targetSprite; }
  void Init(int32_t stepIndex) override;
  void UpdateManager() override;
  void OnDisable() override;

  // Picture `index` of the type's catalogue; none for a type without one.
  Picture GetSprite(int32_t index) const;
  // Picture `index` of a type's catalogue (faces, weapons, DNA prints, fingerprints).
  static Picture CatalogueSprite(MugshotType type, int32_t index);
  // How many pictures the type's catalogue offers.
  int32_t GetSpritesLength() const;

  // What the player sees, for the built-in player and the tests: strip 0 is the top.
  const platform::Collider2D* StripCollider(int strip) const;
  const SpriteRing& StripSprites(int strip) const;
  const Picture& CurrentSprite(int strip) const;
  platform::MeshRenderer* CentrePart(int strip) const;
  float spaceBetweenSlides() const { return m_spaceBetweenSlides; }
  bool isInAnimation() const { return m_isInAnimation; }
  bool inTuto() const { return m_inTuto; }

 private:
  // One strip's collider, candidates and quads, as the named fields hold them.
  struct Strip {
    platform::Ref<platform::Collider2D>& collider;
    SpriteRing& sprites;
    SpriteNode*& currentSprite;
    PartRing& parts;
    PartNode*& currentPart;
  };
  Strip StripAt(int strip);
  const Strip StripAt(int strip) const { return const_cast<MugshotMinigameManager*>(this)->StripAt(strip); }
  // The strip whose centre quad is the selected node, or -1.
  int SelectedStrip() const;

  std::string ObjectiveText() const;
  void CollectParts();
  void TintStrips();
  void GenerateMugshot();
  void ShowBackground();
  void FillRings();
  bool AppendOtherPart(SpriteRing& ring, int32_t catalogueSize);
  void ChooseStartingParts();
  void ApplyMaterials();
  void ApplyMaterial(platform::MeshRenderer* quad, const Picture& picture);
  void SwitchOffTutoHand();

  void OnTouchStart();
  void Drag();
  void Release();
  void PlaceSelectedStrip(float d);
  void PreviousPart();
  void NextPart();
  void EndSlide();
  void CheckFinished();
  void Flip();

  platform::Coroutine StartUpBlock();
  platform::Coroutine GuideSequence();

  SpriteRing m_topSprites, m_middleTopSprites, m_middleSprites, m_middleBottomSprites, m_bottomSprites;
  SpriteNode* m_currentTopSprite = nullptr;
  SpriteNode* m_currentMiddleTopSprite = nullptr;
  SpriteNode* m_currentMiddleSprite = nullptr;
  SpriteNode* m_currentMiddleBottomSprite = nullptr;
  SpriteNode* m_currentBottomSprite = nullptr;
  PartRing m_topPartsList, m_middleTopPartsList, m_middlePartsList, m_middleBottomPartsList, m_bottomPartsList;
  PartNode* m_currentTopPart = nullptr;
  PartNode* m_currentMiddleTopPart = nullptr;
  PartNode* m_currentMiddlePart = nullptr;
  PartNode* m_currentMiddleBottomPart = nullptr;
  PartNode* m_currentBottomPart = nullptr;

  float m_spaceBetweenSlides = 0.0f;
  PartNode* m_selectedNode = nullptr;
  bool m_isSliding = false;
  bool m_isInAnimation = false;
  float m_currentDeltaX = 0.0f;
  bool m_inTuto = true;
  float tmpCountTutoTime = 0.0f;
};
