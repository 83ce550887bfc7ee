/*
 * Ties operation names to small actions. In Awake most behaviours register a lambda under a name,
 * and running that name later switches objects off or starts a clip. Pointer presses start clips
 * directly, and the two store buttons share one helper. Absent parents, animations and services
 * are passed over without effect.
 */
#include "screens/SceneBehaviours.h"

#include "catalogue/Utilidades.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "screens/ClipNames.h"
#include "screens/SoundPlayer.h"

void DisableThis::Awake() {
    RegisterOperation(event_names::kDisableObject, [this] { DisableObject(); });
    RegisterOperation(event_names::kDisableObjectParent, [this] { DisableObjectParent(); });
}

void DisableThis::DisableObject() { gameObject().SetActive(false); }

void DisableThis::DisableObjectParent() {
    if (engine::GameObject* parent = gameObject().parent()) parent->SetActive(false);
}

void DisablePopUp::Awake() {
    RegisterOperation(event_names::kDisableThisPopUp, [this] { DisableThisPopUp(); });
    RegisterOperation(event_names::kDisableOnlyThisPopUp, [this] { DisableOnlyThisPopUp(); });
    RegisterOperation(event_names::kDisableThisPopUpChildren, [this] { DisableThisPopUpChildren(); });
}

void DisablePopUp::DisableThisPopUp() {
    // The parent is fetched before the pop-up goes inactive. It is then switched off whatever else
    // in it is still open, unlike in DisableOnlyThisPopUp.
    engine::GameObject* parent = gameObject().parent();
    gameObject().SetActive(false);
    if (parent) parent->SetActive(false);
}

void DisablePopUp::DisableOnlyThisPopUp() {
    if (engine::GameObject* parent = gameObject().parent()) {
        // The count is taken while this pop-up is still on, so it includes itself. With one other
        // open it is 2 and the parent stays; alone it is 1 and the parent goes too.
        int open = 0;
        for (const engine::GameObject* child : parent->children()) open += child->activeSelf() ? 1 : 0;
        if (open <= 1) parent->SetActive(false);
    }
    gameObject().SetActive(false);
}

void DisablePopUp::DisableThisPopUpChildren() {
    // A child's own deactivation cannot reorder the list, but copy it in case a callback reparents.
    const std::vector<engine::GameObject*> children = gameObject().children();
    for (engine::GameObject* child : children)
        if (child->activeSelf()) child->SetActive(false);
    gameObject().SetActive(false);
}

void DisableLevelsAnimation::Awake() {
    RegisterOperation(event_names::kDisableActiveChildren, [this] { DisableActiveChildren(); });
}

void DisableLevelsAnimation::DisableActiveChildren() {
    if (!m_levelsTransform) return;
    // Returns after the first hit: with the second and fifth children active, only the second goes
    // off. The list is not walked any further once a deactivation has run.
    for (engine::GameObject* child : m_levelsTransform->children()) {
        if (child->activeSelf()) {
            child->SetActive(false);
            return;
        }
    }
}

void PlayButtonAnimation::Awake() {
    // Replaces whatever the field held with this object's own animation; if there is none, presses
    // do nothing.
    m_buttonAnimation = gameObject().GetComponent<engine::Animation>();
    RegisterOperation(event_names::kPlayAnimation, [this] { PlayAnimation(); });
}

void PlayButtonAnimation::PlayAnimation() {
    if (m_buttonAnimation) m_buttonAnimation->Play();
}

void PlayButtonAnimation::OnPointerDown(const engine::PointerEventData&) {
    if (m_buttonAnimation) m_buttonAnimation->Play("ButtonDown");
}

void PlayButtonAnimation::OnPointerUp(const engine::PointerEventData&) {
    if (m_buttonAnimation) m_buttonAnimation->Play("ButtonUp");
}

void VictoryAnimation::Awake() {
    RegisterOperation(event_names::kOnVictoryEnd, [this] { OnVictoryEnd(); });
}

// The animation is not looked up in Awake as the button's is, so it has to be assigned from
// outside for the idle clip to play.
void VictoryAnimation::OnVictoryEnd() {
    if (victoryAnimations) victoryAnimations->Play("victoryIdle");
}

namespace {
// The click sounds before the page is opened; without an application service the click is all that
// happens.
void OpenStorePage(engine::Scene& scene, SoundPlayer* soundPlayer, std::string_view url) {
    if (soundPlayer) soundPlayer->playSound(0);
    if (auto* application = scene.GetService<engine::Application>()) application->OpenURL(url);
}
}  // namespace

void OnRateClick::OnRateButtonClick() { OpenStorePage(scene(), soundPlayer, Utilidades::googleURL); }

void OnMoreGamesClick::OnMoreGamesButtonClick() {
    OpenStorePage(scene(), soundPlayer, Utilidades::googleMoreGamesUrl);
}
