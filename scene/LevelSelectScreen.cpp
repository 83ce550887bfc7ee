/*
 * Builds the level-select panel and the menu controls that lead to it, and hands LevelSelect
 * pointers to the objects it works with. BadgeAt turns a slot on a page into a position,
 * BuildBadge makes one badge there, and Build repeats this page by page for the whole catalogue.
 * No state is kept here: clicks and swipes go to the LevelSelect in the wiring, which the
 * listeners hold by reference, so it must live as long as the buttons do.
 */
#include "scene/LevelSelectScreen.h"

#include <string>

#include "catalogue/XmlController.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "flow/GameController.h"
#include "scene/SceneKit.h"
#include "screens/ClipNames.h"
#include "screens/LevelSelect.h"
#include "screens/SceneBehaviours.h"
#include "screens/UIController.h"

using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using namespace scene_kit;

namespace level_select_screen {

namespace {

// Ten badges a row, four rows a page: 1 to 40 in red, 41 to 80 and 81 to 95 in green. A badge is 88
// canvas units, about 50 CSS pixels on a phone held sideways (915 x 412): a finger's size.
constexpr int kColumns = 10;
constexpr float kBadge = 88;
// 12 units more than a badge, which is the gap between neighbours. Ten columns reach from -494 to
// 494, just inside the page arrows, whose inner edges are at -506 and 506.
constexpr float kPitch = 100;
constexpr float kTopRow = 118;

// The slot counts from 0 within its page, not across the catalogue. Slot 13 is column 3, row 1: x
// = (3 - 4.5) * 100 = -150 and y = 118 - 100 = 18. Dividing by 2.0f keeps the half; whole-number
// division would give 4 and push the grid off centre.
Vec2 BadgeAt(int slot) {
    const int column = slot % kColumns;
    const int row = slot / kColumns;
    return {(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kPitch,
            kTopRow - static_cast<float>(row) * kPitch};
}

LevelSelect::Badge BuildBadge(Scene& scene, GameObject& page, int levelNumber, Vec2 at, LevelSelect& select) {
    GameObject& object = Rect(scene, &page, "Badge" + std::to_string(levelNumber), at, {kBadge, kBadge});
    LevelSelect::Badge badge{.levelNumber = levelNumber};
    // The ring is on the badge's own object and catches the hits, so the button and the swipe
    // below are on that object too.
    badge.ring = &AddImage(object, {.sprite = Sprite(scene, "badge.svg"), .catchesHits = true});
    AddImage(Rect(scene, &object, "Disc", {0, 0}, {kBadge, kBadge}),
             {.sprite = Sprite(scene, "badge_disc.svg")});
    badge.number = &Label(scene, &object, "Number", {0, 2}, {kBadge * 0.56f, kBadge * 0.42f},
                          {.text = std::to_string(levelNumber),
                           .size = 34,
                           .bold = true,
                           .typeface = kDisplay,
                           .bestFit = true});
    // Lower right corner: the centre is 26.4 from the middle and half the lock is 17.6, which
    // makes 44, exactly the badge's edge.
    GameObject& lock =
        Rect(scene, &object, "Lock", {kBadge * 0.3f, -kBadge * 0.3f}, {kBadge * 0.4f, kBadge * 0.4f});
    AddImage(lock, {.sprite = Sprite(scene, "icon_lock.svg"), .preserveAspect = true});
    badge.lock = &lock;
    // The number is captured by value because the parameter is gone by the time of a click; select
    // is captured by reference.
    badge.button = &AddButton(object, [&select, levelNumber] { select.Choose(levelNumber); });
    // The badge takes hits itself, so it carries a PageSwipe of its own, as the panel does.
    object.AddComponent<PageSwipe>().m_levelSelect = &select;
    PressAnimation(object, 0.9f);
    return badge;
}

}  // namespace

void Build(Scene& scene, GameObject& canvas, const Wiring& w) {
    LevelSelect& select = w.levelSelect;
    select.m_gameController = &w.game;
    select.m_uiController = &w.ui;
    select.m_soundPlayer = &w.sound;

    GameObject& screen = Rect(scene, &canvas, "LevelSelect", {0, 0}, {1280, 720});
    select.m_screen = &screen;
    GameObject& panel = Rect(scene, &screen, "Panel", {0, 0}, {1180, 520});
    AddImage(panel, {.sprite = Sprite(scene, "levels_panel.svg"), .catchesHits = true});
    panel.AddComponent<PageSwipe>().m_levelSelect = &select;  // a swipe turns the page
    Label(scene, &panel, "Title", {0, 215}, {600, 60},
          {.key = "levels.title", .size = 40, .color = kNavy, .bold = true, .typeface = kDisplay});
    select.m_pageText =
        &Label(scene, &panel, "PageText", {420, 215}, {260, 50},
               {.text = "", .size = 26, .color = kNavy, .typeface = kDisplay, .bestFit = true});
    {
        engine::Button& back =
            RoundButton(scene, &panel, "BackButton", {-530, 215}, 84, kCoral, "icon_home.svg");
        back.AddListener([&select] { select.Close(); });
        select.m_backButton = &back;
    }
    {
        engine::Button& previous =
            RoundButton(scene, &panel, "PreviousPage", {-548, -32}, 84, kYellow, "icon_arrow.svg");
        // Both arrows use one picture; half a turn makes this one point the other way. It relies
        // on the button's icon child being named "Icon".
        previous.gameObject().Child("Icon")->transform().localEulerAngles = {0, 0, 180};
        // The current page is read at the click, not now, so one listener serves whichever page is
        // showing.
        previous.AddListener([&select] { select.ShowPage(select.page() - 1); });
        select.m_previousPage = &previous;
        engine::Button& next =
            RoundButton(scene, &panel, "NextPage", {548, -32}, 84, kYellow, "icon_arrow.svg");
        next.AddListener([&select] { select.ShowPage(select.page() + 1); });
        select.m_nextPage = &next;
    }

    // The catalogue decides how many pages there are. With 95 levels and 40 badges a page, first
    // takes 0, 40 and 80, and the last page gets 15 badges.
    const int levels = static_cast<int>(XmlController::LoadLevels().Levels.size());
    for (int first = 0; first < levels; first += LevelSelect::kBadgesPerPage) {
        GameObject& page =
            Rect(scene, &panel, "Page" + std::to_string(first / LevelSelect::kBadgesPerPage + 1), {0, 0},
                 {1180, 520});
        // Pages and badges are added in level order across all pages, so level n is at index n - 1
        // of m_badges.
        select.m_pages.push_back(&page);
        for (int n = first; n < levels && n < first + LevelSelect::kBadgesPerPage; ++n)
            select.m_badges.push_back(BuildBadge(scene, page, n + 1, BadgeAt(n - first), select));
    }

    screen.AddComponent<DisableThis>();  // the exit clip's end switches the screen off
    auto& animation = screen.AddComponent<engine::Animation>();
    animation.AddClip(AnimationClip(clip_names::kLevelSelectEntry, 0.35f)
                          .Scale("Panel", {{0, {0.7f, 0.7f}, engine::Ease::InOut}, {0.35f, {1, 1}}}));
    // The event falls on the clip's last moment, so the panel has shrunk fully before the screen
    // goes off. It is left at scale 0, and the entry clip's first key brings it back to 0.7.
    animation.AddClip(AnimationClip(clip_names::kLevelSelectExit, 0.25f)
                          .Scale("Panel", {{0, {1, 1}, engine::Ease::InOut}, {0.25f, {0, 0}}})
                          .Event(0.25f, event_names::kDisableObject));
    select.m_screenAnimator = &animation;
    screen.SetActive(false);
}

void BuildMenuControls(Scene& scene, GameObject& menu, GameObject& menuButtons, GameObject& playButton,
                       Vec2 levelsButtonAt, const Wiring& w) {
    LevelSelect& select = w.levelSelect;
    select.m_playButton = &playButton;
    {
        // Reaches from x 15 to 435, while Play, as BuildMainMenu places it, reaches from -210 to
        // 210. The two would overlap if Play stayed there, so LevelSelect is given both buttons.
        GameObject& resume = Rect(scene, &menuButtons, "ContinueButton", {225, 40}, {420, 110});
        AddImage(resume, {.sprite = Sprite(scene, "button_wide.svg"), .color = kSky, .catchesHits = true});
        select.m_continueText = &Caption(scene, resume,
                                         {.key = "menu.continue",
                                          .size = 34,
                                          .color = kNavy,
                                          .bold = true,
                                          .typeface = kDisplay,
                                          .bestFit = true});
        AddButton(resume, [&select] { select.Continue(); });
        PressAnimation(resume, 0.94f);
        select.m_continueButton = &resume;
        resume.SetActive(false);
    }
    {
        engine::Button& levels =
            RoundButton(scene, &menuButtons, "LevelsButton", levelsButtonAt, 96, kYellow, "icon_levels.svg");
        // Both captures refer to the controllers themselves, not to w, so the wiring need not
        // outlast this call.
        levels.AddListener([&ui = w.ui, &select] {
            ui.UIMainMenu(false);
            select.Open();
        });
    }
    // The menu shows the furthest level reached each time it comes on screen.
    menu.AddComponent<ShowProgressOnEnable>().m_levelSelect = &select;
}

}  // namespace level_select_screen
